/*
 * Reads and writes the settings file by parsing it afresh into an IniDocument on every call, so
 * nothing read earlier is reused. Reads go through load, then pick a value and parse it with
 * ini::parseInteger or colorFromString, falling back to the caller's default. Every write goes
 * through update, which rereads the file, refuses to rewrite it when it is unreadable or not
 * exactly decoded, applies the edit and replaces the file atomically. m_refusalTold is the only
 * state kept between calls: it makes a refusal throw once, until a write succeeds.
 */
#include "app/mainini.h"

#include "app/datafile.h"
#include "app/inidocument.h"

#include <algorithm>
#include <climits>

namespace qm::app {

// The reason is added on a second line only when it is not empty, so a failure of the system write
// itself gives just "Unable to write to <path>".
IniWriteError::IniWriteError(const QString &path, const QString &reason)
    : std::runtime_error((QStringLiteral("Unable to write to %1").arg(path)
                          + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason))
                             .toStdString())
    , m_path(path)
{
}

bool FontDef::operator==(const FontDef &o) const
{
    return name == o.name && size == o.size && color == o.color && bold == o.bold
           && italic == o.italic && strikeOut == o.strikeOut && underline == o.underline;
}

namespace ini {

// A single leading "-" negates whatever follows, hexadecimal included: "-$10" gives -16, and
// "-$FFFFFFFF" gives 1.
bool parseInteger(const QString &text, int *out)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t.remove(0, 1);
    }
    bool ok = false;
    qint64 v = 0;
    if (t.startsWith(QLatin1Char('$')) || t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = t.mid(t.startsWith(QLatin1Char('$')) ? 1 : 2);
        // Up to eight hexadecimal digits make a 32-bit pattern: $FFFFFFFF is -1.
        if (digits.isEmpty() || digits.size() > 8)
            return false;
        const quint32 u = digits.toUInt(&ok, 16);
        if (!ok)
            return false;
        v = qint32(u);
    } else {
        if (t.isEmpty())
            return false;
        // Only digits are accepted, so a "+" sign, a second "-" or an inner blank makes the text
        // unparsable.
        for (QChar c : t)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        v = t.toLongLong(&ok);
        // A negative number may be one larger, so "-2147483648" parses as INT_MIN while
        // "2147483648" fails.
        if (!ok || v > qint64(INT_MAX) + (negative ? 1 : 0))
            return false;
    }
    *out = int(negative ? -v : v);
    return true;
}

} // namespace ini

namespace {
// The key names of a font section, shared by ReadFont and WriteFont.
constexpr char kFontName[] = "name";
constexpr char kFontSize[] = "size";
constexpr char kFontColor[] = "color";
constexpr char kFontBold[] = "bold";
constexpr char kFontItalic[] = "ital";
constexpr char kFontStrike[] = "str";
constexpr char kFontUnder[] = "under";
} // namespace

MainIni::MainIni(QString path, int fallbackCodePage)
    : m_path(std::move(path))
    , m_fallbackCodePage(fallbackCodePage)
{
}

// When readDataText gives nothing, the text is empty and the document has no sections, so every
// lookup falls back to its default.
static IniDocument load(const QString &path, int cp)
{
    return IniDocument::fromText(readDataText(path, cp).value_or(QString()));
}

QString MainIni::ReadString(const QString &section, const QString &key, const QString &def) const
{
    return load(m_path, m_fallbackCodePage).value(section, key).value_or(def);
}

int MainIni::ReadInteger(const QString &section, const QString &key, int def) const
{
    const auto v = load(m_path, m_fallbackCodePage).value(section, key);
    int out = def;
    if (v && ini::parseInteger(*v, &out))
        return out;
    return def;
}

int MainIni::read(const IntKey &k) const
{
    // A missing or unparsable value gives the default, and a stored one is then limited:
    // InspectorOpacity stored as 10 reads as 30.
    return std::clamp(ReadInteger(k.section, k.key, k.def), k.min, k.max);
}

std::optional<int> MainIni::readInRange(const IntKey &k) const
{
    const int v = ReadInteger(k.section, k.key, k.def);
    // For TabSpaces, a stored 0 gives nullopt, while a missing key gives the default 8.
    if (v < k.min || v > k.max)
        return std::nullopt;
    return v;
}

