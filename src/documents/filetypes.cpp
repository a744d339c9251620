/*
 * Reads numbered file types from the "files" section of an ini text, then uses them to answer
 * three questions: which type and menu item a number or a file name selects, and which filter the
 * file dialogs show. FileTypes::load builds a new list on each call. byNumber and byExtension
 * return pointers into that list, so they are usable only while that FileTypes object lives
 * unchanged. Descriptions keep their language markers until a panel text or filter is built.
 * qtFilters only reshapes the string that dialogFilter returns.
 */
#include "documents/filetypes.h"

#include "app/datafile.h"
#include "app/inidocument.h"
#include "app/mainini.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QFileInfo>

namespace qm::documents {

int fileTypeMenuNumber(const QString &menuItem)
{
    // Checked before the loop so the scheme table can start at 1: "asma1" gives 1 and "xml1" gives
    // 18.
    if (menuItem == QLatin1String("unknown1"))
        return 0;
    for (int i = 0; i < int(std::size(kFileTypeSchemes)); ++i)
        if (menuItem == QLatin1String(kFileTypeSchemes[i]) + QLatin1Char('1'))
            return i + 1;
    return -1;
}

QStringList splitExtensions(const QString &value)
{
    QStringList out;
    // With SkipEmptyParts, "*.HTM*.js" yields "htm" and "js"; a piece that is only spaces becomes
    // empty after trimming and is removed below.
    for (const QString &piece : value.split(QStringLiteral("*."), Qt::SkipEmptyParts))
        out << piece.trimmed().toLower();
    out.removeAll(QString());
    return out;
}

FileTypes FileTypes::load(const QString &extensionsIni)
{
    FileTypes t;
    const auto text = app::readDataText(extensionsIni, 1251);
    if (!text)
        return t;
    const auto doc = app::IniDocument::fromText(*text);
    const QString section = QStringLiteral("files");
    int count = 0;
    // A count that does not parse leaves the list empty; a missing key is parsed as an empty text.
    if (!app::ini::parseInteger(doc.value(section, QStringLiteral("count")).value_or(QString()), &count))
        return t;
    // Bounded so a damaged count cannot run away. Types missing from the file still get an entry
    // with empty fields, which keeps number equal to position + 1, as byNumber relies on.
    count = qBound(0, count, 10000);
    for (int i = 1; i <= count; ++i) {
        FileType f;
        f.number = i;
        f.description = doc.value(section, QStringLiteral("%1descr").arg(i)).value_or(QString());
        const QString ext = doc.value(section, QStringLiteral("%1ext").arg(i)).value_or(QString());
        f.extensions = splitExtensions(ext);
        const int star = ext.indexOf(QLatin1Char('*'));
        // For "*.htm*.html" the star is at 0, so the default extension is empty; with no star the
        // whole trimmed text is used.
        f.defaultExtension = (star < 0 ? ext : ext.left(star)).trimmed();
        f.scheme = doc.value(section, QStringLiteral("%1hl").arg(i)).value_or(QString());
        t.m_types << f;
    }
    return t;
}

const FileType *FileTypes::byNumber(int n) const
{
    return n >= 1 && n <= m_types.size() ? &m_types[n - 1] : nullptr;
}

const FileType *FileTypes::byExtension(const QString &ext) const
{
    // Lowered because the stored extensions are lower case; when two types list the same
    // extension, the first one wins.
    const QString e = ext.toLower();
    for (const FileType &f : m_types)
        if (f.extensions.contains(e))
            return &f;
    return nullptr;
}

QString replaceLanguagePlaceholders(QString text, const prefs::LanguageTable &lang)
{
    static const QString open = QStringLiteral("{%lang");
    static const QString close = QStringLiteral("%}");
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(open, from);
        if (start < 0)
            return text;
        const qsizetype end = text.indexOf(close, start + open.size());
        if (end < 0)
            return text;
        bool ok = false;
        // "{%lang 12 %}" gives 12; a number that does not parse or is negative stops all
        // replacing, so later markers stay as well.
        const int n = text.mid(start + open.size(), end - start - open.size()).trimmed().toInt(&ok);
        if (!ok || n < 0)
            return text;
        const QString value = lang.text(n);
        text.replace(start, end + close.size() - start, value);
        // Continue after the replacement, so a text that holds a marker is not expanded again.
        from = start + value.size();
    }
}

static QString panelFor(const FileType &f, const QString &ext, const prefs::LanguageTable &lang)
{
    // Description "HTML" with extension "htm" gives "HTML (.htm)".
    return replaceLanguagePlaceholders(f.description, lang) + QStringLiteral(" (.") + ext + QLatin1Char(')');
}

static TypeChoice noColouring(const QString &extension, const prefs::LanguageTable &lang)
{
    TypeChoice c;
    c.extension = extension;
    c.type = QLatin1String(kUnknownType);
    c.panelText = lang.text(txt::NoColouring);
    c.menuItem = QStringLiteral("unknown1");
    return c;
}

TypeChoice chooseTypeByNumber(const FileTypes &types, int n, const prefs::LanguageTable &lang)
{
    const FileType *f = types.byNumber(n);
    if (!f) {
        // No colouring by number: the current values become "unknown", the tab's stored extension stays.
        TypeChoice c = noColouring(QLatin1String(kUnknownType), lang);
        c.storeExtension = false;
        return c;
    }
    TypeChoice c;
    c.extension = f->defaultExtension;
    c.type = f->scheme;
    c.scheme = f->scheme;
    c.panelText = panelFor(*f, c.extension, lang);
    c.menuItem = f->scheme + QLatin1Char('1');
    return c;
}

TypeChoice chooseTypeByName(const FileTypes &types, const QString &fileName, const prefs::LanguageTable &lang)
{
    // A path ending in "/" has an empty file name, so the whole argument is searched instead.
    const QString name = QFileInfo(fileName).fileName().isEmpty() ? fileName : QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // With no dot the whole name becomes the extension: "Makefile" is looked up as "makefile", and
    // "a.tar.gz" gives "gz".
    const QString ext = (dot < 0 ? name : name.mid(dot + 1)).toLower();
    const FileType *f = types.byExtension(ext);
    if (!f)
        return noColouring(ext, lang);
    TypeChoice c;
    c.extension = ext;
    c.type = f->scheme;
    c.scheme = f->scheme;
    c.panelText = panelFor(*f, ext, lang);
    // A .php file shows PHP checked even when its type colours it as a web document.
    c.menuItem = ext == QLatin1String("php") ? QStringLiteral("php1") : f->scheme + QLatin1Char('1');
    return c;
}

QString dialogFilter(const FileTypes &types, const prefs::LanguageTable &lang)
{
    QString list;
    for (const FileType &f : types.types()) {
        QStringList patterns;
        for (const QString &e : f.extensions)
            patterns << QStringLiteral("*.") + e;
        list += replaceLanguagePlaceholders(f.description, lang) + QLatin1Char('|') + patterns.join(QLatin1Char(';'))
                + QLatin1Char('|');
    }
    // Drops the trailing "|"; with no types the list is empty and only the all-files text is
    // returned.
    list.chop(1);
    const QString all = lang.text(txt::AllFilesFilter);
    return list.isEmpty() ? all : all + QLatin1Char('|') + list;
}

QStringList qtFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes the parts in pairs, description then patterns, starting from the first part; an
    // unpaired last part is dropped. "Web|*.htm;*.html" gives "Web (*.htm *.html)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out;
}

} // namespace qm::documents
