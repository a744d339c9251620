// The HTML check as a whole, without windows: each cases/<name>.html checked with the dialog values of
// cases/<name>.options gives the result of cases/<name>.out (as a save of the result tab writes it)
// and the messages and rows of cases/<name>.log, with Tidy run in this process and in the helper
// program alike; Tidy's bytes equal what the tidy command writes for the same input and options.
// Also the input file's place, documents Tidy cannot read, and a 5 MB page.
#include "bench/samplepage.h"
#include "check/tidycheck.h"
#include "check/tidyprocess.h"
#include "check/tidyrunner.h"
#include "documents/codepage.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qm;
using namespace qm::check;
using qm::test::TestFolder;

namespace {

// Ends in a slash, so a case's files are named by plain concatenation, as in kCases + name +
// ".options".
const QString kCases = QStringLiteral(QM_TEST_CASES_DIR "/check/cases/");

// Gives an empty array when the file cannot be opened, so a missing file and an empty file read
// the same here.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when the file holds `actual`; otherwise writes path + ".new" for review
// (tools/promote-golden.sh moves it over the expected file).
bool matchesGolden(const QString &path, const QByteArray &actual)
{
    // The existence test keeps an empty result from matching a golden file that is not there. On a
    // match, any .new file left by an earlier failing run is deleted, so .new files remain only
    // for cases that fail now.
    if (QFileInfo::exists(path) && readFile(path) == actual) {
        QFile::remove(path + QStringLiteral(".new"));
        return true;
    }
    // On a mismatch or a missing golden file, the actual bytes go beside it as .new. If that write
    // fails, the result is still false.
    QFile out(path + QStringLiteral(".new"));
    if (out.open(QIODevice::WriteOnly))
        out.write(actual);
    return false;
}

// Holds one case's setup. When the .options file names no language or codepage, English and the
// UTF-8 code page are used, and every dialog value keeps its default.
struct CaseSetup {
    TidyFormValues values;
    QString language = QStringLiteral("English");
    int codePage = documents::kUtf8CodePage;
};

// "key: value" lines; keys are the dialog's values by name, plus language and codepage.
CaseSetup readOptions(const QString &path)
{
    CaseSetup c;
    TidyFormValues &v = c.values;
    // There is one table per field kind, and each maps a key to the field it fills. A key named
    // twice in the file takes its last value.
    const std::pair<const char *, bool *> switches[] = {
        {"clean", &v.clean}, {"dropEmptyParas", &v.dropEmptyParas}, {"hideComments", &v.hideComments},
        {"word2000", &v.word2000}, {"altTextOn", &v.altTextOn}, {"uppercaseAttributes", &v.uppercaseAttributes},
        {"replaceColor", &v.replaceColor}, {"dropProprietaryAttributes", &v.dropProprietaryAttributes},
        {"encloseText", &v.encloseText}, {"joinClasses", &v.joinClasses}, {"joinStyles", &v.joinStyles},
        {"uppercaseTags", &v.uppercaseTags}, {"dropFontTags", &v.dropFontTags}, {"hideEndtags", &v.hideEndtags},
        {"numericEntities", &v.numericEntities}, {"keepAmpersands", &v.keepAmpersands},
        {"quoteMarks", &v.quoteMarks}, {"keepNbsp", &v.keepNbsp}, {"indent", &v.indent},
        {"breakBeforeBr", &v.breakBeforeBr}, {"indentAttributes", &v.indentAttributes}, {"inputXml", &v.inputXml}};
    const std::pair<const char *, QString *> texts[] = {{"altText", &v.altText}, {"indentSpaces", &v.indentSpaces},
                                                        {"wrapAt", &v.wrapAt}, {"outputEncoding", &v.outputEncoding},
                                                        {"language", &c.language}};
    const std::pair<const char *, int *> numbers[] = {
        {"repeatedAttributes", &v.repeatedAttributes}, {"outputAs", &v.outputAs}, {"codepage", &c.codePage}};
    // Empty lines are skipped, and trimming removes a trailing carriage return. A line without a
    // colon gives -1 here; left(-1) then returns the whole line as the key, which matches no name
    // and fails the expectation below.
    for (const QString &line : QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        bool known = false;
        for (const auto &[name, field] : switches)
            if (key == QLatin1String(name))
                known = true, *field = value == QLatin1String("yes");
        for (const auto &[name, field] : texts)
            if (key == QLatin1String(name))
                known = true, *field = value;
        for (const auto &[name, field] : numbers)
            if (key == QLatin1String(name))
                known = true, *field = value.toInt();
        // An unknown key fails the test with the file and the key, but reading carries on with the
        // next line.
        EXPECT_TRUE(known) << path.toStdString() << ": " << key.toStdString();
    }
    return c;
}

// Renders the log in the .log golden format: a "status N" line, the raw diagnostics, a "-- rows"
// divider, then one line per row. For example, a Warning at 12:5 saying "missing </p>" becomes "W
// 12:5 missing </p>". Any kind other than Warning or Error prints as "I".
QByteArray renderLog(const CheckResult &r)
{
    QByteArray out = "status " + QByteArray::number(r.tidyStatus) + "\n" + r.diagnostics.toUtf8() + "-- rows\n";
    for (const LogRow &row : r.log.rows) {
        const char *kind = row.kind == LogKind::Warning ? "W" : row.kind == LogKind::Error ? "E" : "I";
        out += QStringLiteral("%1 %2:%3 %4\n").arg(QLatin1String(kind)).arg(row.line).arg(row.column).arg(row.text).toUtf8();
    }
    if (r.log.documentHasErrors)
        out += "-- document has errors\n";
    return out;
}

// The bytes a save of the result tab writes.
QByteArray savedResult(const CheckResult &r)
{
    // Converts the UTF-8 result to the result's code page, then prefixes the UTF-8 byte order mark
    // bytes when the format asks for a BOM.
    QByteArray bytes = documents::fromUtf8(r.resultUtf8, r.resultFormat.codePage);
    return r.resultFormat.bom ? "\xEF\xBB\xBF" + bytes : bytes;
}

QString tidyCommand()
{
    // Returns an empty string when no tidy executable is on the search path; the tests use that to
    // decide whether to compare or skip.
    return QStandardPaths::findExecutable(QStringLiteral("tidy"));
}

// What the tidy command writes for the input with the same options (forced output, as the check
// forces it when there are errors; write-back left out, the output goes to a file of its own). The
// options go on the command line: the command reads a configuration file's non-ASCII values wrongly.
QByteArray tidyCommandOutput(const QString &input, const std::vector<TidySetting> &settings)
{
    // The directory and the output file are deleted when this function returns, which happens
    // after the output has been read.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.html"));
    QStringList args{QStringLiteral("-q"), QStringLiteral("--force-output"), QStringLiteral("yes")};
    // Each setting becomes a "--name value" pair. Write-back is dropped because the command must
    // write to the separate -o file.
    for (const TidySetting &s : settings)
        if (s.name != "write-back")
            args << QStringLiteral("--") + QString::fromUtf8(s.name) << QString::fromUtf8(s.value);
    args << QStringLiteral("-o") << out << input;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With HOME set to the empty temporary directory and HTML_TIDY removed, the command finds no
    // configuration file beyond these arguments.
    env.insert(QStringLiteral("HOME"), dir.path()); // no personal configuration file
    env.remove(QStringLiteral("HTML_TIDY"));
    p.setProcessEnvironment(env);
    p.start(tidyCommand(), args);
    // After 60 seconds this returns a marker that cannot equal real Tidy output, so the comparison
    // fails. If tidy exits without writing the file, readFile gives an empty array.
    if (!p.waitForFinished(60000))
        return "<tidy did not finish>";
    return readFile(out);
}

// The check as the editor runs it: prepared here, Tidy in the helper program.
CheckResult checkInHelper(const CheckDocument &doc, const TidyFormValues &values, const app::AppFolders &folders,
                          app::TempFileList &tempFiles, TidyMessageTexts &texts)
{
    // prepareCheck does all the work before Tidy runs. On any status other than Done, the result
    // goes back unchanged and the helper is never started.
    CheckResult r = prepareCheck(doc, values, folders, tempFiles);
    if (r.status != CheckResult::Status::Done)
        return r;
    TidyProcess run;
    // The request carries the input file path, the settings and the message texts, so the helper
    // reports in the same language as the in-process run.
    run.start(TidyRequest::make(r.inputFile, r.settings, texts));
    // A timeout or helper failure is recorded as a failed expectation, but completeCheck still
    // runs on whatever outcome came back.
    EXPECT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(int(run.result().failure), int(TidyProcess::Failure::None)) << run.result().detail.toStdString();
    completeCheck(r, run.result().outcome, texts);
    return r;
}

using CheckFunction = CheckResult (*)(const CheckDocument &, const TidyFormValues &, const app::AppFolders &,
                                      app::TempFileList &, TidyMessageTexts &);
// Both functions share one signature, so every case goes through both paths; the label feeds
// SCOPED_TRACE.
const std::pair<const char *, CheckFunction> kRuns[] = {{"in this process", &checkDocument},
                                                        {"in the helper", &checkInHelper}};

// tempFiles lives for the whole test, so every check in one test adds to the same list; the
// input-file test reads that accumulation.
struct CheckFixture : ::testing::Test {
    TestFolder dir;
    app::TempFileList tempFiles;

