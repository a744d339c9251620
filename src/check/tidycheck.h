// The HTML check of one document, without any window: the options from the dialog's values, the
// temporary input file, the Tidy run, the cleaned text decoded for a new editor and the log rows.
// The caller opens the result tab and fills the log. Core only: Qt Core and libtidy.
#pragma once

#include "app/appfolders.h"
#include "app/tempfiles.h"
#include "check/tidylog.h"
#include "check/tidymessagetexts.h"
#include "check/tidyoptions.h"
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
    QByteArray output;          // Tidy's bytes
    QByteArray resultUtf8;      // the cleaned text for the editor
    documents::TextFormat resultFormat;
    QString diagnostics;
    LogParse log;               // parsed only when tidyStatus > 0
    QList<int> newlyUnusable;   // tidy.txt lines that failed on a message of this run
};

// Writes the input file (listed in tempFiles when it sits beside the document), runs Tidy on it and
// decodes its output. The input is the editor's text as UTF-8, whatever the document's code page.
CheckResult checkDocument(const CheckDocument &doc, const TidyFormValues &values, const app::AppFolders &folders,
                          app::TempFileList &tempFiles, TidyMessageTexts &texts);

} // namespace qm::check
