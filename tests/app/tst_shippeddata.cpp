// The data tree the program ships: every file parses, every name it uses exists, every language has
// every line the program asks for.
#include "app/commandtable.h"
#include "app/datafile.h"
#include "app/inidocument.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "prefs/shortcutfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace qm;

namespace {
// QM_TEST_DATA_DIR is a string macro joined to the literal at compile time. Every test below reads
// the shipped bin folder under it.
const QString kData = QStringLiteral(QM_TEST_DATA_DIR "/bin/");

QStringList shippedLanguages()
{
    // Each subfolder of lang is one language, so adding a folder makes every per-language test
    // check it too.
    return QDir(kData + QStringLiteral("lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QSet<QString> menuNames()
{
    // Item names as written; shortcut entries are later checked against this set, so that match is
    // case-sensitive.
    QSet<QString> names;
    for (const auto &d : app::mainMenuItems())
        if (d.kind != app::ItemKind::Separator)
            names.insert(QString::fromLatin1(d.name));
    return names;
}
} // namespace

TEST(ShippedData, BothLanguagesAreThere)
{
    const QStringList langs = shippedLanguages();
    EXPECT_TRUE(langs.contains(QStringLiteral("Русский")));
    EXPECT_TRUE(langs.contains(QStringLiteral("English")));
}

TEST(ShippedData, EveryLanguageHasEveryTextTheProgramUses)
{
    for (const QString &lang : shippedLanguages()) {
        prefs::LanguageTable t;
        // Each language file is loaded as code page 1251 and must hold at least 800 lines. A
        // negative text number marks an item without text, so only non-negative ones are checked.
        ASSERT_TRUE(t.load(kData + QStringLiteral("lang/%1/%1.lng").arg(lang), 1251)) << lang.toStdString();
        EXPECT_GE(t.count(), 800) << lang.toStdString();
        for (int n : txt::kAllMessages)
            EXPECT_FALSE(t.text(n).isEmpty()) << lang.toStdString() << " text " << n;
        for (const auto &d : app::mainMenuItems())
            if (d.text >= 0)
                EXPECT_FALSE(t.text(d.text).isEmpty()) << lang.toStdString() << " caption of " << d.name;
        for (const auto &b : app::mainToolButtons()) {
            if (b.hintText >= 0)
                EXPECT_FALSE(t.text(b.hintText).isEmpty()) << lang.toStdString() << " hint of " << b.name;
            if (b.labelText >= 0)
                EXPECT_FALSE(t.text(b.labelText).isEmpty()) << lang.toStdString() << " label of " << b.name;
        }
    }
}

TEST(ShippedData, LanguagesAgreeOnPlaceholdersLineByLine)
{
    prefs::LanguageTable ru, en;
    ASSERT_TRUE(ru.load(kData + QStringLiteral("lang/Русский/Русский.lng"), 1251));
    // The two languages are loaded with different code pages but must have the same number of
    // lines.
    ASSERT_TRUE(en.load(kData + QStringLiteral("lang/English/English.lng"), 1252));
    ASSERT_EQ(ru.count(), en.count());
    for (int n = 0; n < ru.count(); ++n) {
        EXPECT_EQ(ru.text(n).isEmpty(), en.text(n).isEmpty()) << "line " << n;
        // Each line must have the same number of "%1", "%2" and literal two-character "\n" marks
        // in both languages, so a translation cannot drop or add a placeholder.
        for (const char *mark : {"%1", "%2", "\\n"})
            EXPECT_EQ(ru.text(n).count(QLatin1String(mark)), en.text(n).count(QLatin1String(mark)))
                << "line " << n << " mark " << mark;
    }
}

TEST(ShippedData, LanguageFoldersHaveTheirSettingsAndEncodings)
{
    for (const QString &lang : shippedLanguages()) {
        const QString folder = kData + QStringLiteral("lang/") + lang + QLatin1Char('/');
        EXPECT_NE(prefs::languageCodePage(folder), 0);
        // LangSettings.ini is read as code page 1251, parsed as INI, and must define both keys
        // under [LangSettings].
        const auto settings = app::readDataText(folder + QStringLiteral("LangSettings.ini"), 1251);
        ASSERT_TRUE(settings) << lang.toStdString();
        const auto doc = app::IniDocument::fromText(*settings);
        EXPECT_TRUE(doc.value(QStringLiteral("LangSettings"), QStringLiteral("EnableCyrDetection")).has_value());
        EXPECT_TRUE(doc.value(QStringLiteral("LangSettings"), QStringLiteral("CodePage")).has_value());
        const auto enc = app::readDataText(folder + QStringLiteral("Encodings.txt"), 1251);
        ASSERT_TRUE(enc) << lang.toStdString();
        EXPECT_TRUE(enc->startsWith(QStringLiteral("65001=UTF-8"))) << lang.toStdString();
        // The leading "\n" makes each code page match only at the start of a line, not inside
        // another entry.
        for (const char *cp : {"\n1251=", "\n866=", "\n20866=", "\n10007=", "\n28595="})
            EXPECT_TRUE(enc->contains(QLatin1String(cp))) << lang.toStdString() << cp;
    }
}

TEST(ShippedData, ShortcutFilesNameOnlyCommandsAndAgree)
{
    const QSet<QString> names = menuNames();
    const prefs::ShortcutFile def = prefs::readShortcutFile(kData + QStringLiteral("shortcutsdef.ini"));
    const prefs::ShortcutFile user = prefs::readShortcutFile(kData + QStringLiteral("shortcuts.ini"));
    ASSERT_TRUE(def.found && user.found);
    EXPECT_TRUE(def.badLines.isEmpty());
    QSet<int> codes;
    for (const auto &e : def.entries) {
        EXPECT_TRUE(names.contains(e.name)) << e.name.toStdString();
        // Code 0 means no key assigned, so only nonzero codes must be unique.
        if (e.code)
            EXPECT_FALSE(codes.contains(e.code)) << "shortcut used twice: " << e.code;
        codes.insert(e.code);
    }
    // The user file must list the same entries in the same order with the same codes as the
    // default file.
    ASSERT_EQ(def.entries.size(), user.entries.size());
    for (int i = 0; i < def.entries.size(); ++i) {
        EXPECT_EQ(def.entries[i].name, user.entries[i].name);
        EXPECT_EQ(def.entries[i].code, user.entries[i].code);
    }
    // Each of these names must be present with a key assigned.
    for (const char *required : {"Find1", "Findnext1", "Findprevious1", "N25", "Gotoline1", "Run2", "Ghjcvjnhgjl1",
                                 "Print1", "Printersetup1", "N22", "N18", "Gthtpfuhepbnmafqk1", "Save1"})
        EXPECT_TRUE(std::any_of(def.entries.begin(), def.entries.end(),
                                [&](const prefs::ShortcutEntry &e) { return e.name == QLatin1String(required) && e.code; }))
            << required;
}

TEST(ShippedData, TheCommandTableHangsTogether)
{
    QSet<QString> names, submenus;
    for (const auto &d : app::mainMenuItems()) {
        if (d.kind == app::ItemKind::Separator)
            continue;
        const QString n = QString::fromLatin1(d.name);
        // Names are compared in lower case, so two items that differ only in case count as
        // duplicates.
        EXPECT_FALSE(names.contains(n.toLower())) << "duplicate item " << d.name;
        names.insert(n.toLower());
        if (d.kind == app::ItemKind::Submenu)
            submenus.insert(n);
    }
    for (const auto &d : app::mainMenuItems()) {
        const QString parent = QString::fromLatin1(d.parent);
        // A parent is a submenu of the table, or a root pop-up menu that is not an item itself.
        EXPECT_TRUE(submenus.contains(parent) || !names.contains(parent.toLower())) << d.name << " in " << d.parent;
    }
    QSet<QString> buttons;
    for (const auto &b : app::mainToolButtons()) {
        EXPECT_FALSE(buttons.contains(QString::fromLatin1(b.name))) << "duplicate button " << b.name;
        buttons.insert(QString::fromLatin1(b.name));
        // An empty command string means the button runs no command; any other command must name a
        // menu item, compared in lower case.
        if (*b.command)
            EXPECT_TRUE(names.contains(QString::fromLatin1(b.command).toLower())) << b.name << " -> " << b.command;
    }
    // Both ends of each shortcut mirror must be menu item names.
    for (const auto &m : prefs::shortcutMirrors()) {
        EXPECT_TRUE(names.contains(m.source.toLower())) << m.source.toStdString();
        EXPECT_TRUE(names.contains(m.target.toLower())) << m.target.toStdString();
    }
}

TEST(ShippedData, EveryIniFileIsUtf8)
{
    QDirIterator it(kData, {QStringLiteral("*.ini"), QStringLiteral("*.txt"), QStringLiteral("*.lng")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int seen = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Invalid UTF-8 decodes to replacement characters, so encoding it back gives different
        // bytes and the comparison fails. The check also covers the .txt and .lng files.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << it.filePath().toStdString();
        ++seen;
    }
    // More than five files must be found, so a wrong or empty data path fails instead of passing
    // with nothing checked.
    EXPECT_GT(seen, 5);
}
