/*
 * Builds the script library from ini text. readCatalogue walks categories, numbered sub-categories
 * and numbered script files, reading each script file only for its title. parseScriptFile splits a
 * script into raw snippet lines, parameters and browser flags. showScript and regenerateScript
 * both call renderScript, which replaces language placeholders line by line, fills the "#%N"
 * markers through applyParameters, and finally turns "\br/" into line breaks. The values come from
 * the non-empty defaults, with placeholders replaced, overlaid by the rows' non-empty values.
 */
#include "snippets/scriptlibrary.h"

#include "app/inidocument.h"
#include "documents/texttools.h"
#include "snippets/placeholders.h"

namespace qm::snippets {

namespace {

int countValue(const app::IniDocument &ini, const QString &section, const QString &key, int limit)
{
    const auto v = ini.value(section, key);
    if (!v)
        return 0;
    bool ok = false;
    const int n = v->trimmed().toInt(&ok);
    // A missing or non-numeric value gives 0, and numbers are clamped: "5000" with limit 1000
    // gives 1000, and "-3" gives 0.
    return ok ? qBound(0, n, limit) : 0;
}

// The raw lines of the first section of that name: the snippet is not key=value text.
QStringList sectionLines(const QStringList &lines, const QString &section)
{
    QStringList out;
    bool inside = false;
    bool seen = false;
    for (const QString &line : lines) {
        // The name match ignores case. Only the first matching section is read, the next section
        // header ends it, and empty lines are dropped.
        if (const auto name = app::ini::sectionName(line)) {
            if (inside)
                break;
            if (!seen && name->compare(section, Qt::CaseInsensitive) == 0)
                inside = seen = true;
            continue;
        }
        if (inside && !line.isEmpty())
            out.append(line);
    }
    return out;
}

QString renderScript(const ScriptFile &file, const std::map<int, QString> &values, const QStringList &languageLines)
{
    QStringList lines;
    for (const QString &l : file.lines)
        lines.append(replaceLanguagePlaceholders(l, languageLines));
    QString text = applyParameters(lines.join(QLatin1Char('\n')), values);
    // Done after the values are in, so a value containing "\br/" also breaks the line.
    text.replace(QStringLiteral("\\br/"), QStringLiteral("\n"));
    return text;
}

// The defaults that are put in: every parameter whose default is not empty.
std::map<int, QString> defaults(const ScriptFile &file, const QStringList &languageLines)
{
    std::map<int, QString> values;
    for (const ScriptParameter &p : file.parameters) {
        const QString v = replaceLanguagePlaceholders(p.defaultValue, languageLines);
        // Parameters with an empty default are left out, so their markers stay in the text.
        if (!v.isEmpty())
            values[p.number] = v;
    }
    return values;
}

} // namespace

QList<ScriptNode> readCatalogue(const QString &catalogueText, const FileReader &readScript,
                                const QStringList &languageLines)
{
    const app::IniDocument cat = app::IniDocument::fromText(catalogueText);
    QList<ScriptNode> tree;
    for (const QString &category : cat.keys(QStringLiteral("categories"))) {
        // Category titles are the raw key names; placeholders are not replaced in them.
        ScriptNode c{category, QString(), {}};
        const int subs = countValue(cat, category, QStringLiteral("numb"), kMaxCatalogueCount);
        for (int j = 1; j <= subs; ++j) {
            const QString key = QString::number(j);
            ScriptNode s{replaceLanguagePlaceholders(cat.value(category, key).value_or(QString()), languageLines),
                         QString(), {}};
            const int scripts = countValue(cat, category, key + QStringLiteral("numb"), kMaxCatalogueCount);
            const QString prefix = cat.value(category, key + QStringLiteral("path")).value_or(QString());
            for (int k = 1; k <= scripts; ++k) {
                // With prefix "html/" and k = 2 the path is "html/2.ini", and the fallback title
                // is "2.ini".
                const QString path = prefix + QString::number(k) + QStringLiteral(".ini");
                QString title = path.section(QLatin1Char('/'), -1);
                if (const auto text = readScript(path)) {
                    const ScriptFile f = parseScriptFile(*text);
                    if (!f.title.isEmpty())
                        title = replaceLanguagePlaceholders(f.title, languageLines);
                }
                s.children.append({title, path, {}});
            }
            c.children.append(s);
        }
        tree.append(c);
    }
    return tree;
}

ScriptFile parseScriptFile(const QString &text)
{
    // The text is parsed twice: as raw lines for the snippet, which is not key=value text, and as
    // ini for everything else.
    const QStringList lines = documents::splitLines(text);
    const app::IniDocument ini = app::IniDocument::fromText(text);
    ScriptFile f;
    f.title = ini.value(QStringLiteral("descr"), QStringLiteral("descr")).value_or(QString());
    for (const QString &l : sectionLines(lines, QStringLiteral("script")))
        f.lines.append(l.mid(1));
    const QString vars = QStringLiteral("vars");
    if (const auto c = ini.value(vars, QStringLiteral("count"))) {
        bool ok = false;
        const int n = c->trimmed().toInt(&ok);
        if (ok)
            f.count = qBound(0, n, kMaxScriptParameters);
    }
    // A missing or invalid count gives one parameter, "0" gives none, and larger counts are
    // clamped to 99.
    const int count = f.count.value_or(1);
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        ScriptParameter p;
        p.number = i;
        p.defaultValue = ini.value(vars, n).value_or(QString());
        p.label = ini.value(vars, n + QStringLiteral("descr")).value_or(QString());
        p.style = ini.value(vars, n + QStringLiteral("style")).value_or(QString()).trimmed();
        // An empty or missing picks value still yields a list with one empty choice.
        p.picks = ini.value(vars, n + QStringLiteral("picks")).value_or(QString()).split(QLatin1Char('|'));
        f.parameters.append(p);
    }
    // Browser keys "1" to "5" are true only when their trimmed value is exactly "1".
    for (int b = 0; b < 5; ++b)
        f.browsers[std::size_t(b)] =
            ini.value(QStringLiteral("browser"), QString::number(b + 1)).value_or(QString()).trimmed() == QLatin1String("1");
    return f;
}

