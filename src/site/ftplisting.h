// One line of an FTP server's long-form folder listing (LIST) turned into the facts the FTP window
// and the transfers use: name, folder or file, size, modification time and UNIX permissions. Reads
// EPLF, the UNIX long listing (with its NetPresenz and NetWare variants), MultiNet/VMS and
// MS-DOS/Windows NT lines. Plain C++: a pure function of the line and the current time that
// allocates nothing and points into the line it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qm::site {

// What the time of a listing entry says.
enum class ListingTimeKind : int {
    None = 0,     // no usable time on the line
    Exact = 1,    // seconds given by the server itself (EPLF)
    DateTime = 2, // a date with hours and minutes
    Date = 3,     // a date alone (at 00:00)
};

// One recognised line. Names and ids are ranges of the line the parser was given, neither copied
// nor terminated: they live as long as that line. A name is the server's bytes as they are (any
// encoding, possibly "." or "..", possibly with "/"): it is outside input, and whoever turns it into
// a local path checks it with isSafeLocalName (localname.h) first.
struct ListingEntry {
    std::size_t nameOffset = 0;
    std::size_t nameLength = 0; // never 0 in a recognised line
    bool canEnter = false;      // may be a folder: changing into it is worth trying
    bool canRetrieve = false;   // may be a file: downloading it is worth trying
    bool hasSize = false;
    std::int64_t size = 0; // bytes, when hasSize; never negative
    ListingTimeKind timeKind = ListingTimeKind::None;
    // Seconds since 1970-01-01 00:00 of the given date and time in the proleptic Gregorian calendar,
    // the server's clock taken as UTC; 0 when timeKind is None.
    std::int64_t time = 0;
    bool hasId = false; // the line carries a unique identifier (EPLF "i" fact)
    std::size_t idOffset = 0;
    std::size_t idLength = 0;
    // UNIX lines: up to nine characters after the type letter (rwxr-xr-x), zero-terminated; empty
    // for the other layouts.
    char permissions[10] = {};

    std::string_view name(std::string_view line) const { return line.substr(nameOffset, nameLength); }
    std::string_view id(std::string_view line) const { return line.substr(idOffset, idLength); }
};

// Reads one listing line (without its line break) of `length` bytes; `now` is the current time in
// seconds since 1970 (UTC), used to guess the year of UNIX lines that give a time instead of a year,
// and taken within the years 0 to 9999. Returns true and fills *out when the line was recognised;
// otherwise returns false with *out reset to an empty entry. Lines of fewer than two bytes, header
// and summary lines ("total 12") and lines without a name are not recognised.
//
// Numbers on the line are decimal digits only; a size or time that is not all digits, or that does
// not fit in 63 bits, is treated as absent (hasSize false, timeKind None) rather than wrapped or cut.
// A date or time of day out of range (month 13, day 0 or 32, 25:00, 10:60, a year past 9999) gives
// timeKind None; the entry itself is still recognised.
bool parseListingLine(const char *line, std::size_t length, std::int64_t now, ListingEntry *out);

inline bool parseListingLine(std::string_view line, std::int64_t now, ListingEntry *out)
{
    return parseListingLine(line.data(), line.size(), now, out);
}

} // namespace qm::site
