// The file field of the tag dialogs without its widget: the path a dialog writes for the field's
// text, the relative-path question's remembered answer, the relative path itself, and the file
// dialog's filter. Core only: the question is handed in as a function.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::authoring {

inline const QString kFileScheme = QStringLiteral("file://");

// The text without a leading "file://".
QString stripFileScheme(const QString &text);

// The path of a file relative to a document: "../" for each of the document's folders below the
// folders both share (compared whole, case counted), then the file's own folders below them, then
// its name. Backslashes count as slashes. A file in the document's folder gives its bare name.
QString MakeRelativePath(const QString &filePath, const QString &documentPath);

// The value the relative-path question stores: bit 0 the answer was Yes, bit 1 do not ask again.
inline constexpr int kRelativeYes = 1;
inline constexpr int kRelativeDontAsk = 2;
inline int relativePathAnswer(bool yes, bool dontAskAgain)
{
    return (yes ? kRelativeYes : 0) | (dontAskAgain ? kRelativeDontAsk : 0);
}

// Shows the relative-path question and returns the value to store (see relativePathAnswer).
using RelativePathQuestion = std::function<int()>;

// The text a dialog writes for a file field (ShowNCalc): the field without "file://", or that path
// relative to the document. A relative path is considered only for an existing file or folder, a
// document with a file name, and a path whose first character equals the document's. The setting
// "CalcRelativePath" then decides, or the question is asked and its answer stored. A refused
// settings write throws app::IniWriteError.
QString ShowNCalc(const QString &fieldText, const QString &documentPath, app::MainIni &ini,
                  const RelativePathQuestion &ask);

// The filter of a file field's open dialog as Qt filter entries: the image entries of language text
// 545 first in an image field, then those of text 446. Each text holds descriptions and patterns
// alternately, separated by "|"; empty pieces are skipped.
QStringList fileFieldFilters(const prefs::LanguageTable &lang, bool imageField);

} // namespace qm::authoring
