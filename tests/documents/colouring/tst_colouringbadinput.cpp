// Input the lexers must survive with sound colouring: constructs left open at the end of the file,
// a 10-million-character line, NUL bytes, broken UTF-8 and very deep nesting.
#include "golden.h"

#include <QDir>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

using namespace qm::documents::colouring;
using namespace qm::test::colouring;

namespace {
// A linear lexer takes well under a second for a 10-million-byte line; a quadratic one would take
// hours. The bound is generous so that a loaded test machine does not fail a sound lexer.
constexpr long kLinearBoundMs = 5000;

const QString kCases = QStringLiteral(QM_TEST_CASES_DIR "/documents/colouring/");

// The class of the last byte and the region the text ends in.
struct Ending {
    TokenClass cls;
    Region region;
};
Ending endingOf(SchemeId scheme, const QByteArray &text)
{
    ColouredText doc(scheme, text);
    const QByteArray &codes = doc.codes();
    const LineState end = doc.endState(doc.lineCount() - 1);
    return {codeClass(TokenCode(codes.back())), stateRegion(scheme, end)};
}

// The bytes of a string literal that holds NUL bytes, without its terminating NUL.
template <std::size_t N>
QByteArray bytesOf(const char (&literal)[N])
{
    return QByteArray(literal, qsizetype(N - 1));
}

// The least time of many runs of f, in nanoseconds: the run a loaded machine disturbed least.
template <typename F>
double leastNanoseconds(F &&f)
{
    double best = 1e300;
    for (int run = 0; run < 15; ++run) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, ns);
    }
    return best;
}

// How many times longer a line of 8n units takes to lex than a line of n units: about 8 for a
// linear lexer, towards 64 for one that reads to the line end once per token. Both lines are short
// enough to stay in the processor's caches, which would otherwise make the longer one dearer per byte.
double growthOfEightfoldLine(SchemeId scheme, const QByteArray &unit, int n)
{
    const auto lexTime = [&](int repeats) {
        const QByteArray line = unit.repeated(repeats);
        std::vector<TokenCode> out(std::size_t(line.size()));
        return leastNanoseconds([&] {
            lexLine(scheme, line.constData(), std::size_t(line.size()), initialState(scheme), out.data());
        });
    };
    const double small = lexTime(n);
    return lexTime(8 * n) / std::max(small, 1.0);
}

std::vector<SchemeId> allSchemes()
{
    std::vector<SchemeId> v;
    for (int i = 0; i < kSchemeCount; ++i)
        v.push_back(SchemeId(i));
    return v;
}
} // namespace

TEST(BadInput, ConstructsLeftOpenAtTheEndColourTheRest)
{
    struct Case {
        const char *name;
        SchemeId scheme;
        QByteArray text;
        TokenClass lastClass;
        Region region;
    } cases[] = {
        {"C block comment", SchemeId::C, "int a;\n/* never\nclosed", TokenClass::Comment, Region::Base},
        {"C string without a closing quote", SchemeId::C, "s = \"open", TokenClass::String, Region::Base},
        {"JS template", SchemeId::Js, "t = `a\nb ${x", TokenClass::Identifier, Region::Base},
        {"CSS comment", SchemeId::Css, "a { color: red; /* open", TokenClass::Comment, Region::Base},
        {"HTML comment", SchemeId::Html, "<p>x</p><!-- open\nstill", TokenClass::Comment, Region::Base},
        {"HTML attribute value", SchemeId::Html, "<a href=\"open\nstill", TokenClass::AttributeValue, Region::Base},
        {"web script block", SchemeId::Web, "<script>\nvar a = 1;\nf(a)", TokenClass::Operator, Region::Script},
        {"web script opener", SchemeId::Web, "<script src=\"x.js\"\n defer", TokenClass::Marker, Region::Script},
        {"web style block", SchemeId::Web, "<style>\np { x: 1", TokenClass::Number, Region::Style},
        {"web PHP block", SchemeId::Web, "<p><?php\necho 1;", TokenClass::Operator, Region::Php},
        {"web PHP string", SchemeId::Web, "<?php $s = 'a ?> b", TokenClass::String, Region::Php},
        {"PHP heredoc", SchemeId::Php, "<?php\n$a = <<<EOT\nbody", TokenClass::String, Region::Base},
        {"Python triple string", SchemeId::Python, "s = '''open\nstill", TokenClass::String, Region::Base},
        {"Perl POD", SchemeId::Perl, "print 1;\n=head1 Name\nstill", TokenClass::CommentDoc, Region::Base},
        {"Perl quote-like", SchemeId::Perl, "my $x = q{a {b}\nstill", TokenClass::String, Region::Base},
        {"shell here-document", SchemeId::Unix, "cat <<END\nline", TokenClass::String, Region::Base},
        {"SQL string", SchemeId::Sql, "select 'open\nstill", TokenClass::String, Region::Base},
        {"Pascal comment", SchemeId::Pas, "begin { open\nstill", TokenClass::Comment, Region::Base},
        {"Tcl string", SchemeId::Tcl, "set a \"open\nstill", TokenClass::String, Region::Base},
        {"XML CDATA", SchemeId::Xml, "<a><![CDATA[open\nstill", TokenClass::Cdata, Region::Base},
    };
    for (const Case &c : cases) {
        const Ending e = endingOf(c.scheme, c.text);
        EXPECT_EQ(tokenClassName(e.cls), tokenClassName(c.lastClass)) << c.name;
        EXPECT_EQ(int(e.region), int(c.region)) << c.name;
    }
}

