// Fuzz target: decoding the bytes of a data file (UTF-8 with or without a byte-order mark, else an
// 8-bit code page) and the code-page conversions under it. Valid UTF-8 must decode as UTF-8, and bytes
// read in a single-byte page must convert back to the same bytes by every path.
#include "app/datafile.h"
#include "documents/codepage.h"
#include "fuzzinput.h"

using namespace qm;
using qm::fuzz::shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The pages a language folder names, an unknown page (read as ISO-8859-1) and UTF-8.
    static const int kPages[] = {1251, 1252, 866, 20866, 10007, 28595, 1250, 0, documents::kUtf8CodePage};
    qm::fuzz::FuzzInput in(data, size);
    const int page = kPages[in.byte() % std::size(kPages)];
    const QByteArray bytes = in.restRaw();

    const QString text = app::decodeDataText(bytes, page);
    const bool valid = documents::isValidUtf8(bytes);
    // (QString::fromUtf8 drops a leading byte-order mark, so that is left out of this comparison.)
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        FUZZ_CHECK(valid == (QString::fromUtf8(bytes).toUtf8() == bytes), "UTF-8 is valid exactly when it reads back",
                   shown(bytes));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        FUZZ_CHECK(text == QString::fromUtf8(bytes.mid(3)), "a byte-order mark means UTF-8", shown(bytes));
    else if (valid)
        FUZZ_CHECK(text == QString::fromUtf8(bytes), "valid UTF-8 reads as UTF-8", shown(bytes));
    if (page == documents::kUtf8CodePage)
        return 0;

    // Every byte of a single-byte page has its own character, so nothing is lost either way.
    const QString decoded = documents::decode(bytes, page);
    FUZZ_CHECK(decoded.size() == bytes.size(), "one character a byte", shown(bytes));
    bool lossless = false;
    FUZZ_CHECK(documents::encode(decoded, page, &lossless) == bytes && lossless, "a decoded text encodes back",
               shown(bytes));
    const QByteArray utf8 = documents::toUtf8(bytes, page);
    FUZZ_CHECK(utf8 == decoded.toUtf8(), "straight to UTF-8 is the same as through a text", shown(bytes));
    FUZZ_CHECK(documents::utf8Size(bytes, page) == utf8.size(), "the UTF-8 size is the size of the UTF-8",
               shown(bytes));
    FUZZ_CHECK(documents::toUtf8(QByteArray(bytes.constData(), bytes.size()), page) == utf8,
               "converting in place gives the same UTF-8", shown(bytes));
    lossless = false;
    FUZZ_CHECK(documents::fromUtf8(utf8, page, &lossless) == bytes && lossless, "UTF-8 converts back to the page",
               shown(bytes));
    FUZZ_CHECK(documents::firstUnmappable(utf8, page) == -1, "a page's own text has nothing it cannot write",
               shown(bytes));
    return 0;
}