    TidyMessageTexts texts(const QString &language) const
    {
        // Builds a fresh set of texts from the test folder's tidy.txt for the given language, each
        // time it is called.
        return TidyMessageTexts::load(dir.folders().language(language) + QStringLiteral("tidy.txt"), 1251);
    }
};

} // namespace

TEST_F(CheckFixture, CasesGiveTheirResultAndLog)
{
    // Whether tidy exists is decided once. Without it only the command comparison is left out:
    // every golden comparison still runs.
    const bool haveTidy = !tidyCommand().isEmpty();
    // Sorting by name gives a fixed order, so failures and .new files come out the same on every
    // run.
    const QStringList cases = QDir(kCases).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    // An empty or missing case directory fails here, instead of the test passing with nothing
    // checked.
    ASSERT_FALSE(cases.isEmpty()) << kCases.toStdString();
    for (const QString &file : cases) {
        // completeBaseName drops only the last suffix, so "a.b.html" gives "a.b" and looks for
        // a.b.options.
        const QString name = QFileInfo(file).completeBaseName();
        SCOPED_TRACE(name.toStdString());
        const CaseSetup setup = readOptions(kCases + name + QStringLiteral(".options"));
        // The options file's codepage decides how the bytes are read, giving the UTF-8 text plus
        // its format: code page, BOM and line end.
        const documents::LoadedText loaded = documents::decodeDocument(readFile(kCases + file), setup.codePage);
        // The same raw bytes are also saved under site/, so the document has a saved path and its
        // input file goes beside it.
        const QString path = dir.write(QStringLiteral("site/") + file, readFile(kCases + file));
        for (const auto &[how, check] : kRuns) {
            SCOPED_TRACE(how);
            // Texts are loaded fresh for each run, so a line marked unusable in one run cannot
            // affect the other.
            TidyMessageTexts t = texts(setup.language);
            // The document passes its UTF-8 text, its format, its saved path and its extension.
            const CheckResult r = check({loaded.utf8, loaded.format, path, QStringLiteral("html")}, setup.values,
                                        dir.folders(), tempFiles, t);
            ASSERT_EQ(int(r.status), int(CheckResult::Status::Done)) << r.problem.toStdString();
            // The shipped texts are expected to fit every message these cases produce, so no line
            // is newly reported as unusable.
            EXPECT_TRUE(r.newlyUnusable.isEmpty());
            EXPECT_TRUE(matchesGolden(kCases + name + QStringLiteral(".out"), savedResult(r)));
            EXPECT_TRUE(matchesGolden(kCases + name + QStringLiteral(".log"), renderLog(r)));
            // Only the in-process run is compared byte for byte with the command. It uses the same
            // input file and settings the check used.
            if (haveTidy && check == &checkDocument)
                EXPECT_EQ(r.output, tidyCommandOutput(r.inputFile, r.settings));
        }
    }
    // The skip comes last, so a run without tidy still checks every golden file before it is
    // reported as skipped.
    if (!haveTidy)
        GTEST_SKIP() << "the tidy command (Debian package tidy) is missing: results not compared with it";
}

