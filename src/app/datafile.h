// Reading and writing the program's own data files (settings, language files, lists). They are UTF-8;
// a file with a UTF-16 byte-order mark is read as UTF-16, and a file that is not valid UTF-8 is an older
// one written in an 8-bit code page and is read in that page. Writes replace a file atomically, so a
// failed write leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qm::app {

// Decodes data-file bytes: a UTF-8 mark or valid UTF-8 gives UTF-8; the marks FF FE and FE FF give
// UTF-16 in that byte order; anything else is read in fallbackCodePage. *exact (when given) turns false
// when the bytes do not decode cleanly (UTF-16 with a lone surrogate or an odd last byte): the text then
// differs from the file, and writing it back would damage the file.
QString decodeDataText(const QByteArray &bytes, int fallbackCodePage, bool *exact = nullptr);

// What reading a data file found.
struct DataFile {
    enum class State {
        Missing,    // nothing at the path
        Read,       // text holds the file's text
        Unreadable, // something is there but cannot be read (a folder, no permission, an I/O error)
    };
    State state = State::Missing;
    QString text;
    bool exact = true; // as decodeDataText says; true unless state is Read and the bytes were damaged
};
DataFile readDataFile(const QString &path, int fallbackCodePage);

// The file's text, or nullopt when it cannot be read (missing, unreadable, a folder).
std::optional<QString> readDataText(const QString &path, int fallbackCodePage);

// Writes bytes through a temporary file beside the target and a rename, keeping the target's
// permissions; on failure the target is unchanged and *error (when given) says why.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Writes markup for the embedded browser to show, as writeFileAtomically does: UTF-8 after a
// byte-order mark, so the browser reads it as UTF-8 whether or not the markup declares a charset.
bool writeBrowserPage(const QString &path, const QString &markup, QString *error = nullptr);

} // namespace qm::app