TEST(BadInput, ATenMillionCharacterLineLexesFastInEveryScheme)
{
    // A unit of code-like text every lexer has tokens for, repeated to 10 million bytes, then the scheme's
    // example flattened onto the same line (after the unit, so that its comments cannot swallow it).
    const QByteArray unit = "a = f(x, \"s\", 'c', 12.5) + b[1]; <b class=\"k\">t</b> $v @w %x {y} -z ";
    const QDir root(kCases);
    for (const QString &dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto scheme = schemeFromName(dir);
        if (!scheme)
            continue;
        QByteArray sample;
        for (const QString &f : QDir(root.filePath(dir)).entryList({QStringLiteral("example.*")}, QDir::Files))
            if (!f.endsWith(QLatin1String(".styled")) && !f.endsWith(QLatin1String(".new")))
                sample = readFile(root.filePath(dir + QLatin1Char('/') + f));
        sample.replace('\n', ' ');
        const QByteArray line = unit.repeated(10'000'000 / unit.size() + 1) + sample;
        std::vector<TokenCode> out(std::size_t(line.size()));
        const auto start = std::chrono::steady_clock::now();
        lexLine(*scheme, line.constData(), std::size_t(line.size()), initialState(*scheme), out.data());
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(ms, kLinearBoundMs) << dir.toStdString() << " took " << ms << " ms";
    }
}

TEST(BadInput, PathologicalLongLinesStayLinear)
{
    struct Case {
        const char *name;
        SchemeId scheme;
        QByteArray unit; // repeated to 10 million bytes on one line
    } cases[] = {
        {"unclosed slashes in JavaScript", SchemeId::Js, "( / "},
        {"unclosed slashes in Perl", SchemeId::Perl, "( / "},
        {"unquoted attribute values", SchemeId::Web, "<a b=c d=e>"},
        {"nothing but less-than signs", SchemeId::Web, "<"},
        {"PHP openers in a script", SchemeId::Web, "<script><?= 1 ?>"},
        {"links", SchemeId::Web, "http://a.b/c www."},
        {"unclosed here-document names", SchemeId::Perl, "<<\"a "},
        {"entities without semicolons", SchemeId::Html, "&amp &#12 "},
        {"deep brackets", SchemeId::C, "(((((((((("},
        {"deep braces in CSS", SchemeId::Css, "{{{{{{{{"},
        {"deep template strings", SchemeId::Js, "`${`${"},
    };
    for (const Case &c : cases) {
        QByteArray line = c.unit.repeated(10'000'000 / c.unit.size() + 1);
        std::vector<TokenCode> out(std::size_t(line.size()));
        const auto start = std::chrono::steady_clock::now();
        lexLine(c.scheme, line.constData(), std::size_t(line.size()), initialState(c.scheme), out.data());
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(ms, kLinearBoundMs) << c.name << " took " << ms << " ms";
    }
}

