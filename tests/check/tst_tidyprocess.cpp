// Tidy in the helper program: a panic of libtidy ends only the helper, cancel kills it, every other
// way a helper can end is reported for what it is, and the frames between editor and helper come
// through whole or not at all. (That a helper run gives what a run in this process gives is part
// of the case tests in tst_tidycheck.cpp.)
#include "bench/samplepage.h"
#include "check/tidycheck.h"
#include "check/tidyprocess.h"
#include "check/tidyprotocol.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

using namespace qm;
using namespace qm::check;

namespace {

// Starts the request, waits up to 60 seconds and returns whatever result the helper holds; a
// timeout fails the test but the result is still returned, so the later checks also report.
TidyProcess::Result runHelper(TidyProcess &p, const TidyRequest &request)
{
    p.start(request);
    EXPECT_TRUE(p.waitForFinished(60000));
    return p.result();
}

// A scratch folder for the pages and stand-in outputs of one test.
struct Scratch {
    // The folder and everything in it are removed when the Scratch goes away, so each test's pages
    // and outputs stay apart.
    QTemporaryDir dir;
    // Only builds a path inside the folder; the file does not have to exist, which the "no such
    // program" case relies on.
    QString file(const QString &name) const { return dir.filePath(name); }
    // Writes the bytes and returns the full path; a failed open or short write fails the test, but
    // the path is still returned.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return f.fileName();
    }
};

// Signal 0 sends nothing and only asks whether the pid can be reached; any error other than ESRCH,
// such as EPERM, still counts as a live process.
bool processExists(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

// Gives each Failure a name so that EXPECT_STREQ prints a readable value on a mismatch; a value
// outside the listed cases gives "?".
const char *failureName(TidyProcess::Failure f)
{
    switch (f) {
    case TidyProcess::Failure::None: return "None";
    case TidyProcess::Failure::NotStarted: return "NotStarted";
    case TidyProcess::Failure::Stopped: return "Stopped";
    case TidyProcess::Failure::BadResult: return "BadResult";
    case TidyProcess::Failure::Cancelled: return "Cancelled";
    }
    return "?";
}

// Compares field by field with EXPECT, so every field that differs is reported, not just the
// first.
void expectSameOutcome(const TidyOutcome &a, const TidyOutcome &b)
{
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.output, b.output);
    EXPECT_EQ(a.diagnostics, b.diagnostics);
    EXPECT_EQ(a.newlyUnusable, b.newlyUnusable);
}

} // namespace

// libtidy calls exit() when its tree breaks: XML input written in one of these 8-bit encodings, on a
// page that starts a declaration and stops. In this process that would end the editor.
TEST(TidyProcess, APanicOfTidyEndsOnlyTheHelper)
{
    Scratch dir;
    // Two pages times five encodings makes ten helper runs; each run writes p.html again.
    for (const char *page : {"<!D", "<!DOCTYPE html"}) {
        for (const char *encoding : {"latin1", "latin0", "mac", "win1252", "ibm858"}) {
            SCOPED_TRACE(std::string(page) + " as " + encoding);
            TidyFormValues values;
            values.inputXml = true;
            values.outputEncoding = QString::fromLatin1(encoding);
            // Builds the settings from the form values and then adds the encoding plan for the
            // chosen output encoding, so the helper gets XML input in that 8-bit encoding.
            const auto settings = withEncodings(tidySettings(values).settings, encodingPlan(values.outputEncoding, {}));
            // A fresh helper for each run, so no run sees what an earlier one left behind.
            TidyProcess helper;
            const TidyProcess::Result r = runHelper(helper, TidyRequest::make(dir.write(QStringLiteral("p.html"), page), settings, {}));
            // The helper ended on its own, which counts as Stopped and not as BadResult, even
            // though it wrote no result frame.
            EXPECT_STREQ(failureName(r.failure), "Stopped");
            // The detail holds the helper's own error text and then a line with its exit code.
            EXPECT_TRUE(r.detail.contains(QLatin1String("Panic"))) << r.detail.toStdString();
            EXPECT_TRUE(r.detail.contains(QLatin1String("quillmere-tidy: exit code"))) << r.detail.toStdString();
        }
    }
}

