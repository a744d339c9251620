// The exporters: escaping per format, whole documents against expected files, and the outside readers
// that must accept the output (Tidy for XHTML, LibreOffice for RTF, pdflatex for TeX when installed).
#include "documents/colouring/golden.h"
#include "print/exporters.h"
#include "print/printcolours.h"
#include "print/printtools.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace qm::print {
namespace {

using documents::colouring::ColourSchemes;
using documents::colouring::SchemeId;
using documents::colouring::TextStyle;
using documents::colouring::TokenClass;
using test::colouring::matchesGolden;
using test::colouring::readFile;
namespace tools = test::print;

// The macro must expand to a string literal so that literal concatenation builds the path. The
// trailing slash lets sample file names be appended directly.
const QString kCases = QStringLiteral(QM_TEST_CASES_DIR "/print/cases/");

// The three helpers each escape into an empty array, so every result holds only the escaped input.
QByteArray html(QByteArrayView s)
{
    QByteArray out;
    appendHtmlEscaped(out, s);
    return out;
}
QByteArray rtf(QByteArrayView s)
{
    QByteArray out;
    appendRtfEscaped(out, s);
    return out;
}
// The column goes in by pointer because appendTexEscaped advances it. It defaults to 0, so tabs in
// results are counted from the start of a line.
QByteArray tex(QByteArrayView s, int column = 0)
{
    QByteArray out;
    appendTexEscaped(out, s, &column);
    return out;
}

TEST(ExportEscaping, EachFormatEscapesItsSpecialCharacters)
{
    struct Case {
        const char *what;
        QByteArray in;
        QByteArray html;
        QByteArray rtf;
        QByteArray tex;
    };
    const Case cases[] = {
        {"markup characters", "a<b>&c", "a&lt;b&gt;&amp;c", "a<b>&c", "a<b>&c"},
        {"both quotes", "\"x\" 'y'", "&quot;x&quot; &#39;y&#39;", "\"x\" 'y'", "\"x\" 'y'"},
        {"braces and backslash", "{\\}", "{\\}", "\\{\\\\\\}", "\\{\\textbackslash{}\\}"},
        {"TeX specials stay literal in alltt", "$%#_^~&", "$%#_^~&amp;", "$%#_^~&", "$%#_^~&"},
        {"Cyrillic", "Привет", "&#1055;&#1088;&#1080;&#1074;&#1077;&#1090;",
         "\\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?", "Привет"},
        {"Latin-1 symbols by name", "© café ÿ", "&copy; caf&eacute; &yuml;", "\\u169? caf\\u233? \\u255?",
         "© café ÿ"},
        {"a tab", "a\tb", "a\tb", "a\\tab b", "a       b"},
        {"characters beyond 16 bits", "\xF0\x9F\x98\x80", "&#128512;", "\\u-10179?\\u-8704?", "\xF0\x9F\x98\x80"},
        {"high 16-bit characters are signed in RTF", "\xEF\xBC\xA1", "&#65313;", "\\u-223?", "\xEF\xBC\xA1"},
        {"control characters", QByteArray("a\x01" "b"), "a&#65533;b", "a\\'01b", "a?b"},
        {"broken UTF-8", QByteArray("a\xC3(b"), "a&#65533;(b", "a\\u-3?(b", "a?(b"},
    };
    // SCOPED_TRACE labels all three expectations with the case's description.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(html(c.in), c.html);
        EXPECT_EQ(rtf(c.in), c.rtf);
        EXPECT_EQ(tex(c.in), c.tex);
    }
}