TEST_F(CheckFixture, CyrillicSurvivesInEitherEncoding)
{
    // The literal is UTF-8 in both runs: the document's text is always UTF-8, and its code page
    // travels separately in the format.
    const QByteArray page = "<p>Съешь же ещё этих мягких французских булок — «да» №5</p>";
    for (int codePage : {1251, documents::kUtf8CodePage}) {
        SCOPED_TRACE(codePage);
        TidyMessageTexts t = texts(QStringLiteral("English"));
        const CheckResult r = checkDocument({page, {codePage, false, documents::LineEnd::CrLf}, {}, QStringLiteral("htm")},
                                            {}, dir.folders(), tempFiles, t);
        ASSERT_EQ(int(r.status), int(CheckResult::Status::Done));
        // The whole paragraph must come back unchanged, and the result keeps the document's code
        // page.
        EXPECT_TRUE(r.resultUtf8.contains(page)) << r.resultUtf8.constData();
        EXPECT_EQ(r.resultFormat.codePage, codePage);
        bool lossless = false;
        // The flag says whether every character of the result can be written in that code page, so
        // a save in the document's own encoding loses nothing.
        documents::fromUtf8(r.resultUtf8, codePage, &lossless);
        EXPECT_TRUE(lossless);
    }
}

TEST_F(CheckFixture, TheInputFileGoesBesideASavedDocumentOrIntoTemp)
{
    struct Case {
        const char *documentPath;
        const char *extension;
        const char *input; // relative to the program folder when it starts with "temp/"
        bool listed;
    };
    // A saved document's input file is its name with "~" in front, in the same folder, and it is
    // listed as temporary. An unsaved one uses temp/~temp~ with the extension and is not listed.
    // An empty extension still leaves the trailing dot.
    const Case cases[] = {
        {.documentPath = "/w/site/index.html", .extension = "html", .input = "/w/site/~index.html", .listed = true},
        {.documentPath = "/w/a.html", .extension = "html", .input = "/w/~a.html", .listed = true},
        {.documentPath = "", .extension = "htm", .input = "temp/~temp~.htm", .listed = false},
        {.documentPath = "", .extension = "", .input = "temp/~temp~.", .listed = false},
    };
    for (const Case &c : cases) {
        const TidyInputFile in = tidyInputFile(dir.folders(), QString::fromUtf8(c.documentPath), QString::fromUtf8(c.extension));
        // Expected temp paths become absolute by prefixing the program folder.
        const QString expected = QString::fromUtf8(c.input).startsWith(QLatin1String("temp/"))
            ? dir.folders().program + QString::fromUtf8(c.input)
            : QString::fromUtf8(c.input);
        EXPECT_EQ(in.path, expected) << c.documentPath;
        EXPECT_EQ(in.listAsTemporary, c.listed) << c.documentPath;
    }

    TidyMessageTexts t = texts(QStringLiteral("English"));
    const QString saved = dir.write(QStringLiteral("site/page.html"), "<p>x</p>");
    // After a check of a saved document, its ~ file holds the document's bytes and appears in
    // tempFiles exactly once.
    checkDocument({"<p>x</p>", {}, saved, QStringLiteral("html")}, {}, dir.folders(), tempFiles, t);
    EXPECT_EQ(tempFiles.paths(), QStringList{dir.file(QStringLiteral("site/~page.html"))});
    EXPECT_EQ(readFile(dir.file(QStringLiteral("site/~page.html"))), QByteArray("<p>x</p>"));

    // The temporary folder is deleted first, so the read below shows that the check creates it
    // again.
    QDir(dir.folders().temp()).removeRecursively();
    checkDocument({"<p>y</p>", {}, {}, QStringLiteral("htm")}, {}, dir.folders(), tempFiles, t);
    // The size is still 1: the input file in the temporary folder is not added to tempFiles.
    EXPECT_EQ(tempFiles.paths().size(), 1); // the temporary folder is emptied at exit anyway
    EXPECT_EQ(readFile(dir.folders().temp() + QStringLiteral("~temp~.htm")), QByteArray("<p>y</p>"));
}