TEST(TidyProcess, CancelKillsTheHelperAtWork)
{
    Scratch dir;
    // A page that keeps Tidy busy for seconds.
    const QString input = dir.write(QStringLiteral("big.html"), bench::samplePage(30 * 1024 * 1024));
    TidyProcess helper;
    helper.start(TidyRequest::make(input, tidySettings({}).settings, {}));
    // A pid above zero shows that the process started; it is checked again after the cancel.
    const qint64 pid = helper.processId();
    ASSERT_GT(pid, 0);
    // A false return means the helper was still running after 200 ms, so the cancel below reaches
    // it while it is at work.
    ASSERT_FALSE(helper.waitForFinished(200)); // the request goes out; Tidy is at work
    ASSERT_TRUE(processExists(pid));
    // The clock runs from the cancel to the end, so the 5 second limit measures only the kill.
    QElapsedTimer clock;
    clock.start();
    helper.cancel();
    // The wait allows 10 seconds so a slow kill fails on the time check below and not here.
    ASSERT_TRUE(helper.waitForFinished(10000));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_STREQ(failureName(helper.result().failure), "Cancelled");
    // Once the wait has returned, the pid must be gone; kill(pid, 0) would still reach a zombie,
    // so a process that was killed but never collected would fail this check.
    EXPECT_FALSE(processExists(pid));
    helper.cancel(); // finished: nothing more happens
    // A second cancel leaves the earlier result in place.
    EXPECT_STREQ(failureName(helper.result().failure), "Cancelled");
}

