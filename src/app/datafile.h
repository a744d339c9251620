// Reading and writing the program's own data files (settings, language files, lists). They are UTF-8;
// a file that is not valid UTF-8 is an older one written in an 8-bit code page and is read in that
// page. Writes replace a file atomically, so a failed write leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qm::app {

// Decodes data-file bytes: a UTF-8 byte-order mark or valid UTF-8 gives UTF-8, else fallbackCodePage.
QString decodeDataText(const QByteArray &bytes, int fallbackCodePage);

// The file's text, or nullopt when it cannot be read (missing, unreadable, a folder).
std::optional<QString> readDataText(const QString &path, int fallbackCodePage);

// Writes bytes through a temporary file beside the target and a rename, keeping the target's
// permissions; on failure the target is unchanged and *error (when given) says why.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace qm::app
