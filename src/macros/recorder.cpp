/*
 * Keeps one macro and moves through the Stopped, Recording, Paused and Playing states, each public
 * call acting only from its starting states. record hands the target a sink that feeds add, and
 * the target keeps calling it until stopRecording. play runs a copy of the macro between
 * beginPlayback and endPlayback. m_target is the only editor pointer kept, and stop and
 * forgetTarget clear it.
 */
#include "macros/recorder.h"

namespace qm::macros {

MacroRecorder::MacroRecorder(QObject *parent) : QObject(parent) {}

MacroRecorder::~MacroRecorder()
{
    // The sink given to the target captures this, so recording is stopped before the recorder
    // goes.
    if (m_target)
        m_target->stopRecording();
}

void MacroRecorder::setState(RecorderState s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

bool MacroRecorder::record(MacroTarget &target)
{
    if (m_state != RecorderState::Stopped)
        return false;
    m_macro.clear();
    m_target = &target;
    target.startRecording([this](const MacroEvent &e) { add(e); });
    setState(RecorderState::Recording);
    emit macroChanged();
    return true;
}

void MacroRecorder::add(const MacroEvent &event)
{
    // Paused: the editor goes on reporting, and nothing is kept.
    if (m_state != RecorderState::Recording)
        return;
    const bool wasEmpty = m_macro.empty();
    m_macro.push_back(event);
    // macroChanged is emitted only when the macro stops being empty, since that is the change the
    // menu reads through isEmpty.
    if (wasEmpty)
        emit macroChanged();
}

bool MacroRecorder::pause()
{
    if (m_state != RecorderState::Recording)
        return false;
    setState(RecorderState::Paused);
    return true;
}

bool MacroRecorder::resume()
{
    if (m_state != RecorderState::Paused)
        return false;
    setState(RecorderState::Recording);
    return true;
}

bool MacroRecorder::stop()
{
    if (m_state != RecorderState::Recording && m_state != RecorderState::Paused)
        return false;
    if (m_target)
        m_target->stopRecording();
    m_target = nullptr;
    setState(RecorderState::Stopped);
    return true;
}

bool MacroRecorder::play(MacroTarget &target)
{
    if (m_state != RecorderState::Stopped)
        return false;
    setState(RecorderState::Playing);
    // A copy: an event may lead to a new macro being set.
    const Macro events = m_macro;
    struct Ending {
        MacroRecorder *r;
        MacroTarget &t;
        ~Ending()
        {
            t.endPlayback();
            // The state goes back to Stopped only if it is still Playing; endPlayback runs even
            // when a play call throws.
            if (r->m_state == RecorderState::Playing)
                r->setState(RecorderState::Stopped);
        }
    };
    target.beginPlayback();
    const Ending ending{this, target};
    for (const MacroEvent &e : events)
        for (int n = 0; n < e.repeat; ++n)
            target.play(e);
    return true;
}

void MacroRecorder::setMacro(Macro macro)
{
    stop();
    m_macro = std::move(macro);
    emit macroChanged();
}

void MacroRecorder::forgetTarget(const MacroTarget *target)
{
    if (target && m_target == target)
        m_target = nullptr;
}

} // namespace qm::macros
