// The shortcut files ("shortcuts.ini" and "shortcutsdef.ini"): section "shortcuts", one line
// command name = shortcut code in decimal per command.
#pragma once

#include "prefs/shortcutcode.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qm::prefs {

struct ShortcutEntry {
    QString name;
    ShortcutCode code = 0;
};

struct ShortcutFile {
    QList<ShortcutEntry> entries; // in file order
    QStringList badLines;         // "name=value" lines whose value is not a shortcut code; skipped
    bool found = false;           // false when the file could not be read
};

ShortcutFile readShortcutFile(const QString &path);
// The same from the file's text (found is true).
ShortcutFile parseShortcutText(const QString &text);

// Context-menu twins: after shortcuts are loaded or saved each target takes its source's shortcut.
struct ShortcutMirror {
    QString source;
    QString target;
};
QList<ShortcutMirror> shortcutMirrors();

} // namespace qm::prefs
