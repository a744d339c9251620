// The recorder's states over an editor stand-in: what is kept while recording and paused, what a
// playback sends and in which undo step, and which macro menu items each state enables.
#include "macros/editorcommand.h"
#include "macros/macromenu.h"
#include "macros/recorder.h"
#include "prefs/langtexts.h"

#include <gtest/gtest.h>

using namespace qm::macros;
using State = RecorderState;

namespace {

// Records what the recorder asks of an editor; type() stands for a command done in it.
struct FakeTarget : MacroTarget {
    // Set by startRecording and cleared by stopRecording; type() reports an event only while it is
    // set, so the tests see whether the recorder is still listening.
    EventSink sink;
    // The start, stop, begin and end calls in the order they came.
    std::vector<std::string> calls;
    // Events handed to play(), in order.
    Macro played;

    void startRecording(EventSink s) override
    {
        sink = std::move(s);
        calls.push_back("start");
    }
    void stopRecording() override
    {
        sink = nullptr;
        calls.push_back("stop");
    }
    void beginPlayback() override { calls.push_back("begin"); }
    void play(const MacroEvent &e) override { played.push_back(e); }
    void endPlayback() override { calls.push_back("end"); }

    void type(const char *text)
    {
        if (sink)
            sink(MacroEvent::typed(QString::fromUtf8(text)));
    }
};

std::string texts(const Macro &m)
{
    // Joins texts with "/" so that count and order both show, e.g. "x/x/x/yz/".
    std::string s;
    for (const MacroEvent &e : m)
        s += e.text.toStdString() + "/";
    return s;
}

} // namespace

TEST(MacroRecorder, RecordsOnlyWhileRecordingAndNotWhilePaused)
{
    FakeTarget editor;
    MacroRecorder r;
    std::vector<State> states;
    QObject::connect(&r, &MacroRecorder::stateChanged, [&](State s) { states.push_back(s); });

    // "before" and "after" fall outside the recording and "paused" inside the pause, so only "a"
    // and "b" are kept. The editor sees one start and one stop: pausing leaves its sink in place
    // and the recorder drops what arrives.
    editor.type("before");
    ASSERT_TRUE(r.record(editor));
    editor.type("a");
    ASSERT_TRUE(r.pause());
    editor.type("paused");
    ASSERT_TRUE(r.resume());
    editor.type("b");
    ASSERT_TRUE(r.stop());
    editor.type("after");

    EXPECT_EQ(texts(r.macro()), "a/b/");
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(states, (std::vector<State>{State::Recording, State::Paused, State::Recording, State::Stopped}));
    // After stop the recorder no longer names a recording target.
    EXPECT_EQ(r.recordingTarget(), nullptr);
}

TEST(MacroRecorder, ANewRecordingDiscardsTheMacroAndStoppingEmptyLeavesItEmpty)
{
    FakeTarget editor;
    MacroRecorder r;
    r.setMacro({MacroEvent::typed(QStringLiteral("old"))});
    // Starting a recording clears the macro set before, and stopping with nothing recorded leaves
    // it empty instead of bringing the old one back.
    ASSERT_TRUE(r.record(editor));
    EXPECT_TRUE(r.isEmpty());
    ASSERT_TRUE(r.stop());
    EXPECT_TRUE(r.isEmpty());
}

TEST(MacroRecorder, StepsFromTheWrongStateChangeNothing)
{
    FakeTarget editor, other; // outlive the recorder, which stops the recording it holds when it goes
    MacroRecorder r;
    // From Stopped, pause, resume and stop are refused; while recording, a second record, resume
    // and play are; while paused, pause and play are. None of these steps may reach the other
    // editor.
    EXPECT_FALSE(r.pause());
    EXPECT_FALSE(r.resume());
    EXPECT_FALSE(r.stop());
    ASSERT_TRUE(r.record(editor));
    EXPECT_FALSE(r.record(other)) << "one recording at a time";
    EXPECT_FALSE(r.resume());
    EXPECT_FALSE(r.play(other));
    ASSERT_TRUE(r.pause());
    EXPECT_FALSE(r.pause());
    EXPECT_FALSE(r.play(other));
    EXPECT_EQ(r.state(), State::Paused);
    EXPECT_TRUE(other.calls.empty());
}

