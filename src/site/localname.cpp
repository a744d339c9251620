// Checking and decoding remote names; see localname.h.
#include "site/localname.h"

#include "documents/codepage.h"

namespace qm::site {

// A name is rejected as soon as one UTF-16 unit is a separator or NUL, wherever it sits.
bool isSafeLocalName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() == 0)
            return false;
    return true;
}

QString decodeListingName(QByteArrayView bytes, int codePage)
{
    const QByteArray raw = bytes.toByteArray();
    // Valid UTF-8 is tried first, so pure ASCII names read the same whatever code page is given.
    if (documents::isValidUtf8(raw))
        return QString::fromUtf8(raw);
    return documents::decode(raw, codePage);
}

} // namespace qm::site
