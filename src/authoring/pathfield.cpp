#include "authoring/pathfield.h"

#include "app/mainini.h"
#include "documents/filetypes.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QFileInfo>

namespace qm::authoring {

QString stripFileScheme(const QString &text)
{
    return text.startsWith(kFileScheme) ? text.mid(kFileScheme.size()) : text;
}

QString MakeRelativePath(const QString &filePath, const QString &documentPath)
{
    // With file "/a/b/c/x.png" and document "/a/b/d/p.html", the shared folders are "", "a" and
    // "b", and the result is "../c/x.png".
    QStringList file = QString(filePath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    QStringList doc = QString(documentPath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    const QString name = file.takeLast();
    doc.removeLast();
    qsizetype common = 0;
    while (common < file.size() && common < doc.size() && file[common] == doc[common])
        ++common;
    // Adds one "../" for each of the document's folders below the shared ones.
    QString result = QStringLiteral("../").repeated(doc.size() - common);
    for (qsizetype i = common; i < file.size(); ++i)
        result += file[i] + QLatin1Char('/');
    return result + name;
}

QString ShowNCalc(const QString &fieldText, const QString &documentPath, app::MainIni &ini,
                  const RelativePathQuestion &ask)
{
    const QString path = stripFileScheme(fieldText);
    // In each of these cases the stripped path is returned without asking.
    if (path.isEmpty() || !QFileInfo::exists(path) || documentPath.isEmpty() || documentPath[0] != path[0])
        return path;
    // The stored answer is used only when its "do not ask" bit is set. Otherwise the question is
    // asked and its new answer is stored every time.
    int answer = ini.read(app::keys::CalcRelativePath);
    if (!(answer & kRelativeDontAsk)) {
        answer = ask();
        ini.write(app::keys::CalcRelativePath, answer);
    }
    return (answer & kRelativeYes) ? MakeRelativePath(path, documentPath) : path;
}

QStringList fileFieldFilters(const prefs::LanguageTable &lang, bool imageField)
{
    QStringList pieces;
    QList<int> texts{txt::AllFilesFilter};
    if (imageField)
        texts.prepend(txt::ImageFilesFilter);
    // Image texts come first, and empty pieces are dropped before rejoining, so a doubled "|"
    // makes no empty entry.
    for (int n : texts)
        for (const QString &p : lang.text(n).split(QLatin1Char('|')))
            if (!p.isEmpty())
                pieces << p;
    return documents::qtFilters(pieces.join(QLatin1Char('|')));
}

} // namespace qm::authoring