TEST(MacroRecorder, PlayingSendsEachEventItsRepeatCountInOneUndoStep)
{
    MacroRecorder r;
    MacroEvent x = MacroEvent::typed(QStringLiteral("x"));
    x.repeat = 3;
    MacroEvent none = MacroEvent::plain(number(EditorCommand::LineBreak));
    none.repeat = 0;
    r.setMacro({x, none, MacroEvent::typed(QStringLiteral("yz"))});
    FakeTarget editor;
    std::vector<State> states;
    QObject::connect(&r, &MacroRecorder::stateChanged, [&](State s) { states.push_back(s); });
    // Repeat 3 sends "x" three times and repeat 0 sends LineBreak not at all. begin and end
    // enclose all the events once, making one undo step.
    ASSERT_TRUE(r.play(editor));
    EXPECT_EQ(texts(editor.played), "x/x/x/yz/");
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(states, (std::vector<State>{State::Playing, State::Stopped}));
}

TEST(MacroRecorder, LoadingWhilePausedStopsTheRecording)
{
    FakeTarget editor;
    MacroRecorder r;
    ASSERT_TRUE(r.record(editor));
    ASSERT_TRUE(r.pause());
    // Loading a macro while paused ends the recording, so the editor is told to stop and "late" no
    // longer reaches the recorder.
    r.setMacro({MacroEvent::typed(QStringLiteral("loaded"))});
    EXPECT_EQ(r.state(), State::Stopped);
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"start", "stop"}));
    editor.type("late");
    EXPECT_EQ(texts(r.macro()), "loaded/");
}

TEST(MacroRecorder, AForgottenEditorIsNotCalledAgain)
{
    auto r = std::make_unique<MacroRecorder>();
    FakeTarget editor;
    ASSERT_TRUE(r->record(editor));
    editor.type("a");
    // Once forgotten, the editor gets no stopRecording, neither from stop() nor when reset()
    // destroys the recorder, so only "start" is listed.
    r->forgetTarget(&editor);
    ASSERT_TRUE(r->stop());
    r.reset();
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"start"}));
}

TEST(MacroMenu, EnablingFollowsTheStateTheMacroAndTheFavourites)
{
    struct Row {
        State state;
        bool empty;
        bool favourites;
        MacroMenuState expected;
    };
    using M = MacroMenuState;
    const int pause = qm::txt::PauseRecording, resume = qm::txt::ResumeRecording;
    // Every row expects manager enabled. Stopped enables start and load, and with a macro and
    // favourites also run, save, add and the favourites. Recording allows only pause and stop,
    // empty or not. Paused also allows load, plus save and the favourites when there is a macro,
    // and its caption becomes resume. Playing enables nothing else.
    const Row rows[] = {
        {State::Stopped, true, false, M{.startRecording = true, .load = true, .pauseCaption = pause}},
        {State::Stopped, false, true,
         M{.startRecording = true, .run = true, .addFavourite = true, .load = true, .save = true, .favourites = true, .pauseCaption = pause}},
        // A recording can be stopped before anything is recorded.
        {State::Recording, true, true, M{.pauseResume = true, .stopRecording = true, .pauseCaption = pause}},
        {State::Recording, false, true, M{.pauseResume = true, .stopRecording = true, .pauseCaption = pause}},
        {State::Paused, false, true,
         M{.pauseResume = true, .stopRecording = true, .addFavourite = true, .load = true, .save = true, .favourites = true,
           .pauseCaption = resume}},
        {State::Paused, true, false, M{.pauseResume = true, .stopRecording = true, .load = true, .pauseCaption = resume}},
        {State::Playing, false, true, M{.pauseCaption = pause}},
    };
    for (const Row &row : rows) {
        const MacroMenuState m = macroMenuState(row.state, row.empty, row.favourites);
        const MacroMenuState &e = row.expected;
        // Names the failing row by its state number and flags.
        const std::string at = "state " + std::to_string(int(row.state)) + (row.empty ? " empty" : " macro")
                               + (row.favourites ? " favourites" : "");
        EXPECT_EQ(m.startRecording, e.startRecording) << at;
        EXPECT_EQ(m.pauseResume, e.pauseResume) << at;
        EXPECT_EQ(m.stopRecording, e.stopRecording) << at;
        EXPECT_EQ(m.run, e.run) << at;
        EXPECT_EQ(m.addFavourite, e.addFavourite) << at;
        EXPECT_EQ(m.load, e.load) << at;
        EXPECT_EQ(m.save, e.save) << at;
        EXPECT_TRUE(m.manager) << at;
        EXPECT_EQ(m.favourites, e.favourites) << at;
        EXPECT_EQ(m.pauseCaption, e.pauseCaption) << at;
    }
}
