// Names that arrive from an FTP server (listing lines) on their way to the local disk: the check a
// name passes before it becomes part of a local path, and its bytes read as text. Qt Core only.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace qm::site {

// Whether a remote name may become one component of a local path: not empty, not "." or "..", and
// without "/", "\" or NUL (any of which would let a server write outside the chosen folder).
bool isSafeLocalName(QStringView name);

// A listing name's bytes as text: UTF-8 when they are valid UTF-8, otherwise the given 8-bit code
// page (Windows code-page number, as in documents/codepage.h; an unknown page reads as ISO-8859-1).
QString decodeListingName(QByteArrayView bytes, int codePage);

} // namespace qm::site
