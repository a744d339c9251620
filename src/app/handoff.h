// The hand-off record a second copy of the program sends to the running one: a 262-byte buffer with
// the first command-line argument as a zero-terminated byte string (empty when there was none).
//
// An argument that does not fit 261 bytes is never cut: the record then grows to the argument's
// length plus its terminating zero (a "long record"); the receiver reads any record the same way.
#pragma once

#include <QByteArray>
#include <QString>

namespace qm::app {

inline constexpr int kHandoffRecordSize = 262;
inline constexpr int kHandoffMaxRecordSize = 64 * 1024;

// The argument is a file path: it is made absolute against the sender's working folder, since the
// running copy has a folder of its own.
QByteArray buildHandoffRecord(const QString &argument, const QString &workingFolder);

// The text of a record up to its terminating zero; a record without one is read to its end.
QString parseHandoffRecord(const QByteArray &record);

} // namespace qm::app