TEST_F(CheckFixture, ARunThatCannotStartSaysWhy)
{
    TidyMessageTexts ru = texts(QStringLiteral("Русский"));
    TidyFormValues bad;
    // Text that is not an integer in the wrap field stops the check before Tidy runs. problem
    // holds the offending text exactly as typed.
    bad.wrapAt = QStringLiteral("шестьдесят");
    CheckResult r = checkDocument({"<p>x</p>", {}, {}, QStringLiteral("htm")}, bad, dir.folders(), tempFiles, ru);
    EXPECT_EQ(int(r.status), int(CheckResult::Status::NotANumber));
    EXPECT_EQ(r.problem, QStringLiteral("шестьдесят"));

    // The folder does not exist, so writing ~a.html beside the document fails. problem starts with
    // that file's path in native separators.
    r = checkDocument({"<p>x</p>", {}, dir.file(QStringLiteral("no/such/folder/a.html")), QStringLiteral("html")}, {},
                      dir.folders(), tempFiles, ru);
    EXPECT_EQ(int(r.status), int(CheckResult::Status::WriteFailed));
    EXPECT_TRUE(r.problem.startsWith(QDir::toNativeSeparators(dir.file(QStringLiteral("no/such/folder/~a.html")))));

    // Tidy itself cannot read its input: the reason comes in the user's language, from the helper
    // as from a run in this process.
    const QString missing = dir.file(QStringLiteral("missing.html"));
    // Calls runTidy directly with the dialog's default settings. A negative status and empty
    // output mark the failure, and the diagnostics hold exactly the one localised line.
    const TidyOutcome o = runTidy(missing, tidySettings({}).settings, ru);
    EXPECT_LT(o.status, 0);
    EXPECT_TRUE(o.output.isEmpty());
    EXPECT_EQ(o.diagnostics, QStringLiteral("Document: Не удаётся открыть \"%1\"\n").arg(missing));
    TidyProcess helper;
    helper.start(TidyRequest::make(missing, tidySettings({}).settings, ru));
    ASSERT_TRUE(helper.waitForFinished(60000));
    ASSERT_EQ(int(helper.result().failure), int(TidyProcess::Failure::None)) << helper.result().detail.toStdString();
    // The helper must report the same status and the same diagnostics text.
    EXPECT_EQ(helper.result().outcome.status, o.status);
    EXPECT_EQ(helper.result().outcome.diagnostics, o.diagnostics);
}