TEST(BadInput, LinesOfManyShortTokensCostLinearTime)
{
    // Each unit holds a token after which a careless lexer searches the rest of the line (for a
    // variable inside a string, a closing mark …); a line of many of them shows it as time growing
    // with the square of the length. 16 KiB keep the shorter line well above the clock's grain.
    struct Case {
        const char *name;
        SchemeId scheme;
        QByteArray unit;
    } cases[] = {
        {"batch strings", SchemeId::Bat, "x \"a\" "},
        {"batch strings after echo and a pipe", SchemeId::Bat, "echo \"a\" \"b\" | x \"a\" "},
        {"batch strings with a variable", SchemeId::Bat, "x \"%a%\" \"%\" "},
        {"batch delayed variables", SchemeId::Bat, "x !a "},
        {"VBScript strings", SchemeId::Vbs, "x \"a\" "},
        {"Pascal strings", SchemeId::Pas, "x 'a' "},
        {"SQL strings and names", SchemeId::Sql, "x 'a' [b] "},
        {"shell strings and variables", SchemeId::Unix, "x 'a' \"$b\" ${c} "},
        {"Tcl strings with variables", SchemeId::Tcl, "x \"$a\" ${b} "},
        {"Perl strings and variables", SchemeId::Perl, "x \"$a\" '${b}' "},
        {"PHP strings and variables", SchemeId::Php, "<?php x \"$a\" 'b' "},
        {"CSS addresses", SchemeId::Css, "a { b: url(c) } "},
        {"web PHP blocks", SchemeId::Web, "<?php $a ?> "},
        {"web attributes", SchemeId::Web, "<a b=\"c\"> "},
    };
    for (const Case &c : cases) {
        const int n = int(16 * 1024 / c.unit.size());
        const double growth = growthOfEightfoldLine(c.scheme, c.unit, n);
        EXPECT_LT(growth, 30.0) << c.name;
    }
}

TEST(BadInput, NulBytesAndBrokenUtf8AreOrdinaryBytes)
{
    static const char kNasty[] = "a\0b\"\0\"\xff\xfe\xc3(\xe2\x82 /*\0*/ <b\0>\x80 \xd0";
    const QByteArray nasty = bytesOf(kNasty) + "\n" + QByteArray(3, '\0') + "\n\xf0\x9f\x98";
    ASSERT_EQ(nasty.count('\0'), 7);
    for (SchemeId s : allSchemes()) {
        ColouredText doc(s, nasty);
        const QByteArray &codes = doc.codes();
        ASSERT_EQ(codes.size(), nasty.size()) << int(s);
        for (char code : codes) {
            const TokenCode c = TokenCode(code);
            ASSERT_LT(int(codeClass(c)), kTokenClassCount) << int(s);
            ASSERT_LT(int(codeRegion(c)), kRegionCount) << int(s);
        }
    }
    // Inside a string a NUL stays part of the string.
    ColouredText c(SchemeId::C, bytesOf("x = \"a\0b\";"));
    EXPECT_EQ(codeClass(TokenCode(c.codes()[6])), TokenClass::String);
}

TEST(BadInput, AnEmptyLineComesWithoutBuffers)
{
    // An empty line may be handed over as null text and null output (an empty vector's data); no
    // lexer may touch them. The sanitizer builds catch a memset or memcmp on the null pointer.
    ColouredText page(SchemeId::Web, "<script>\n\nvar a;\n</script>");
    const LineState inScript = page.endState(0);
    for (SchemeId s : allSchemes()) {
        const LineState start = s == SchemeId::Web ? inScript : initialState(s);
        const LineState end = lexLine(s, nullptr, 0, start, nullptr);
        EXPECT_NE(end, kUnknownState) << int(s);
        LineTokens empty;
        empty.lex(s, QByteArrayView(), start);
        EXPECT_EQ(empty.endState(), end) << int(s);
    }
    EXPECT_EQ(lexLine(SchemeId::Web, nullptr, 0, inScript, nullptr), inScript);
    EXPECT_EQ(tokenAt(page, page.lineStart(1)).region, Region::Script);
}

TEST(BadInput, NoLexerEverProducesTheUnknownState)
{
    const QByteArray text = "<?php /* \n<script>`${\n\"\n<!--\n<<<A\n'''\n=pod\n{\n(*\n";
    for (SchemeId s : allSchemes()) {
        ColouredText doc(s, text);
        for (int line = 0; line < doc.lineCount(); ++line)
            EXPECT_NE(doc.endState(line), kUnknownState) << int(s) << " line " << line;
    }
}
