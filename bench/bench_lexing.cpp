// Colouring speed on one generated 20 MB web page (HTML with scripts, style sheets, PHP blocks,
// comments, tables, forms and Cyrillic text), side by side with QScintilla's own HTML lexer:
//   (a) the built-in HTML lexer colouring the whole document,
//   (b) our scheme lexer ("web") colouring the whole document,
//   (c) typing one character in the middle and re-colouring the screenful after it.
// Prints "lexing ratio ours/builtin: X" (target: at most 1.0) and the keystroke's re-colouring time
// (target: < 5 ms); the exit code is non-zero when a target is missed. The editor's own insertion is
// timed apart: QScintilla's accessibility hook counts the characters before every change, which costs
// tens of milliseconds in the middle of 20 MB whatever the lexer.
#include "ui/schemelexer.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;

constexpr std::size_t kDocumentBytes = 20u * 1024 * 1024;
constexpr int kScreenLines = 60;

const QByteArray &document()
{
    static const QByteArray doc = [] {
        QByteArray d;
        d.reserve(qsizetype(kDocumentBytes + 4096));
        d += "<!DOCTYPE html>\n<html lang=\"ru\">\n<head><meta charset=\"utf-8\"><title>Тест</title></head>\n<body>\n";
        for (int i = 0; std::size_t(d.size()) < kDocumentBytes; ++i) {
            const QByteArray n = QByteArray::number(i);
            d += "<div class=\"row\" id=\"r" + n + "\">\n"
                 "  <!-- Раздел " + n + ": комментарий -->\n"
                 "  <h2>Заголовок " + n + " &mdash; Привет, мир</h2>\n"
                 "  <p>Съешь же ещё этих мягких французских булок, да выпей чаю. Line " + n +
                 ". See http://example.com/page" + n + "</p>\n"
                 "  <table border=\"1\" cellpadding=\"2\"><tr><th>Имя</th><th>Значение</th></tr>\n"
                 "    <tr><td>" + n + "</td><td><b>жирный</b> &amp; <i>курсив</i></td></tr></table>\n"
                 "  <form action=\"/submit.php\" method=\"post\">\n"
                 "    <input type=\"text\" name=\"q" + n + "\" value=\"поиск\">\n"
                 "    <select name=\"s\"><option value=\"1\" selected>Один</option><option value=\"2\">Два</option></select>\n"
                 "    <textarea rows=\"3\" cols=\"40\">текст</textarea>\n"
                 "    <input type=\"submit\" value=\"Отправить\">\n"
                 "  </form>\n"
                 "  <script type=\"text/javascript\">\n"
                 "    function f" + n + "(a, b) { // сумма\n"
                 "      var s = \"строка \" + a; /* block */\n"
                 "      if (a > b && b < 10) { return s.replace(/\\d+/g, ''); }\n"
                 "      return `t ${a}`;\n"
                 "    }\n"
                 "  </script>\n"
                 "  <style>\n"
                 "    .row" + n + " > p:hover { color: #c00; margin: 0 auto; font-family: \"Arial\", sans-serif; }\n"
                 "  </style>\n"
                 "  <?php\n"
                 "    $items = array(1, 2, 3); // массив\n"
                 "    foreach ($items as $k => $v) { echo \"<li>$k: $v</li>\"; }\n"
                 "  ?>\n"
                 "</div>\n";
        }
        d += "</body>\n</html>\n";
        return d;
    }();
    return doc;
}

// An editor over the document with the given lexer.
std::unique_ptr<QsciScintilla> makeEditor(QsciLexer *lexer)
{
    auto ed = std::make_unique<QsciScintilla>();
    ed->setUtf8(true);
    lexer->setParent(ed.get());
    ed->setLexer(lexer);
    ed->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0ul, document().constData());
    return ed;
}

void colourise(QsciScintilla &ed, unsigned long from = 0, long to = -1)
{
    ed.SendScintilla(QsciScintillaBase::SCI_COLOURISE, from, to);
}

