// What "File properties" shows for a saved document: labelled rows of name, folder, size, date,
// permissions, encoding and line ends, in the interface language and its locale. Core only.
#pragma once

#include "documents/documentfile.h"

#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QString>

namespace qm::prefs {
class LanguageTable;
}

namespace qm::documents {

// Which line ends a text holds.
struct LineEndKinds {
    bool crlf = false;
    bool lf = false; // a LF without a CR before it
    bool cr = false; // a CR without a LF after it
    bool mixed() const { return int(crlf) + int(lf) + int(cr) > 1; }
};
LineEndKinds lineEndKinds(const QByteArray &text);

struct PropertyRow {
    QString label;
    QString value;
};

// The rows for a file; the line ends are named by the format's style, or "mixed" when the text holds
// more than one kind.
QList<PropertyRow> fileProperties(const QFileInfo &file, const TextFormat &format, const LineEndKinds &ends,
                                  const prefs::LanguageTable &lang, const QLocale &locale);

} // namespace qm::documents
