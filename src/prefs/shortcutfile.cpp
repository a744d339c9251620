/*
 * Reads a shortcut file into entries kept in file order, setting aside values that are not codes.
 * Also lists the fixed command pairs whose shortcuts mirror each other.
 */
#include "prefs/shortcutfile.h"

#include "app/datafile.h"
#include "app/inidocument.h"
#include "app/mainini.h"

namespace qm::prefs {

ShortcutFile readShortcutFile(const QString &path)
{
    // An unreadable file gives an empty result with found false.
    const auto text = app::readDataText(path, 1251);
    return text ? parseShortcutText(*text) : ShortcutFile();
}

ShortcutFile parseShortcutText(const QString &text)
{
    ShortcutFile out;
    out.found = true;
    const auto doc = app::IniDocument::fromText(text);
    for (const auto &[name, value] : doc.entries(QStringLiteral("shortcuts"))) {
        int code = 0;
        // A value that is not an integer, or lies outside 0 to 65535, is kept verbatim in
        // badLines. Duplicate names are all appended.
        if (!app::ini::parseInteger(value, &code) || code < 0 || code > 0xFFFF) {
            out.badLines << name + QLatin1Char('=') + value;
            continue;
        }
        out.entries.append({name, ShortcutCode(code)});
    }
    return out;
}

QList<ShortcutMirror> shortcutMirrors()
{
    QList<ShortcutMirror> m = {
        {QStringLiteral("Uppercase1"), QStringLiteral("Uppercase2")},
        {QStringLiteral("Lowercase1"), QStringLiteral("Lowercase2")},
        {QStringLiteral("N10"), QStringLiteral("N16")},
        {QStringLiteral("Run2"), QStringLiteral("Run3")},
    };
    // Four fixed pairs plus two per digit make 24 in all, for example N1110 to N1130.
    for (int d = 0; d < 10; ++d) {
        m.append({QStringLiteral("N111%1").arg(d), QStringLiteral("N113%1").arg(d)});
        m.append({QStringLiteral("N112%1").arg(d), QStringLiteral("N114%1").arg(d)});
    }
    return m;
}

} // namespace qm::prefs