TEST(TidyProcess, AHelperThatEndsBadlyIsReportedForWhatItIs)
{
    Scratch dir;
    TidyOutcome good;
    good.status = 1;
    good.output = "<p>x</p>\n";
    good.diagnostics = QStringLiteral("line 1 column 1 - Warning: нет <!DOCTYPE>\n");
    // The same frame gives the whole file and the cut one, which lacks only its last 3 bytes.
    const QByteArray frame = encodeTidyOutcome(good);
    // The Cyrillic text in the diagnostics tests that the UTF-8 comes through the frame and the
    // process pipe unchanged.
    const QString whole = dir.write(QStringLiteral("whole"), frame);
    const QString cut = dir.write(QStringLiteral("cut"), frame.left(frame.size() - 3));
    // Each case runs /bin/sh -c with its script as the helper program, so each way of ending can
    // be produced directly.
    const QString sh = QStringLiteral("/bin/sh");
    struct Case {
        const char *name;
        QString program;
        QString script; // for sh -c
        TidyProcess::Failure failure;
        const char *detail; // a part of the detail
    };
    // Most scripts first read all of stdin, so the request is consumed before they answer. Case by
    // case: a valid frame on stdout with exit 0 gives None. A signal gives Stopped. A nonzero exit
    // gives Stopped even after a whole frame. An empty or cut stdout gives BadResult. The request
    // echoed back is not an outcome frame, so it gives BadResult, and the stderr text "odd" still
    // shows in the detail. In the error-exit case, the trailing space and the blank line of stderr
    // are expected to be gone from the detail. A program that cannot be started gives NotStarted,
    // with a detail naming the path.
    const Case cases[] = {
        {.name = "a whole result", .program = sh, .script = QStringLiteral("cat >/dev/null; cat %1").arg(whole),
         .failure = TidyProcess::Failure::None, .detail = ""},
        {.name = "killed by a signal", .program = sh, .script = QStringLiteral("cat >/dev/null; kill -SEGV $$"),
         .failure = TidyProcess::Failure::Stopped, .detail = "sh: signal 11"},
        {.name = "exits with an error", .program = sh,
         .script = QStringLiteral("cat >/dev/null; printf 'Fatal error: \\n\\nPanic - it broke\\n' >&2; exit 2"),
         .failure = TidyProcess::Failure::Stopped, .detail = "Fatal error:\nPanic - it broke\nsh: exit code 2"},
        {.name = "a whole result, then an error", .program = sh, .script = QStringLiteral("cat >/dev/null; cat %1; exit 1").arg(whole),
         .failure = TidyProcess::Failure::Stopped, .detail = "sh: exit code 1"},
        {.name = "says nothing", .program = sh, .script = QStringLiteral("cat >/dev/null"),
         .failure = TidyProcess::Failure::BadResult, .detail = ""},
        {.name = "a cut result", .program = sh, .script = QStringLiteral("cat >/dev/null; cat %1").arg(cut),
         .failure = TidyProcess::Failure::BadResult, .detail = ""},
        {.name = "the request back", .program = sh, .script = QStringLiteral("cat; echo odd >&2"),
         .failure = TidyProcess::Failure::BadResult, .detail = "odd"},
        {.name = "no such program", .program = dir.file(QStringLiteral("none/quillmere-tidy")), .script = {},
         .failure = TidyProcess::Failure::NotStarted, .detail = "none/quillmere-tidy"},
        {.name = "no program found", .program = QString(), .script = {},
         .failure = TidyProcess::Failure::NotStarted, .detail = "quillmere-tidy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With an empty script the program is run with no arguments at all, not with an empty -c.
        TidyProcess p(c.program, c.script.isEmpty() ? QStringList() : QStringList{QStringLiteral("-c"), c.script});
        bool signalled = false;
        // Counts the finished signal, which has to come exactly once per run; a second emission
        // fails on the spot.
        QObject::connect(&p, &TidyProcess::finished, [&] {
            EXPECT_FALSE(signalled) << "finished twice";
            signalled = true;
        });
        // The request names page.html, which none of the scripts open, so the input file never has
        // to exist.
        const TidyProcess::Result r = runHelper(p, TidyRequest::make(QStringLiteral("page.html"), {}, {}));
        EXPECT_TRUE(signalled);
        EXPECT_STREQ(failureName(r.failure), failureName(c.failure));
        // An empty expected detail is contained in any string, so those cases do not check the
        // detail.
        EXPECT_TRUE(r.detail.contains(QString::fromUtf8(c.detail))) << r.detail.toStdString();
        // Only a run that succeeded has an outcome worth comparing with the frame it was sent.
        if (c.failure == TidyProcess::Failure::None)
            expectSameOutcome(r.outcome, good);
    }
}

TEST(TidyProtocol, FramesComeThroughWholeOrNotAtAll)
{
    TidyOutcome outcome;
    outcome.status = 2;
    // The explicit length of 12 keeps the embedded NUL and the bytes after it; the 0xff byte and
    // the CRLF show that the output travels as raw bytes.
    outcome.output = QByteArray("<p>\xff\0x</p>\r\n", 12);
    outcome.diagnostics = QStringLiteral("line 5 column 1 - Error: <foo> не распознан!\nThis document has errors!\n");
    // Two entries are enough to check that the list keeps its order and its size.
    outcome.newlyUnusable = {3, 82};
    const QByteArray outcomeFrame = encodeTidyOutcome(outcome);
    const auto back = decodeTidyOutcome(outcomeFrame);
    ASSERT_TRUE(back.has_value());
    expectSameOutcome(*back, outcome);

    // Every one of the kTidyTextLines texts is "%s", except index 47, which is changed, and index
    // 48, which is marked unusable; the decoded request must carry both back.
    QStringList lines(kTidyTextLines, QStringLiteral("%s"));
    lines[47] = QStringLiteral("нет </%s>");
    TidyMessageTexts texts(lines);
    texts.markUnusable(48);
    const TidyRequest request = TidyRequest::make(
        QStringLiteral("/w/сайт/~index.html"),
        {{"wrap", TidySetting::Kind::Int, "0"}, {"indent", TidySetting::Kind::Bool, "yes"},
         {"alt-text", TidySetting::Kind::Text, "фото"}},
        texts);
    const QByteArray requestFrame = encodeTidyRequest(request);
    const auto req = decodeTidyRequest(requestFrame);
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->inputFile, request.inputFile);
    EXPECT_EQ(req->settings, request.settings);
    // The message texts are rebuilt from the decoded request; the test expects the text stored at
    // index 47 to be found under MISSING_ENDTAG_FOR.
    const TidyMessageTexts rebuilt = req->messageTexts();
    EXPECT_EQ(rebuilt.unusableLines(), texts.unusableLines());
    EXPECT_TRUE(rebuilt.unusableLines().contains(48));
    ASSERT_TRUE(rebuilt.format("MISSING_ENDTAG_FOR"));
    EXPECT_EQ(*rebuilt.format("MISSING_ENDTAG_FOR"), QStringLiteral("нет </%s>"));

    // Cut anywhere, lengthened, or the other kind of frame: refused.
    for (qsizetype n = 0; n < outcomeFrame.size(); ++n)
        EXPECT_FALSE(decodeTidyOutcome(outcomeFrame.left(n)).has_value()) << "outcome cut at " << n;
    // Every proper prefix is tried, from the empty frame up to one byte short, for the request
    // frame just as for the outcome frame above.
    for (qsizetype n = 0; n < requestFrame.size(); ++n)
        EXPECT_FALSE(decodeTidyRequest(requestFrame.left(n)).has_value()) << "request cut at " << n;
    // One extra byte after a whole frame is refused as well, so a decoder may not ignore trailing
    // data.
    EXPECT_FALSE(decodeTidyOutcome(outcomeFrame + '\0').has_value());
    // Each decoder refuses the other kind of frame, even though that frame is whole.
    EXPECT_FALSE(decodeTidyRequest(outcomeFrame).has_value());
    EXPECT_FALSE(decodeTidyOutcome(requestFrame).has_value());

    // A count the frame cannot hold is refused before anything is set aside for it.
    QByteArray huge = encodeTidyOutcome({});
    // Replaces the last four bytes of an outcome frame with no content by the four bytes shown,
    // which keeps the frame's length the same.
    huge.chop(4);
    huge += QByteArray("\xff\xff\xff\xf0", 4);
    EXPECT_FALSE(decodeTidyOutcome(huge).has_value());
    QByteArray badKind = encodeTidyRequest({QStringLiteral("a"), {{"wrap", TidySetting::Kind::Int, "0"}}, {}, {}});
    // The test takes the byte right after the four characters of "wrap" to be the setting's kind;
    // 7 is not a kind the decoder takes.
    const qsizetype kind = badKind.indexOf("wrap") + 4;
    badKind[kind] = char(7);
    EXPECT_FALSE(decodeTidyRequest(badKind).has_value());
}
