/*
 * Runs one HTML check in two halves around the Tidy run. prepareCheck turns the form values into
 * settings with encodings and writes the editor's UTF-8 to the input file. completeCheck takes the
 * run's outcome into the same CheckResult. The result's status stops the sequence early:
 * checkDocument calls runTidy only when prepareCheck leaves it Done. Unusable text lines that a
 * run reports go into the shared TidyMessageTexts before the result is filled.
 */
#include "check/tidycheck.h"

#include "check/tidyrunner.h"
#include "documents/codepage.h"

#include <QDir>
#include <QFile>

namespace qm::check {

TidyInputFile tidyInputFile(const app::AppFolders &folders, const QString &documentPath, const QString &extension)
{
    if (!documentPath.isEmpty()) {
        const qsizetype slash = documentPath.lastIndexOf(QLatin1Char('/'));
        // Example: "/docs/page.html" has its last slash at 5 and gives "/docs/~page.html". A path
        // without a slash gives -1, so left(0) is empty and the whole name is prefixed with "~".
        return {documentPath.left(slash + 1) + QLatin1Char('~') + documentPath.mid(slash + 1), true};
    }
    return {folders.temp() + QStringLiteral("~temp~.") + extension, false};
}

CheckResult prepareCheck(const CheckDocument &doc, const TidyFormValues &values, const app::AppFolders &folders,
                         app::TempFileList &tempFiles)
{
    CheckResult r;
    const TidySettings options = tidySettings(values);
    if (!options.valid) {
        r.status = CheckResult::Status::NotANumber;
        r.problem = options.notANumber;
        return r;
    }
    const EncodingPlan plan = encodingPlan(values.outputEncoding, doc.format);
    r.settings = withEncodings(options.settings, plan);
    r.outputCodePage = plan.outputCodePage;
    r.resultFormat = plan.resultFormat;

    const TidyInputFile input = tidyInputFile(folders, doc.path, doc.extension);
    r.inputFile = input.path;
    if (input.listAsTemporary)
        tempFiles.add(input.path); // listed first, so that even a half-written file goes at exit
    else
        QDir().mkpath(folders.temp()); // the working folder may have been removed meanwhile
    QFile file(input.path);
    // A failed open, a short write or a failed flush each count as WriteFailed. The result still
    // returns with its settings and code page filled.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(doc.utf8) != doc.utf8.size()
        || !file.flush()) {
        r.status = CheckResult::Status::WriteFailed;
        r.problem = QDir::toNativeSeparators(input.path) + QLatin1Char('\n') + file.errorString();
    }
    return r;
}

void completeCheck(CheckResult &r, TidyOutcome run, TidyMessageTexts &texts)
{
    for (int line : run.newlyUnusable)
        texts.markUnusable(line); // a run in this process has marked them already
    r.tidyStatus = run.status;
    r.diagnostics = run.diagnostics;
    r.newlyUnusable = run.newlyUnusable;
    // A negative status leaves output, resultUtf8 and log empty, since there is no cleaned text to
    // decode.
    if (run.status < 0) {
        r.status = CheckResult::Status::TidyFailed;
        r.problem = run.diagnostics.trimmed();
        return;
    }
    r.resultUtf8 = documents::toUtf8(run.output, r.outputCodePage);
    r.resultFormat.lineEnd = documents::detectLineEnd(run.output);
    r.output = std::move(run.output);
    if (run.status > 0)
        r.log = parseTidyLog(r.diagnostics);
}

CheckResult checkDocument(const CheckDocument &doc, const TidyFormValues &values, const app::AppFolders &folders,
                          app::TempFileList &tempFiles, TidyMessageTexts &texts)
{
    CheckResult r = prepareCheck(doc, values, folders, tempFiles);
    if (r.status == CheckResult::Status::Done)
        completeCheck(r, runTidy(r.inputFile, r.settings, texts), texts);
    return r;
}

} // namespace qm::check
