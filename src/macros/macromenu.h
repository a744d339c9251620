// Which items of the macro menu are enabled, from the recorder's state, whether a macro is held and
// whether favourites exist; and the caption of the pause item. Core only.
#pragma once

#include "macros/macro.h"

namespace qm::macros {

struct MacroMenuState {
    bool startRecording = false; // N113
    bool pauseResume = false;    // N126
    bool stopRecording = false;  // N114
    bool run = false;            // N118
    bool addFavourite = false;   // N121
    bool load = false;           // N116
    bool save = false;           // N117
    bool manager = true;         // N51
    bool favourites = false;     // N120
    int pauseCaption = 0;        // language text of N126: pause, or resume while paused
};

MacroMenuState macroMenuState(RecorderState state, bool macroEmpty, bool hasFavourites);

} // namespace qm::macros
