#include "macros/macromenu.h"

#include "prefs/langtexts.h"

namespace qm::macros {

MacroMenuState macroMenuState(RecorderState state, bool macroEmpty, bool hasFavourites)
{
    const bool recording = state == RecorderState::Recording || state == RecorderState::Paused;
    // Loading, saving and the favourites stay away while something writes or reads the macro.
    const bool settled = state != RecorderState::Recording && state != RecorderState::Playing;
    MacroMenuState m;
    m.startRecording = state == RecorderState::Stopped;
    m.pauseResume = recording;
    // Also with nothing recorded yet: otherwise a recording begun by mistake could only be ended by
    // recording something.
    m.stopRecording = recording;
    m.run = !macroEmpty && state == RecorderState::Stopped;
    m.addFavourite = !macroEmpty && settled;
    m.load = settled;
    m.save = !macroEmpty && settled;
    m.manager = true;
    m.favourites = hasFavourites && settled;
    m.pauseCaption = state == RecorderState::Paused ? txt::ResumeRecording : txt::PauseRecording;
    return m;
}

} // namespace qm::macros