TEST(ExportEscaping, TexTabsStopAtMultiplesOfEightFromTheColumnGiven)
{
    struct Case {
        QByteArray in;
        int column;
        QByteArray out;
        int columnAfter;
    };
    // A tab pads to the next multiple of 8 from the given column: from 5 it adds 3 spaces, after
    // "ab" it adds 6. Я counts as one column, so 7 spaces follow it and the 'x' ends at column 9.
    const Case cases[] = {
        {"\t", 0, QByteArray(8, ' '), 8},
        {"ab\t", 0, "ab" + QByteArray(6, ' '), 8},
        {"\t", 5, QByteArray(3, ' '), 8},
        {"Я\tx", 0, "Я" + QByteArray(7, ' ') + "x", 9}, // a Cyrillic letter is one column, not two bytes
    };
    for (const Case &c : cases) {
        int column = c.column;
        QByteArray out;
        appendTexEscaped(out, c.in, &column);
        EXPECT_EQ(out, c.out) << c.in.constData();
        EXPECT_EQ(column, c.columnAfter) << c.in.constData();
    }
}

struct Document {
    const char *file;
    SchemeId scheme;
};
// Each sample file is paired with the scheme it is coloured in; notes.txt uses no scheme.
const Document kDocuments[] = {{"page.html", SchemeId::Web}, {"notes.txt", SchemeId::None}};
const ExportFormat kFormats[] = {ExportFormat::Html, ExportFormat::Rtf, ExportFormat::Tex};

// The title comes from exportTitle for the format. colours stays null unless a test passes its own
// schemes.
ExportRequest request(ExportFormat f, SchemeId scheme, const ColourSchemes *colours = nullptr)
{
    ExportRequest r;
    r.format = f;
    r.title = exportTitle(f);
    r.scheme = scheme;
    r.colours = colours;
    return r;
}

TEST(Exporters, DocumentsMatchTheirExpectedFiles)
{
    for (const Document &d : kDocuments) {
        const QByteArray text = readFile(kCases + QLatin1String(d.file));
        // ASSERT ends the test when a sample can't be read, so an empty text is never compared
        // with an expected file.
        ASSERT_FALSE(text.isEmpty()) << d.file;
        for (const ExportFormat f : kFormats) {
            SCOPED_TRACE(QStringLiteral("%1 as %2").arg(QLatin1String(d.file), exportExtension(f)).toStdString());
            const QByteArray out = exportToBytes(text, request(f, d.scheme));
            // The expected file is the sample's name with '.' and the format's extension appended,
            // kept beside the sample in the cases folder.
            EXPECT_TRUE(matchesGolden(kCases + QLatin1String(d.file) + QLatin1Char('.') + exportExtension(f), out));
        }
    }
}

TEST(Exporters, UncolouredDocumentsCarryNoStyles)
{
    // The line holds a keyword and a line comment. With the C scheme the comment's span keeps the
    // trailing newline inside it.
    const QByteArray text = "if (a) { b; } // c\n";
    // The same text with and without a scheme: only the coloured one names classes and colours.
    const QByteArray plainHtml = exportToBytes(text, request(ExportFormat::Html, SchemeId::None));
    const QByteArray cHtml = exportToBytes(text, request(ExportFormat::Html, SchemeId::C));
    EXPECT_FALSE(plainHtml.contains("<span class="));
    EXPECT_TRUE(cHtml.contains("<span class=\"c-Keyword\">if</span>"));
    EXPECT_TRUE(cHtml.contains("<span class=\"c-Comment\">// c\n</span>"));
    EXPECT_FALSE(exportToBytes(text, request(ExportFormat::Rtf, SchemeId::None)).contains("{\\cf"));
    EXPECT_FALSE(exportToBytes(text, request(ExportFormat::Tex, SchemeId::None)).contains("\\textcolor"));
}