bool MainIni::ReadBool(const QString &section, const QString &key, bool def) const
{
    // Any nonzero integer is true; text such as "yes" is not an integer and gives the default.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

Color MainIni::ReadColor(const QString &section, const QString &key, Color def) const
{
    // The default goes through its written form, exactly as a stored value would.
    Color out = 0;
    const QString text = ReadString(section, key, colorToString(def));
    if (colorFromString(text, &out))
        return out;
    return def;
}

FontDef MainIni::ReadFont(const QString &section) const
{
    const IniDocument doc = load(m_path, m_fallbackCodePage);
    auto integer = [&](const char *key, int def) {
        int v = def;
        const auto s = doc.value(section, QLatin1String(key));
        // A missing or unparsable key takes the default passed for it.
        return s && ini::parseInteger(*s, &v) ? v : def;
    };
    FontDef f;
    f.name = doc.value(section, QLatin1String(kFontName)).value_or(QString());
    // The size is limited to 1..96: a stored 200 reads as 96.
    f.size = std::clamp(integer(kFontSize, 10), FontDef::kMinSize, FontDef::kMaxSize);
    f.color = Color(integer(kFontColor, 0));
    f.bold = integer(kFontBold, 0) != 0;
    f.italic = integer(kFontItalic, 0) != 0;
    f.strikeOut = integer(kFontStrike, 0) != 0;
    f.underline = integer(kFontUnder, 0) != 0;
    return f;
}

IniDocument MainIni::readDocument() const
{
    return load(m_path, m_fallbackCodePage);
}

QStringList MainIni::ReadSection(const QString &section) const
{
    return load(m_path, m_fallbackCodePage).keys(section);
}

bool MainIni::SectionExists(const QString &section) const
{
    return load(m_path, m_fallbackCodePage).hasSection(section);
}

bool MainIni::ValueExists(const QString &section, const QString &key) const
{
    return load(m_path, m_fallbackCodePage).value(section, key).has_value();
}

// Applies one edit to the file as it is now and writes it back atomically.
void MainIni::update(const std::function<void(IniDocument &)> &edit)
{
    // The file is read again here rather than taken from an earlier read, so the edit applies to
    // its current state.
    const DataFile file = readDataFile(m_path, m_fallbackCodePage);
    QString keepReason;
    if (file.state == DataFile::State::Unreadable)
        keepReason = QStringLiteral("The file is there but cannot be read, so it is left as it is; "
                                    "settings changed meanwhile are not saved.");
    else if (!file.exact)
        keepReason = QStringLiteral("The file holds UTF-16 text with a damaged character, so it is left as it is; "
                                    "settings changed meanwhile are not saved.");
    if (!keepReason.isEmpty()) {
        // Once a refusal has been reported, later refused writes return without storing anything
        // and without throwing.
        if (m_refusalTold)
            return;
        m_refusalTold = true;
        throw IniWriteError(m_path, keepReason);
    }
    IniDocument doc = IniDocument::fromText(file.text);
    // When the edit throws (std::invalid_argument for a bad name), nothing is written and
    // m_refusalTold stays as it was.
    edit(doc);
    if (!writeFileAtomically(m_path, doc.toText().toUtf8()))
        throw IniWriteError(m_path);
    // Only a successful write clears the flag, so the next refusal is reported again.
    m_refusalTold = false;
}

void MainIni::WriteString(const QString &section, const QString &key, const QString &value)
{
    update([&](IniDocument &d) { d.setValue(section, key, value); });
}

void MainIni::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void MainIni::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void MainIni::WriteColor(const QString &section, const QString &key, Color value)
{
    WriteString(section, key, colorToString(value));
}

void MainIni::WriteFont(const QString &section, const FontDef &f)
{
    update([&](IniDocument &d) {
        d.setValue(section, QLatin1String(kFontName), f.name);
        d.setValue(section, QLatin1String(kFontSize), QString::number(f.size));
        // Written as a signed 32-bit number, the form ReadFont reads back through parseInteger.
        d.setValue(section, QLatin1String(kFontColor), QString::number(qint32(f.color)));
        d.setValue(section, QLatin1String(kFontBold), f.bold ? QStringLiteral("1") : QStringLiteral("0"));
        d.setValue(section, QLatin1String(kFontItalic), f.italic ? QStringLiteral("1") : QStringLiteral("0"));
        d.setValue(section, QLatin1String(kFontStrike), f.strikeOut ? QStringLiteral("1") : QStringLiteral("0"));
        d.setValue(section, QLatin1String(kFontUnder), f.underline ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void MainIni::WriteSection(const QString &section, const QStringList &items)
{
    update([&](IniDocument &d) {
        // An empty list removes the section instead of leaving an empty header.
        if (items.isEmpty()) {
            d.eraseSection(section);
            return;
        }
        QList<QPair<QString, QString>> entries;
        // Each item becomes a key with an empty value; a bad name makes replaceSection throw
        // before anything is written.
        for (const QString &item : items)
            entries.append({item, QString()});
        d.replaceSection(section, entries);
    });
}

} // namespace qm::app
