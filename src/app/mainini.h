// MainIni: typed access to the user settings file (an INI file). Nothing is cached: every read parses
// the file as it is on disk, and every write replaces the file atomically before returning. A file
// that is there but cannot be read, or could not be written back without damage, is never replaced.
// Core only: Qt Core, no widgets.
#pragma once

#include "app/colorvalue.h"
#include "app/settingskeys.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace qm::app {

class IniDocument;

// A write that was refused. what() is "Unable to write to <path>", followed on a second line by the
// reason when the store itself refused (rather than the system).
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString &path, const QString &reason = QString());
    QString path() const { return m_path; }

private:
    QString m_path;
};

// A font as the settings file stores it: a section of seven keys.
struct FontDef {
    QString name;        // empty: the platform's default face
    int size = 10;       // points
    Color color = 0;     // 0x00BBGGRR
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    bool underline = false;
    bool operator==(const FontDef &o) const;

    // The sizes a font may have; a stored size outside is read as the nearest of these.
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 96;
};

class MainIni {
public:
    // fallbackCodePage decodes a file that is not valid UTF-8 (an old file written in an 8-bit code page).
    explicit MainIni(QString path, int fallbackCodePage = 1251);

    const QString &path() const { return m_path; }

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    int ReadInteger(const QString &section, const QString &key, int def) const;
    bool ReadBool(const QString &section, const QString &key, bool def) const;
    Color ReadColor(const QString &section, const QString &key, Color def) const;
    FontDef ReadFont(const QString &section) const;
    // Key names of the section in file order; an absent section gives an empty list.
    QStringList ReadSection(const QString &section) const;
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;

    // Each write is on disk when it returns, or throws IniWriteError and stores nothing. A key name or
    // section name that cannot be written as one line (see IniDocument::setValue) throws
    // std::invalid_argument and stores nothing; line breaks in values and keys are written as blanks.
    // When the file is there but cannot be read (a folder, no permission, an I/O error) or holds text
    // that would be damaged by rewriting it (UTF-16 with a broken character), it is left untouched:
    // the first such write throws IniWriteError with the reason, and later ones store nothing without
    // a word, so the user is told once; a successful write starts this over.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void WriteColor(const QString &section, const QString &key, Color value);
    void WriteFont(const QString &section, const FontDef &font);
    // Erases the whole section, then writes each item as "item=" in list order (an empty list leaves
    // no section at all, which reads the same as an empty one).
    void WriteSection(const QString &section, const QStringList &items = {});

    // The declared keys of settingskeys.h, each with its own default.
    QString read(const StringKey &k) const { return ReadString(k.section, k.key, QString::fromUtf8(k.def)); }
    // An integer key is read within its range: a stored number outside is taken as the nearest limit.
    int read(const IntKey &k) const;
    // The stored number when it is within the key's range (the default when missing or unparsable),
    // nullopt when it is outside, for keys whose out-of-range values are ignored rather than limited.
    std::optional<int> readInRange(const IntKey &k) const;
    bool read(const SwitchKey &k) const { return ReadBool(k.section, k.key, k.def); }
    Color read(const ColorKey &k) const { return ReadColor(k.section, k.key, k.def); }
    void write(const StringKey &k, const QString &v) { WriteString(k.section, k.key, v); }
    void write(const IntKey &k, int v) { WriteInteger(k.section, k.key, v); }
    void write(const SwitchKey &k, bool v) { WriteBool(k.section, k.key, v); }
    void write(const ColorKey &k, Color v) { WriteColor(k.section, k.key, v); }

    // The whole file as it is now, for reading several keys from one state of it (a missing or
    // unreadable file reads as empty).
    IniDocument readDocument() const;
    // Applies several changes as one write, with the rules of the single writes above.
    void update(const std::function<void(IniDocument &)> &edit);

private:

    QString m_path;
    int m_fallbackCodePage;
    bool m_refusalTold = false; // a write was refused to keep an unreadable or fragile file
};

// The INI value rules shared by every INI file the program reads (settings, shortcuts, registries).
namespace ini {
inline constexpr int kMaxValueLength = 2047;
// Integer as the settings store reads it: decimal with optional "-", or hexadecimal after "$" or "0x".
bool parseInteger(const QString &text, int *out);
} // namespace ini

} // namespace qm::app