double g_builtinMs = 0;
double g_oursMs = 0;
struct Keystroke {
    double insertMs = 0;   // the editor taking the character
    double recolourMs = 0; // the lexer bringing the screen up to date
};
Keystroke g_ours, g_builtin;

void BM_BuiltinHtmlLexer(benchmark::State &state)
{
    auto ed = makeEditor(new QsciLexerHTML);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        colourise(*ed);
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    g_builtinMs = total / double(state.iterations());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * document().size());
}

void BM_SchemeLexerWeb(benchmark::State &state)
{
    auto *lexer = new qm::ui::SchemeLexer;
    lexer->setScheme(QStringLiteral("web"));
    auto ed = makeEditor(lexer);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Forget what is known, so that every round colours the whole text from scratch.
        lexer->setScheme(QString());
        lexer->setScheme(QStringLiteral("web"));
        state.ResumeTiming();
        const auto t0 = Clock::now();
        colourise(*ed);
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    g_oursMs = total / double(state.iterations());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * document().size());
}

// One keystroke in the middle: insert a character, colour from it to the end of the screen. Only the
// colouring is the benchmark's time; the insertion is timed apart.
Keystroke typeInTheMiddle(benchmark::State &state, QsciScintilla &ed)
{
    const long middleLine = ed.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 2;
    const unsigned long pos =
        ed.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(middleLine)) + 4;
    const long screenEnd =
        ed.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(middleLine + kScreenLines));
    Keystroke k;
    for (auto _ : state) {
        state.PauseTiming();
        auto t0 = Clock::now();
        ed.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, pos, "x");
        k.insertMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        state.ResumeTiming();
        t0 = Clock::now();
        colourise(ed, pos, screenEnd);
        k.recolourMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        state.PauseTiming();
        ed.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, pos, 1l);
        colourise(ed, pos, screenEnd);
        state.ResumeTiming();
    }
    k.insertMs /= double(state.iterations());
    k.recolourMs /= double(state.iterations());
    return k;
}

void BM_SchemeLexerKeystroke(benchmark::State &state)
{
    auto *lexer = new qm::ui::SchemeLexer;
    lexer->setScheme(QStringLiteral("web"));
    auto ed = makeEditor(lexer);
    colourise(*ed);
    g_ours = typeInTheMiddle(state, *ed);
}

void BM_BuiltinHtmlLexerKeystroke(benchmark::State &state)
{
    auto ed = makeEditor(new QsciLexerHTML);
    colourise(*ed);
    g_builtin = typeInTheMiddle(state, *ed);
}
} // namespace

BENCHMARK(BM_BuiltinHtmlLexer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SchemeLexerWeb)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SchemeLexerKeystroke)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_BuiltinHtmlLexerKeystroke)->Unit(benchmark::kMicrosecond)->Iterations(50);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("document: %.1f MB\n", double(document().size()) / (1024.0 * 1024.0));
    std::printf("whole document, built-in HTML lexer: %.1f ms; ours (web): %.1f ms\n", g_builtinMs, g_oursMs);
    int failures = 0;
    if (g_builtinMs > 0 && g_oursMs > 0) {
        const double ratio = g_oursMs / g_builtinMs;
        std::printf("lexing ratio ours/builtin: %.3f (target: at most 1.0)\n", ratio);
        failures += ratio > 1.0;
    }
    if (g_ours.recolourMs > 0) {
        std::printf("typing one character in the middle, re-colouring: %.3f ms (target: < 5 ms; built-in lexer: "
                    "%.3f ms)\n",
                    g_ours.recolourMs, g_builtin.recolourMs);
        std::printf("the editor's own insertion of that character: %.1f ms (with the built-in lexer: %.1f ms)\n",
                    g_ours.insertMs, g_builtin.insertMs);
        failures += g_ours.recolourMs >= 5.0;
    }
    return failures == 0 ? 0 : 1;
}