TEST(Exporters, LooksComeFromTheColourSchemesGiven)
{
    ColourSchemes colours;
    // Sets the keyword style to 0x0000FF, bold and struck out. The expected output shows the low
    // byte is red: 0x0000FF becomes #FF0000, \red255 and TeX {rgb}{1.000,0.000,0.000}, with each
    // channel written as n/255 to three decimals.
    auto c = colours.colours(SchemeId::C);
    c.setStyle(TokenClass::Keyword, TextStyle{0x0000FF, 0xFFFFFF, documents::colouring::Bold |
                                                                      documents::colouring::StrikeOut});
    colours.setColours(c);
    const QByteArray text = "return 0;";
    const QByteArray h = exportToBytes(text, request(ExportFormat::Html, SchemeId::C, &colours));
    EXPECT_TRUE(h.contains(".c-Keyword { color: #FF0000; font-weight: bold; text-decoration: line-through; }")) << h.constData();
    const QByteArray r = exportToBytes(text, request(ExportFormat::Rtf, SchemeId::C, &colours));
    EXPECT_TRUE(r.contains("\\red255\\green0\\blue0;"));
    // RTF puts both control words before the word itself, while TeX nests \sout inside \textbf.
    EXPECT_TRUE(r.contains("\\b\\strike return}"));
    const QByteArray t = exportToBytes(text, request(ExportFormat::Tex, SchemeId::C, &colours));
    EXPECT_TRUE(t.contains("{rgb}{1.000,0.000,0.000}"));
    EXPECT_TRUE(t.contains("\\textbf{\\sout{return}}"));
}

// A device that keeps only the size of the largest piece it was handed.
class CountingDevice : public QIODevice {
public:
    // Holds the largest single write and the running total; the written bytes themselves are
    // dropped.
    qint64 largestWrite = 0;
    qint64 total = 0;
    // Stays -1 unless a test sets it; at -1 every write is accepted.
    qint64 failAfter = -1; // refuse writes once this much was taken
protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        // With failAfter = 1, the first write is taken whatever its size, and every write after it
        // returns -1.
        if (failAfter >= 0 && total >= failAfter)
            return -1;
        largestWrite = std::max(largestWrite, len);
        total += len;
        return len;
    }
};

// The page runs to about 40000 lines of several megabytes. No single write may reach 256 KiB, and
// the total must exceed the input because escaping and each format's framing add bytes.
TEST(Exporters, OutputGoesOutInPiecesNotAsAWhole)
{
    QByteArray page;
    for (int i = 0; i < 40000; ++i)
        page += "<p class=\"x\">строка &amp; line " + QByteArray::number(i) + "</p>\n";
    for (const ExportFormat f : kFormats) {
        CountingDevice device;
        device.open(QIODevice::WriteOnly);
        ASSERT_TRUE(exportDocument(page, request(f, SchemeId::Web), &device));
        EXPECT_GT(device.total, page.size());
        EXPECT_LT(device.largestWrite, 256 * 1024) << exportExtension(f).toStdString();
    }
}

TEST(Exporters, AFailingDeviceIsReported)
{
    QByteArray page;
    for (int i = 0; i < 20000; ++i)
        page += "<b>text</b>\n";
    CountingDevice device;
    device.failAfter = 1;
    device.open(QIODevice::WriteOnly);
    // Once the device refuses a write, exportDocument must return false.
    EXPECT_FALSE(exportDocument(page, request(ExportFormat::Rtf, SchemeId::Web), &device));
}

// A page coloured so that a reader's rendering can be checked: tags pure blue, comments pure red.
ColourSchemes signalColours()
{
    // By the byte order shown above, 0xFF0000 paints tags blue and 0x0000FF paints comments red.
    ColourSchemes colours;
    auto h = colours.colours(SchemeId::Html);
    h.setStyle(TokenClass::Tag, TextStyle{0xFF0000, 0xFFFFFF, 0});
    h.setStyle(TokenClass::Comment, TextStyle{0x0000FF, 0xFFFFFF, 0});
    colours.setColours(h);
    return colours;
}
// Both lines carry enough glyphs for each colour to cover more than 20 pixels of the rendered
// page.
const QByteArray kSignalPage = "<p>Съешь же ещё этих мягких французских булок</p>\n"
                               "<!-- КОММЕНТАРИЙ КОММЕНТАРИЙ КОММЕНТАРИЙ -->\n";