TEST_F(CheckFixture, ALineOfTidyTxtThatDoesNotFitFallsBackToTidysOwnText)
{
    QFile f(dir.folders().language(QStringLiteral("Русский")) + QStringLiteral("tidy.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting without SkipEmptyParts keeps every line's position, so index 82 is the file's 83rd
    // line.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Two string conversions where the message gives one make the line unfit, as a line with one
    // conversion too many is unfit.
    lines[82] = QStringLiteral("%s не распознан, %s!");
    for (const auto &[how, check] : kRuns) {
        SCOPED_TRACE(how);
        TidyMessageTexts t(lines);
        const CheckResult r = check({"<!DOCTYPE html><title>t</title><foo>x</foo>", {}, {}, QStringLiteral("htm")}, {},
                                    dir.folders(), tempFiles, t);
        // Only the unfit line's message falls back to Tidy's English; the other messages in the
        // same run stay in Russian.
        EXPECT_TRUE(r.diagnostics.contains(QStringLiteral("Error: <foo> is not recognized!"))) << r.diagnostics.toStdString();
        EXPECT_TRUE(r.diagnostics.contains(QStringLiteral("Warning: отброшен неожиданный <foo>")));
        // The run leaves the zero-based index 82 as the only unusable line.
        EXPECT_EQ(t.unusableLines(), QList<int>{82});
    }
}

TEST_F(CheckFixture, AFiveMegabytePageComesBackFromTheHelperAsTheTidyCommandWritesIt)
{
    // The sample page is 5 × 1024 × 1024 = 5,242,880 bytes.
    const QByteArray page = bench::samplePage(5 * 1024 * 1024);
    TidyMessageTexts t = texts(QStringLiteral("Русский"));
    const QString path = dir.write(QStringLiteral("big/page.html"), page);
    const CheckResult r = checkInHelper({page, {}, path, QStringLiteral("html")}, {}, dir.folders(), tempFiles, t);
    ASSERT_EQ(int(r.status), int(CheckResult::Status::Done));
    // The result must be over half the input, 2,621,440 bytes, which rules out a result cut short
    // on its way back from the helper.
    EXPECT_GT(r.resultUtf8.size(), page.size() / 2);
    EXPECT_TRUE(r.resultUtf8.contains("Прайс-лист и условия поставки"));
    // The skip comes only after the helper's own checks have run.
    if (tidyCommand().isEmpty())
        GTEST_SKIP() << "the tidy command (Debian package tidy) is missing";
    // With EXPECT_TRUE, a failure reports the expression alone, not the two multi-megabyte arrays.
    EXPECT_TRUE(r.output == tidyCommandOutput(r.inputFile, r.settings));
}
