// The macro recorder: one macro in memory, recorded in one editor, paused and resumed, played back into
// an editor as one undo step. It reaches editors only through MacroTarget. Core only (Qt Core).
#pragma once

#include "macros/macro.h"

#include <QObject>
#include <functional>

namespace qm::macros {

// An editor as the recorder sees it.
class MacroTarget {
public:
    using EventSink = std::function<void(const MacroEvent &)>;
    virtual ~MacroTarget() = default;
    // Until stopRecording, every command the editor carries out is handed to sink as it is done.
    virtual void startRecording(EventSink sink) = 0;
    virtual void stopRecording() = 0;
    // Playback: beginPlayback opens one undo step, play carries out one event once, endPlayback closes
    // the step.
    virtual void beginPlayback() = 0;
    virtual void play(const MacroEvent &event) = 0;
    virtual void endPlayback() = 0;
};

class MacroRecorder : public QObject {
    Q_OBJECT
public:
    explicit MacroRecorder(QObject *parent = nullptr);
    ~MacroRecorder() override;

    RecorderState state() const { return m_state; }
    const Macro &macro() const { return m_macro; }
    bool isEmpty() const { return m_macro.empty(); }
    // The editor being recorded (nullptr when none, or when it has gone).
    MacroTarget *recordingTarget() const { return m_target; }

    // Each returns false, changing nothing, in a state it does not start from.
    bool record(MacroTarget &target); // stopped -> recording, into an empty macro
    bool pause();                     // recording -> paused: commands are not recorded
    bool resume();                    // paused -> recording
    bool stop();                      // recording or paused -> stopped
    // stopped -> playing -> stopped: each event as many times as its repeat count.
    bool play(MacroTarget &target);
    // A loaded macro replaces the one held; a recording (paused) is stopped first.
    void setMacro(Macro macro);
    // The target is going away: nothing is sent to it any more.
    void forgetTarget(const MacroTarget *target);

signals:
    void stateChanged(qm::macros::RecorderState state);
    void macroChanged();

private:
    void setState(RecorderState s);
    void add(const MacroEvent &event);

    RecorderState m_state = RecorderState::Stopped;
    Macro m_macro;
    MacroTarget *m_target = nullptr;
};

} // namespace qm::macros
