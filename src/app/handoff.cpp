/*
 * Builds the hand-off record from the first argument and reads it back, resolving a relative path
 * against the sender's folder before encoding it.
 */
#include "app/handoff.h"

#include <QDir>
#include <QFile>

namespace qm::app {

QByteArray buildHandoffRecord(const QString &argument, const QString &workingFolder)
{
    QByteArray text;
    if (!argument.isEmpty())
        text = QFile::encodeName(QDir::isAbsolutePath(argument) ? argument
                                                                : QDir(workingFolder).absoluteFilePath(argument));
    // The +1 keeps a terminating zero: a 300-byte path gives 301 bytes, a shorter one 262.
    QByteArray record(qMax<qsizetype>(kHandoffRecordSize, text.size() + 1), '\0');
    memcpy(record.data(), text.constData(), size_t(text.size()));
    return record;
}

QString parseHandoffRecord(const QByteArray &record)
{
    const qsizetype zero = record.indexOf('\0');
    return QFile::decodeName(zero < 0 ? record : record.left(zero));
}

} // namespace qm::app
