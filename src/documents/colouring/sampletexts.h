// The sample text of each colouring scheme: a few lines of its language in which every token class
// of the scheme appears, shown read-only on the scheme's page of the preferences so that a class can
// be picked by putting the caret on it.
#pragma once

#include "documents/colouring/scheme.h"

#include <QByteArray>

namespace qm::documents::colouring {

// UTF-8 with LF line ends; empty for the schemes without a colour file (None, Web, Url).
QByteArray sampleText(SchemeId s);

} // namespace qm::documents::colouring