TEST(ExportReaders, TidyAcceptsTheHtmlAsXhtml)
{
    if (!tools::haveTool(QStringLiteral("tidy")))
        GTEST_SKIP() << "the tidy command (Debian package tidy) is missing";
    QTemporaryDir dir;
    const ColourSchemes colours = signalColours();
    for (const Document &d : kDocuments) {
        const QString path = dir.filePath(QLatin1String(d.file) + QStringLiteral(".html"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(exportDocument(readFile(kCases + QLatin1String(d.file)), request(ExportFormat::Html, d.scheme, &colours), &f));
        f.close();
        // -q and -e make Tidy report only errors and warnings, and -asxhtml checks the output as
        // XHTML.
        const tools::ToolRun r = tools::runTool(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("-e"),
                                                                          QStringLiteral("-asxhtml"), path});
        // Tidy's status: 0 clean, 1 warnings, 2 errors. Neither is acceptable here.
        EXPECT_EQ(r.exitCode, 0) << d.file << ": " << r.err.constData();
    }
}

TEST(ExportReaders, LibreOfficeShowsTheRtfTextInItsColours)
{
    if (!tools::haveTool(QStringLiteral("libreoffice")) || !tools::haveTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "LibreOffice Writer or poppler-utils is missing (tools/setup.sh installs them)";
    QTemporaryDir dir;
    const ColourSchemes colours = signalColours();
    const QString rtfPath = dir.filePath(QStringLiteral("page.rtf"));
    {
        // The inner block destroys f, and so closes the file, before LibreOffice reads it.
        QFile f(rtfPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(exportDocument(kSignalPage, request(ExportFormat::Rtf, SchemeId::Web, &colours), &f));
    }
    // -env:UserInstallation points LibreOffice's user profile into the temporary folder, so the
    // conversion neither uses nor locks the user's own profile.
    const tools::ToolRun r = tools::runTool(
        QStringLiteral("libreoffice"),
        {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
         dir.path(), rtfPath});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    // simplified() collapses the runs of spaces that -layout inserts, so the phrases can be
    // searched for as single lines.
    const QString text = tools::pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("<p>Съешь же ещё этих мягких французских булок</p>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<!-- КОММЕНТАРИЙ"))) << text.toStdString();
    // renderFirstPage returns width 0 when pdftoppm fails, so this ASSERT stops the test before
    // any pixels are counted.
    const tools::Picture page = tools::renderFirstPage(pdf);
    ASSERT_GT(page.width, 0);
    EXPECT_GT(page.count(tools::bluish), 20) << "no tag is painted blue";
    EXPECT_GT(page.count(tools::reddish), 20) << "no comment is painted red";
}

TEST(ExportReaders, PdflatexCompilesTheTex)
{
    if (!tools::haveTool(QStringLiteral("pdflatex")))
        GTEST_SKIP() << "pdflatex is not installed";
    QTemporaryDir dir;
    const ColourSchemes colours = signalColours();
    for (const Document &d : kDocuments) {
        // The base name before the first dot, e.g. "page.html" gives "page". pdflatex then writes
        // page.pdf into its working folder, dir.path().
        const QString name = QString::fromLatin1(d.file).section(QLatin1Char('.'), 0, 0);
        QFile f(dir.filePath(name + QStringLiteral(".tex")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(exportDocument(readFile(kCases + QLatin1String(d.file)), request(ExportFormat::Tex, d.scheme, &colours), &f));
        f.close();
        // nonstopmode with halt-on-error ends the run with a nonzero status on the first TeX error
        // instead of waiting for input.
        const tools::ToolRun r = tools::runTool(QStringLiteral("pdflatex"),
                                                {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                                                 f.fileName()},
                                                dir.path());
        // Only the last 2000 bytes of the log are shown, where pdflatex reports the error that
        // stopped it.
        EXPECT_EQ(r.exitCode, 0) << d.file << ": " << r.out.right(2000).constData();
        // The text check runs only when compilation succeeded and pdftotext is installed.
        if (r.exitCode == 0 && tools::haveTool(QStringLiteral("pdftotext")))
            EXPECT_FALSE(tools::pdfText(dir.filePath(name + QStringLiteral(".pdf"))).trimmed().isEmpty());
    }
}

} // namespace
} // namespace qm::print