ScriptView showScript(const ScriptFile &file, const QStringList &languageLines)
{
    ScriptView view;
    for (const ScriptParameter &p : file.parameters) {
        const QString value = replaceLanguagePlaceholders(p.defaultValue, languageLines);
        // A parameter whose default is empty after its placeholders gets no row.
        if (value.isEmpty())
            continue;
        const bool pick = p.style.compare(QLatin1String("pick"), Qt::CaseInsensitive) == 0;
        if (!p.style.isEmpty() && !pick)
            continue;
        ParameterRow row;
        row.number = p.number;
        row.label = replaceLanguagePlaceholders(p.label, languageLines);
        row.value = value;
        row.pick = pick;
        if (pick)
            for (const QString &choice : p.picks)
                row.picks.append(replaceLanguagePlaceholders(choice, languageLines));
        view.rows.append(row);
    }
    view.text = renderScript(file, defaults(file, languageLines), languageLines);
    return view;
}

QString regenerateScript(const ScriptFile &file, const QList<ParameterRow> &rows, const QStringList &languageLines)
{
    std::map<int, QString> values = defaults(file, languageLines);
    // Rows overlay the defaults by number, and an empty row value keeps the default. For example,
    // rows 1 and 3 plus a default "x" for parameter 2 give {1: row, 2: x, 3: row}.
    for (const ParameterRow &r : rows)
        if (!r.value.isEmpty())
            values[r.number] = r.value;
    return renderScript(file, values, languageLines);
}

QString applyParameters(const QString &text, const std::map<int, QString> &values)
{
    static const QString marker = QStringLiteral("#%");
    QString out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(marker, from);
        if (at < 0)
            break;
        const qsizetype digits = at + marker.size();
        qsizetype end = digits;
        // At most nine ASCII digits are read after the marker.
        while (end < text.size() && end - digits < 9 && text.at(end).unicode() >= '0' && text.at(end).unicode() <= '9')
            ++end;
        // The longest leading number with a value.
        qsizetype used = 0;
        const QString *value = nullptr;
        // The longest prefix is tried first. "#%12" with values for 1 and 12 uses 12; with a value
        // for 1 only, it uses 1 and leaves "2". A leading "0" never matches, so "#%01" stays as
        // written.
        for (qsizetype len = end - digits; len > 0 && !value; --len) {
            const auto it = values.find(text.mid(digits, len).toInt());
            if (it != values.end() && text.at(digits) != QLatin1Char('0')) {
                value = &it->second;
                used = len;
            }
        }
        if (!value) {
            // On no match, "#%" is copied and scanning resumes at the digits.
            out += QStringView(text).mid(from, digits - from);
            from = digits;
            continue;
        }
        out += QStringView(text).mid(from, at - from);
        out += *value;
        from = digits + used;
    }
    out += QStringView(text).mid(from);
    return out;
}

} // namespace qm::snippets
