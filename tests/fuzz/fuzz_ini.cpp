// Fuzz target: the INI reader of every settings and data file. The bytes are a file (decoded as data
// files are); its sections and keys are looked up, values read as integers and colours, and a few
// edits made, whose results must read back; writing and re-reading the text must change nothing.
#include "app/colorvalue.h"
#include "app/datafile.h"
#include "app/inidocument.h"
#include "app/mainini.h"
#include "fuzzinput.h"

#include <QStringList>
#include <algorithm>

using namespace qm::app;
using qm::fuzz::shown;

#include <stdexcept>

namespace {

// Any character the store writes as a blank (CR, LF and the other line separators).
bool hasLineBreak(const QString &s) { return std::any_of(s.begin(), s.end(), qm::app::ini::isLineBreak); }

// Names and values that a write must give back as they were.
bool plainSection(const QString &s)
{
    return !s.isEmpty() && s == s.trimmed() && !hasLineBreak(s) && !s.contains(QLatin1Char('['))
           && !s.contains(QLatin1Char(']'));
}
bool plainKey(const QString &k)
{
    return !k.isEmpty() && k == k.trimmed() && !hasLineBreak(k) && !k.contains(QLatin1Char('='))
           && !k.startsWith(QLatin1Char(';')) && !k.startsWith(QLatin1Char('['));
}
bool plainValue(const QString &v)
{
    const bool quoted = v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
                        && v.back() == v.front();
    return v == v.trimmed() && !hasLineBreak(v) && !quoted && v.size() <= ini::kMaxValueLength;
}

// The section names of the header lines (CR, LF and CR LF end a line).
QStringList sectionNames(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList names;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (const auto name = ini::sectionName(line))
            names << *name;
    return names;
}

// Reads every section named in the text. `exact`: the names come from the document's own lines (an
// edit with a line break inside makes lines of the written text that the document does not have).
void readEverything(const IniDocument &doc, const QStringList &sections, bool exact)
{
    for (const QString &s : sections) {
        if (exact)
            FUZZ_CHECK(doc.hasSection(s), "a section header names a section", shown(s));
        for (const auto &[key, value] : doc.entries(s)) {
            (void)doc.value(s, key);
            int i = 0;
            ini::parseInteger(value, &i);
            Color c = 0;
            if (colorFromString(value, &c)) {
                Color again = 0;
                FUZZ_CHECK(colorFromString(colorToString(c), &again) && again == c, "a colour reads back as written",
                           shown(value));
            }
        }
        (void)doc.keys(s);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qm::fuzz::FuzzInput in(data, size);
    const QString text = decodeDataText(in.until(qm::fuzz::kPieceSeparator), 1251);
    const IniDocument doc = IniDocument::fromText(text);
    const QStringList sections = sectionNames(text);
    readEverything(doc, sections, true);

    // Written and read again, the text is the same, and so is what it says.
    const QString written = doc.toText();
    const IniDocument again = IniDocument::fromText(written);
    FUZZ_CHECK(again.toText() == written, "a written text reads back unchanged", shown(written));
    for (const QString &s : sections)
        FUZZ_CHECK(again.entries(s) == doc.entries(s), "a written section reads back with the same entries", shown(s));

    // Edits: the pieces after the file name a section, a key and a value.
    IniDocument edited = doc;
    bool plainEdits = true; // a line break inside an edit would make new lines in the written text
    while (!in.atEnd()) {
        const QString section = QString::fromUtf8(in.until(qm::fuzz::kPieceSeparator));
        const QString key = QString::fromUtf8(in.until(qm::fuzz::kPieceSeparator));
        const QString value = QString::fromUtf8(in.until(qm::fuzz::kPieceSeparator));
        const bool plain = plainSection(section) && plainKey(key) && plainValue(value);
        plainEdits = plainEdits && plain;
        // A name the file cannot hold is refused and changes nothing.
        const QString before = edited.toText();
        try {
            switch (in.byte() % 4) {
            case 0:
            case 1:
                edited.setValue(section, key, value);
                if (plain)
                    FUZZ_CHECK(edited.value(section, key) == value, "a value reads back as set",
                               shown(section) + QLatin1Char(' ') + shown(key) + QLatin1Char(' ') + shown(value));
                if (plain && plainEdits)
                    FUZZ_CHECK(IniDocument::fromText(edited.toText()).value(section, key) == value,
                               "a value set reads back from the written text", shown(edited.toText()));
                break;
            case 2:
                edited.replaceSection(section, {{key, value}});
                if (plain)
                    FUZZ_CHECK(edited.value(section, key) == value, "a replaced section holds its line",
                               shown(section) + QLatin1Char(' ') + shown(key) + QLatin1Char(' ') + shown(value));
                break;
            case 3:
                edited.eraseSection(section);
                break;
            }
        } catch (const std::invalid_argument &) {
            FUZZ_CHECK(edited.toText() == before, "a refused edit changes nothing", shown(section) + QLatin1Char(' ') + shown(key));
        }
        readEverything(edited, sectionNames(edited.toText()), plainEdits);
    }
    return 0;
}
