/*
 * Parses the HTML reference's ini texts into categories, tag entries and related-entry lists, and
 * builds the paths of its pages below a reference folder. Each reader takes a file's text, not a
 * path, and parses it with IniDocument::fromText. List values go through splitList, so blanks
 * between semicolons never yield names. followRelated goes the other way: it turns a link clicked
 * on a shown page into the kind and name of the item that link reaches.
 */
#include "help/reference.h"

#include "app/inidocument.h"
#include "prefs/languagetable.h"

#include <QFileInfo>
#include <algorithm>

namespace qm::help {

namespace {
// Splits at ';' and trims each part; a part of only spaces is dropped too, so "a; ;b " gives a and
// b.
QStringList splitList(const QString &s)
{
    QStringList parts;
    for (const QString &p : s.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            parts.append(t);
    }
    return parts;
}

// Reads a yes/no key: "1" or "true" is yes and "0" or "false" is no, in any case and with spaces
// around; a missing key or any other text gives def.
bool readSwitch(const app::IniDocument &ini, const QString &section, const QString &key, bool def)
{
    const auto v = ini.value(section, key);
    if (!v)
        return def;
    const QString t = v->trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false"))
        return false;
    return def;
}
} // namespace

QString kindName(ReferenceKind kind)
{
    return kind == ReferenceKind::Events ? QStringLiteral("events") : QStringLiteral("attributes");
}

QString referenceFolder(const app::AppFolders &folders, const QString &language)
{
    const QString name = language.isEmpty() ? QString::fromUtf8(prefs::kDefaultLanguage) : language;
    const QString own = folders.language(name) + QStringLiteral("help/html/");
    // Only the language's own folder is checked; the data folder's path is returned without a
    // check.
    if (QFileInfo(own + QStringLiteral("html.ini")).isFile())
        return own;
    return folders.data() + QStringLiteral("help/html/");
}

QList<ReferenceCategory> readCategories(const QString &htmlIniText)
{
    QList<ReferenceCategory> out;
    const app::IniDocument ini = app::IniDocument::fromText(htmlIniText);
    for (const auto &[name, tags] : ini.entries(QStringLiteral("categories")))
        out.append({name.trimmed(), splitList(tags)});
    return out;
}

QStringList TagEntry::names(ReferenceKind kind) const
{
    QStringList all = kind == ReferenceKind::Events ? events + customEvents : options + customAttributes;
    // Case-insensitive order with a case-sensitive tie-break, so "Href" and "href" always come out
    // in the same order ("Href" first), whatever order the lists had.
    std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    // Keeps one copy of a name that is listed both as common and as the tag's own, or twice in one
    // list.
    all.removeDuplicates();
    return all;
}

bool TagEntry::isCustom(ReferenceKind kind, const QString &name) const
{
    return (kind == ReferenceKind::Events ? customEvents : customAttributes).contains(name);
}

TagEntry parseTagEntry(const QString &iniText)
{
    const app::IniDocument ini = app::IniDocument::fromText(iniText);
    const QString s = QStringLiteral("descr");
    auto list = [&](const char *key) { return splitList(ini.value(s, QLatin1String(key)).value_or(QString())); };
    TagEntry t;
    t.single = readSwitch(ini, s, QStringLiteral("single"), true);
    t.options = list("listoptions");
    t.customAttributes = list("listattributescustom");
    t.events = list("listevents");
    t.customEvents = list("listeventscustom");
    return t;
}

QString tagHeading(const QString &tag, bool single)
{
    return single ? QStringLiteral("<%1>").arg(tag) : QStringLiteral("<%1></%1>").arg(tag);
}

QString tagIniPath(const QString &folder, const QString &tag)
{
    return folder + QStringLiteral("tags/") + tag + QStringLiteral(".ini");
}

QString tagPagePath(const QString &folder, const QString &tag)
{
    return folder + QStringLiteral("tags/") + tag + QStringLiteral(".htm");
}

QString itemPagePath(const QString &folder, ReferenceKind kind, const QString &name, const QString &tag, bool custom)
{
    // A tag's own item gets "_" and the tag: folder "F/", events, "onclick", tag "a" and custom
    // give "F/events/onclick_a.htm".
    return folder + kindName(kind) + QLatin1Char('/') + name + (custom ? QLatin1Char('_') + tag : QString())
           + QStringLiteral(".htm");
}

QList<RelatedEntry> readRelated(const QString &kindIniText, ReferenceKind kind, const QString &name)
{
    QList<RelatedEntry> out;
    const app::IniDocument ini = app::IniDocument::fromText(kindIniText);
    const auto line = ini.value(kindName(kind), name);
    if (!line)
        return out;
    for (const QString &entry : splitList(*line)) {
        // "a.htm=Title" gives address a.htm and text Title; an entry without "=" is used as both;
        // one starting with "=" has no address and is dropped.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq < 0)
            out.append({entry, entry});
        else if (eq > 0)
            out.append({entry.left(eq).trimmed(), entry.mid(eq + 1).trimmed()});
    }
    return out;
}

RelatedJump followRelated(const QUrl &shown, const QString &address)
{
    RelatedJump j;
    j.url = shown.resolved(QUrl(address));
    const QString path = j.url.path();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString folder = parts.size() >= 2 ? parts.at(parts.size() - 2) : QString();
    // Any folder other than events counts as attributes, and so does a path of only one part,
    // which has no folder.
    j.kind = folder.compare(QLatin1String("events"), Qt::CaseInsensitive) == 0 ? ReferenceKind::Events
                                                                               : ReferenceKind::Attributes;
    QString file = parts.isEmpty() ? QString() : parts.last();
    if (file.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
        file.chop(4);
    j.name = file;
    return j;
}

} // namespace qm::help
