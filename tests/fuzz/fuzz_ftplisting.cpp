// Fuzz target: the FTP listing line reader. The input is the current time (8 bytes, little-endian
// seconds since 1970), then the line, handed over without a copy so that a read past it is a read
// past the buffer. A recognised line has a non-empty name and an id inside the line, at most nine
// permission letters, and no size or time it does not claim; a refused line leaves an empty record;
// bytes after the line's end never change the result; a year guessed for a UNIX line lies less than
// 350 days before now and at most a year and a day after it.
#include "fuzzinput.h"
#include "site/ftplisting.h"

#include <cstring>
#include <string>

using namespace qm::site;
using qm::fuzz::shown;

namespace {

bool sameEntry(const ListingEntry &a, const ListingEntry &b)
{
    return a.nameOffset == b.nameOffset && a.nameLength == b.nameLength && a.canEnter == b.canEnter
           && a.canRetrieve == b.canRetrieve && a.hasSize == b.hasSize && a.size == b.size
           && a.timeKind == b.timeKind && a.time == b.time && a.hasId == b.hasId && a.idOffset == b.idOffset
           && a.idLength == b.idLength && std::strcmp(a.permissions, b.permissions) == 0;
}

bool isUnixType(char c) { return c && std::strchr("-bcdlps", c); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qm::fuzz::FuzzInput in(data, size);
    std::uint64_t clock = 0;
    for (int i = 0; i < 8; ++i)
        clock |= std::uint64_t(in.byte()) << (8 * i);
    const auto now = std::int64_t(clock);
    const QByteArray line = in.restRaw();
    const std::size_t length = std::size_t(line.size());
    const auto what = [&] { return shown(line); };

    ListingEntry e;
    const bool recognised = parseListingLine(line.constData(), length, now, &e);
    FUZZ_CHECK(e.permissions[9] == '\0' && std::strlen(e.permissions) <= 9, "at most nine permission letters", what());
    if (!recognised) {
        FUZZ_CHECK(sameEntry(e, ListingEntry()), "a refused line leaves an empty record", what());
    } else {
        FUZZ_CHECK(length >= 2, "lines of fewer than two bytes are refused", what());
        FUZZ_CHECK(e.nameLength > 0 && e.nameOffset <= length && e.nameLength <= length - e.nameOffset,
                   "the name is a non-empty range of the line", what());
        FUZZ_CHECK(!e.hasId || (e.idOffset <= length && e.idLength <= length - e.idOffset),
                   "the id is a range of the line", what());
        FUZZ_CHECK(e.hasSize ? e.size >= 0 : e.size == 0, "a size is given only with hasSize, and never negative",
                   what());
        const int kind = int(e.timeKind);
        FUZZ_CHECK(kind >= 0 && kind <= 3 && (e.timeKind != ListingTimeKind::None || e.time == 0),
                   "a time is given only with a time kind", what());
        FUZZ_CHECK(isUnixType(line[0]) || e.permissions[0] == '\0', "only UNIX lines have permissions", what());

        // A guessed year: the date part lies less than 350 days before now, and the date is at most
        // a year and a day ahead of now.
        constexpr std::int64_t kDay = 86400;
        const bool nowInRange = now >= -62167219200 && now <= 253402300799;
        if (isUnixType(line[0]) && e.timeKind == ListingTimeKind::DateTime && nowInRange)
            FUZZ_CHECK(e.time > now - 30240000 && e.time < now + 367 * kDay, "a guessed year lies near now",
                       what() + QStringLiteral("\nnow %1, time %2").arg(now).arg(e.time));
    }

    // The same line followed by more bytes, with the same length: the result must not change.
    std::string longer(line.constData(), length);
    longer += " -> x Mar  5 12:00 2004 \t;1 5-MAR-2004 14:30 <DIR> name";
    ListingEntry again;
    const bool recognisedAgain = parseListingLine(longer.data(), length, now, &again);
    FUZZ_CHECK(recognisedAgain == recognised && sameEntry(again, e), "bytes after the line change nothing", what());
    return 0;
}
