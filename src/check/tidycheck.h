// The HTML check of one document, without any window: the options from the dialog's values, the
// temporary input file, the Tidy run (here or in the helper program, see tidyprocess.h), the cleaned
// text decoded for a new editor and the log rows. The caller opens the result tab and fills the log.
// Core only: Qt Core and libtidy.
#pragma once

#include "app/appfolders.h"
#include "app/tempfiles.h"
#include "check/tidylog.h"
#include "check/tidymessagetexts.h"
#include "check/tidyoptions.h"
#include "check/tidyrunner.h"
#include "documents/documentfile.h"

#include <QByteArray>
#include <QString>

namespace qm::check {

struct TidyInputFile {
    QString path;
    bool listAsTemporary = false; // beside a saved document: deleted at exit
};

// Beside a saved document: its folder + "~" + its file name. Otherwise the temporary folder +
// "~temp~." + the extension (an empty extension leaves the name ending in the dot).
TidyInputFile tidyInputFile(const app::AppFolders &folders, const QString &documentPath, const QString &extension);

struct CheckDocument {
    QByteArray utf8;            // the editor's text
    documents::TextFormat format;
    QString path;               // empty: never saved
    QString extension;          // lower case, without the dot
};

struct CheckResult {
    enum class Status {
        Done,       // Tidy ran: status ≥ 0
        NotANumber, // a number field is not an integer (problem: its text); nothing ran
        WriteFailed, // the input file could not be written (problem: path and the system's words)
        TidyFailed, // Tidy could not run (status < 0; problem: its messages)
    };
    Status status = Status::Done;
    QString problem;
    int tidyStatus = -1;        // 0 clean, 1 warnings, 2 errors
    QString inputFile;
    std::vector<TidySetting> settings; // as given to Tidy
    int outputCodePage = documents::kUtf8CodePage; // decodes Tidy's bytes
    QByteArray output;          // Tidy's bytes
    QByteArray resultUtf8;      // the cleaned text for the editor
    documents::TextFormat resultFormat;
    QString diagnostics;
    LogParse log;               // parsed only when tidyStatus > 0
    QList<int> newlyUnusable;   // tidy.txt lines that failed on a message of this run
};

// Everything before the run: the options, and the input file written (listed in tempFiles when it
// sits beside the document). The input is the editor's text as UTF-8, whatever the document's code
// page. Status Done here means ready to run: inputFile and settings are what Tidy is to be given.
CheckResult prepareCheck(const CheckDocument &doc, const TidyFormValues &values, const app::AppFolders &folders,
                         app::TempFileList &tempFiles);
// Takes the outcome of a run over a prepared check: its messages, the cleaned text decoded and the
// log parsed, or TidyFailed; the tidy.txt lines the run found unfit are no longer used in texts.
void completeCheck(CheckResult &r, TidyOutcome run, TidyMessageTexts &texts);
// prepareCheck, then Tidy in this process, then completeCheck.
CheckResult checkDocument(const CheckDocument &doc, const TidyFormValues &values, const app::AppFolders &folders,
                          app::TempFileList &tempFiles, TidyMessageTexts &texts);

} // namespace qm::check
