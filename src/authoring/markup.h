// What the tag dialogs' builders share: the result with its optional message, the path resolver
// that stands for the file field's relative-path logic, and the attribute writers. Core only.
#pragma once

#include "authoring/insertion.h"

#include <QString>
#include <functional>

namespace qm::authoring {

// A builder's outcome: the markup to insert, or the language text to show instead (nothing is
// inserted then, and the dialog stays open).
struct BuildResult {
    Insertion insertion;
    int message = 0;

    bool ok() const { return message == 0; }
};

// Turns a file field's text into the path written into the markup; in the dialogs this is ShowNCalc,
// which may ask the relative-path question. An empty resolver only drops a leading "file://".
using PathResolver = std::function<QString(const QString &fieldText)>;
QString resolvePath(const PathResolver &resolver, const QString &fieldText);

// " name=value" when value is not empty.
QString bareAttr(const char *name, const QString &value);
// " name=\"value\"" when value is not empty.
QString quotedAttr(const char *name, const QString &value);
// " name=" + the colour field's value when its text is not empty.
QString colorAttr(const char *name, const QString &colorText);
// " name" when set.
QString flagAttr(const char *name, bool set);

// The longest text a table or row builder makes; a larger request fails like a number that does not
// fit, rather than building gigabytes for the editor.
inline constexpr qsizetype kMaxGeneratedText = qsizetype(16) << 20;

} // namespace qm::authoring
