// Fuzz target: the picture header reader. The first byte picks the extension, the rest are the file's
// bytes, handed over without a copy so that a read past them is a read past the buffer. A size found
// is positive and fits in 31 bits.
#include "authoring/picturesize.h"
#include "fuzzinput.h"

using namespace qm::authoring;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const char *const kExtensions[] = {"bmp", "png", "gif", "jpg", "jpeg", "PNG", "Jpg", "txt"};
    qm::fuzz::FuzzInput in(data, size);
    const QString ext = QString::fromLatin1(kExtensions[in.byte() % std::size(kExtensions)]);
    const QByteArray bytes = in.restRaw();
    if (const auto s = pictureSize(bytes, ext))
        FUZZ_CHECK(s->width > 0 && s->height > 0, "a picture's size is positive",
                   QStringLiteral("%1 x %2").arg(s->width).arg(s->height));
    return 0;
}
