/*
 * Finds which line-end styles a text contains and builds the label and value rows of a file's
 * properties in the language table's words. The kinds lineEndKinds finds decide whether
 * fileProperties shows the format's one line-end style or the mixed text.
 */
#include "documents/fileproperties.h"

#include "documents/codepage.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QDateTime>
#include <QDir>
#include <cstring>

namespace qm::documents {

LineEndKinds lineEndKinds(const QByteArray &text)
{
    LineEndKinds k;
    const char *s = text.constData();
    const char *const end = s + text.size();
    // Only the line-end bytes are looked at: memchr finds the next CR or LF at memory speed.
    while (s < end && !(k.crlf && k.lf && k.cr)) {
        const char *cr = static_cast<const char *>(std::memchr(s, '\r', size_t(end - s)));
        // LF is searched only before the next CR, so an LF right after a CR counts as CR LF:
        // "a\r\nb\n" gives CR LF at 1, then LF at 4.
        const char *lf = static_cast<const char *>(std::memchr(s, '\n', size_t((cr ? cr : end) - s)));
        if (lf) {
            k.lf = true;
            s = lf + 1;
        } else if (cr) {
            // A CR as the last byte counts as a lone CR.
            if (cr + 1 < end && cr[1] == '\n') {
                k.crlf = true;
                s = cr + 2;
            } else {
                k.cr = true;
                s = cr + 1;
            }
        } else {
            break;
        }
    }
    return k;
}

QList<PropertyRow> fileProperties(const QFileInfo &file, const TextFormat &format, const LineEndKinds &ends,
                                  const prefs::LanguageTable &lang, const QLocale &locale)
{
    // Indexed by int(format.lineEnd), so the order must follow the LineEnd enum: CrLf, Lf, Cr.
    static const char *const endNames[] = {"CR LF", "LF", "CR"};
    // Access as QFileInfo reports it for the running process, e.g. "rw-" for a writable file that
    // is not executable.
    const QString permissions = QStringLiteral("%1%2%3")
                                    .arg(file.isReadable() ? QLatin1Char('r') : QLatin1Char('-'))
                                    .arg(file.isWritable() ? QLatin1Char('w') : QLatin1Char('-'))
                                    .arg(file.isExecutable() ? QLatin1Char('x') : QLatin1Char('-'));
    return {
        {lang.text(txt::NameColumn), file.fileName()},
        {lang.text(txt::PathLabel), QDir::toNativeSeparators(file.absolutePath())},
        {lang.text(txt::SizeColumn), locale.formattedDataSize(file.size())},
        {lang.text(txt::DateColumn), locale.toString(file.lastModified(), QLocale::LongFormat)},
        {lang.text(txt::AttributesColumn), permissions},
        {lang.text(txt::EncodingLabel), QString::fromLatin1(codePageName(format.codePage))
                                            + (format.bom ? QStringLiteral(" (BOM)") : QString())},
        {lang.text(txt::LineEndsLabel),
         ends.mixed() ? lang.text(txt::MixedLineEnds) : QString::fromLatin1(endNames[int(format.lineEnd)])},
    };
}

} // namespace qm::documents
