// The FTP listing line reader: one function per layout (EPLF, UNIX, VMS, MS-DOS), chosen by the
// line's first character, over shared readers for numbers, month names and calendar dates.
#include "site/ftplisting.h"

#include <cstring>
#include <limits>

namespace qm::site {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// A month and day without a year lie less than this before now (350 days).
constexpr std::int64_t kYearGuessWindow = 30240000;
// The current time is taken between 0000-01-01 00:00 and 9999-12-31 23:59:59, so that every date
// the year guess tries stays far from the 64-bit limits.
constexpr std::int64_t kEarliestNow = -62167219200;
constexpr std::int64_t kLatestNow = 253402300799;
constexpr std::int64_t kLatestYear = 9999;
constexpr std::int64_t kNoNumber = -1;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the decimal digits s[0..n); kNoNumber when n is 0, a character is not a digit or the
// value does not fit in 63 bits.
std::int64_t fieldNumber(const char *s, std::size_t n)
{
    if (n == 0)
        return kNoNumber;
    std::int64_t value = 0;
    if (n <= 18) { // cannot overflow
        for (std::size_t i = 0; i < n; ++i) {
            if (!isDigit(s[i]))
                return kNoNumber;
            value = value * 10 + (s[i] - '0');
        }
        return value;
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < n; ++i) {
        if (!isDigit(s[i]))
            return kNoNumber;
        const int digit = s[i] - '0';
        if (value > (kMax - digit) / 10)
            return kNoNumber;
        value = value * 10 + digit;
    }
    return value;
}

// A run of digits read by readDigits: its value (kNoNumber when too large) and its length.
struct Digits {
    std::int64_t value = kNoNumber;
    std::size_t count = 0;
};

Digits readDigits(const char *s, std::size_t n, std::size_t &pos)
{
    const std::size_t start = pos;
    while (pos < n && isDigit(s[pos]))
        ++pos;
    return {fieldNumber(s + start, pos - start), pos - start};
}

std::size_t skipRun(const char *s, std::size_t n, std::size_t pos, char c)
{
    while (pos < n && s[pos] == c)
        ++pos;
    return pos;
}

std::size_t skipField(const char *s, std::size_t n, std::size_t pos)
{
    while (pos < n && s[pos] != ' ')
        ++pos;
    return pos;
}

// 1 to 12 when s[0..n) is a three-letter English month name, each letter in either case; else 0.
// (c | 0x20) equals a lower-case letter exactly when c is that letter or its upper case.
int monthNumber(const char *s, std::size_t n)
{
    if (n != 3)
        return 0;
    const auto key = std::uint32_t((s[0] | 0x20) & 0xFF) << 16 | std::uint32_t((s[1] | 0x20) & 0xFF) << 8
                     | std::uint32_t((s[2] | 0x20) & 0xFF);
    constexpr auto name = [](const char (&m)[4]) {
        return std::uint32_t(m[0]) << 16 | std::uint32_t(m[1]) << 8 | std::uint32_t(m[2]);
    };
    switch (key) {
    case name("jan"): return 1;
    case name("feb"): return 2;
    case name("mar"): return 3;
    case name("apr"): return 4;
    case name("may"): return 5;
    case name("jun"): return 6;
    case name("jul"): return 7;
    case name("aug"): return 8;
    case name("sep"): return 9;
    case name("oct"): return 10;
    case name("nov"): return 11;
    case name("dec"): return 12;
    default: return 0;
    }
}

// Days from 1970-01-01 to the given date (month 1 to 12) in the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day)
{
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1; // from 1 March
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t yearOf(std::int64_t seconds)
{
    std::int64_t days = seconds / kSecondsPerDay;
    if (seconds % kSecondsPerDay < 0)
        --days;
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100); // from 1 March
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    return yearOfEra + era * 400 + (shiftedMonth >= 10); // January and February belong to the next year
}

// The year of a month and day given without one: the first year from last year on whose date lies
// less than 350 days before now. Next year's date always lies after now, so the search ends there.
std::int64_t guessYear(std::int64_t now, std::int64_t month, std::int64_t day)
{
    const std::int64_t current = yearOf(now);
    for (std::int64_t year = current - 1; year < current + 1; ++year)
        if (now - daysFromCivil(year, month, day) * kSecondsPerDay < kYearGuessWindow)
            return year;
    return current + 1;
}

// Two-digit years are 2000 + year below 50, 1900 + year from 50 on, and a one-digit year is read the
// same way (a server that drops the leading zero); a three-digit year counts from 1900 (servers that
// print the year minus 1900).
std::int64_t fullYear(const Digits &year)
{
    if (year.value < 0)
        return kNoNumber;
    if (year.count <= 2 && year.value < 50)
        return 2000 + year.value;
    if (year.value < 1000)
        return 1900 + year.value;
    return year.value;
}

bool validMonthDay(std::int64_t month, std::int64_t day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool validDate(std::int64_t year, std::int64_t month, std::int64_t day)
{
    return year >= 0 && year <= kLatestYear && validMonthDay(month, day);
}

bool validClock(std::int64_t hours, std::int64_t minutes)
{
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59;
}

// Sets the entry's time from a date and time of day already checked by validDate and validClock. A
// day past the month's end (30 February) runs on into the next month.
void setTime(ListingEntry &e, ListingTimeKind kind, std::int64_t year, std::int64_t month, std::int64_t day,
             std::int64_t hours = 0, std::int64_t minutes = 0)
{
    e.timeKind = kind;
    e.time = daysFromCivil(year, month, day) * kSecondsPerDay + hours * 3600 + minutes * 60;
}

// "+" facts "," ... TAB name. Each fact is ended by a comma or by the TAB.
bool parseEplf(const char *s, std::size_t n, ListingEntry &e)
{
    const void *tab = std::memchr(s, '\t', n);
    if (!tab)
        return false;
    const std::size_t tabPos = std::size_t(static_cast<const char *>(tab) - s);
    for (std::size_t pos = 1; pos < tabPos;) {
        std::size_t end = pos;
        while (end < tabPos && s[end] != ',')
            ++end;
        const std::size_t length = end - pos;
        if (length > 0) {
            const char *fact = s + pos;
            switch (fact[0]) {
            case '/':
                e.canEnter = true;
                break;
            case 'r':
                e.canRetrieve = true;
                break;
            case 's': {
                const std::int64_t size = fieldNumber(fact + 1, length - 1);
                e.hasSize = size >= 0;
                e.size = e.hasSize ? size : 0;
                break;
            }
            case 'm': {
                const std::int64_t time = fieldNumber(fact + 1, length - 1);
                e.timeKind = time >= 0 ? ListingTimeKind::Exact : ListingTimeKind::None;
                e.time = time >= 0 ? time : 0;
                break;
            }
            case 'i':
                e.hasId = true;
                e.idOffset = pos + 1;
                e.idLength = length - 1;
                break;
            default: // facts we do not use ("up755" and the like)
                break;
            }
        }
        pos = end + 1;
    }
    e.nameOffset = tabPos + 1;
    e.nameLength = n - e.nameOffset;
    return e.nameLength > 0;
}

// The UNIX long listing: type and permissions, link count, owner, group, size, month, day, then a
// year or a time of day, then the name. Fields are runs of non-blanks; the owner and group fields may
// be missing (the size is the last field before the month), and NetPresenz writes "folder" for both.
bool parseUnix(const char *s, std::size_t n, std::int64_t now, ListingEntry &e)
{
    const char type = s[0];
    e.canEnter = type == 'd' || type == 'l';
    e.canRetrieve = type == '-' || type == 'l';

    enum State { Permissions, LinkCount, Owner, GroupOrSize, SizeOrMonth, Day, YearOrTime };
    State state = Permissions;
    const char *sizeField = nullptr;
    std::size_t sizeLength = 0;
    const char *earlierField = nullptr; // the size candidate before sizeField
    std::size_t earlierLength = 0;
    std::int64_t month = 0;
    std::int64_t day = kNoNumber;
    std::size_t pos = 0;
    for (;;) {
        pos = skipRun(s, n, pos, ' ');
        const std::size_t start = pos;
        pos = skipField(s, n, pos);
        if (pos >= n) // the line ends inside this field: no name follows it
            return false;
        const char *field = s + start;
        const std::size_t length = pos - start;
        switch (state) {
        case Permissions: {
            // The (up to) nine letters after the type letter; an ACL mark ("+") or a link count
            // written against the field stays out.
            const std::size_t count = length > 9 ? 9 : length - 1;
            std::memcpy(e.permissions, field + 1, count);
            e.permissions[count] = '\0';
            state = LinkCount;
            break;
        }
        case LinkCount:
            state = length == 6 && field[0] == 'f' ? GroupOrSize : Owner;
            break;
        case Owner:
            state = GroupOrSize;
            break;
        case GroupOrSize:
            sizeField = field;
            sizeLength = length;
            state = SizeOrMonth;
            break;
        case SizeOrMonth:
            if (const int m = monthNumber(field, length)) {
                month = m;
                state = Day;
            } else {
                earlierField = sizeField;
                earlierLength = sizeLength;
                sizeField = field;
                sizeLength = length;
            }
            break;
        case Day:
            state = YearOrTime;
            // A day is one or two digits. A time or year right after the month means the day came
            // before it ("size day month time", as paramiko's SFTP server writes): this field is
            // then the time or year.
            if (length < 4 || !earlierField || sizeLength > 2) {
                day = fieldNumber(field, length);
                break;
            }
            day = fieldNumber(sizeField, sizeLength);
            sizeField = earlierField;
            sizeLength = earlierLength;
            [[fallthrough]];
        case YearOrTime: {
            const bool isClock = (length == 4 && field[1] == ':') || (length == 5 && field[2] == ':');
            if (isClock) {
                const std::int64_t hours = fieldNumber(field, length - 3);
                const std::int64_t minutes = fieldNumber(field + length - 2, 2);
                if (validMonthDay(month, day) && validClock(hours, minutes))
                    setTime(e, ListingTimeKind::DateTime, guessYear(now, month, day), month, day, hours, minutes);
            } else if (length >= 4) {
                const std::int64_t year = fieldNumber(field, length);
                if (validDate(year, month, day))
                    setTime(e, ListingTimeKind::Date, year, month, day);
            } else {
                return false;
            }
            const std::int64_t size = fieldNumber(sizeField, sizeLength);
            e.hasSize = size >= 0;
            e.size = e.hasSize ? size : 0;

            std::size_t nameStart = pos + 1; // just after the blank that ends this field
            std::size_t nameEnd = n;
            if (type == 'l') { // drop the link's target
                const std::string_view name(s + nameStart, nameEnd - nameStart);
                const std::size_t arrow = name.find(" -> ");
                if (arrow != std::string_view::npos)
                    nameEnd = nameStart + arrow;
            }
            // NetWare puts the name three blanks further on.
            if ((s[1] == ' ' || s[1] == '[') && nameEnd - nameStart > 3
                && std::memcmp(s + nameStart, "   ", 3) == 0)
                nameStart += 3;
            e.nameOffset = nameStart;
            e.nameLength = nameEnd - nameStart;
            return e.nameLength > 0;
        }
        }
    }
}

// MultiNet and other VMS servers: NAME.EXT;version  blocks  day-MON-year hh:mm[:ss] ... The name is
// the text before the first ";", and a folder's name ends in ".DIR".
bool parseVms(const char *s, std::size_t n, std::size_t semicolon, ListingEntry &e)
{
    std::size_t nameLength = semicolon;
    if (nameLength > 4 && std::memcmp(s + nameLength - 4, ".DIR", 4) == 0) {
        nameLength -= 4;
        e.canEnter = true;
    } else {
        e.canRetrieve = true;
    }
    if (nameLength == 0)
        return false;

    std::size_t pos = skipField(s, n, semicolon + 1); // the version
    pos = skipRun(s, n, pos, ' ');
    pos = skipField(s, n, pos); // the size in blocks (not used)
    pos = skipRun(s, n, pos, ' ');

    const Digits day = readDigits(s, n, pos);
    if (day.count == 0 || pos >= n || s[pos] != '-')
        return false;
    pos = skipRun(s, n, pos, '-');
    const std::size_t monthStart = pos;
    while (pos < n && s[pos] != '-')
        ++pos;
    const int month = monthNumber(s + monthStart, pos - monthStart);
    if (month == 0 || pos >= n)
        return false;
    pos = skipRun(s, n, pos, '-');
    const Digits year = readDigits(s, n, pos);
    if (year.count == 0 || pos >= n || s[pos] != ' ')
        return false;
    pos = skipRun(s, n, pos, ' ');
    const Digits hours = readDigits(s, n, pos);
    if (hours.count == 0 || pos >= n || s[pos] != ':')
        return false;
    pos = skipRun(s, n, pos, ':');
    // The minutes end at ":" (seconds follow), at a blank or at the end of the line.
    const Digits minutes = readDigits(s, n, pos);
    if (minutes.count == 0)
        return false;

    const std::int64_t fullYearValue = fullYear(year);
    if (validDate(fullYearValue, month, day.value) && validClock(hours.value, minutes.value))
        setTime(e, ListingTimeKind::DateTime, fullYearValue, month, day.value, hours.value, minutes.value);
    e.nameOffset = 0;
    e.nameLength = nameLength;
    return true;
}

// MS-DOS and Windows NT (IIS): mm-dd-yy  hh:mmAM  <DIR> or size  name. Also read: four-digit years
// at the end (mm-dd-yyyy), year first when it has four digits (yyyy-mm-dd), 24-hour times without
// AM/PM, and sizes with thousands separators (9,730).
bool parseDos(const char *s, std::size_t n, ListingEntry &e)
{
    std::size_t pos = 0;
    const Digits first = readDigits(s, n, pos);
    if (pos >= n || s[pos] != '-')
        return false;
    pos = skipRun(s, n, pos, '-');
    const Digits second = readDigits(s, n, pos);
    if (second.count == 0 || pos >= n || s[pos] != '-')
        return false;
    pos = skipRun(s, n, pos, '-');
    const Digits third = readDigits(s, n, pos);
    if (third.count == 0 || pos >= n || s[pos] != ' ')
        return false;
    pos = skipRun(s, n, pos, ' ');

    Digits hours = readDigits(s, n, pos);
    if (hours.count == 0 || pos >= n || s[pos] != ':')
        return false;
    ++pos;
    const Digits minutes = readDigits(s, n, pos);
    if (minutes.count == 0)
        return false;
    if (pos + 1 < n && (s[pos + 1] == 'M' || s[pos + 1] == 'm')) {
        const char half = s[pos];
        if (half == 'A' || half == 'a' || half == 'P' || half == 'p') {
            if (hours.value > 12)
                hours.value = kNoNumber;
            else if (hours.value >= 0)
                hours.value = hours.value % 12 + (half == 'P' || half == 'p' ? 12 : 0);
            pos += 2;
        }
    }
    if (pos >= n || s[pos] != ' ')
        return false;
    pos = skipRun(s, n, pos, ' ');
    if (pos >= n)
        return false;

    const std::size_t fieldStart = pos;
    pos = skipField(s, n, pos);
    if (s[fieldStart] == '<') { // <DIR>, <JUNCTION>
        e.canEnter = true;
    } else {
        e.canRetrieve = true;
        std::int64_t size = 0;
        bool valid = isDigit(s[fieldStart]);
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = fieldStart; i < pos && valid; ++i) {
            if (s[i] == ',')
                continue;
            const int digit = s[i] - '0';
            valid = isDigit(s[i]) && size <= (kMax - digit) / 10;
            if (valid)
                size = size * 10 + digit;
        }
        e.hasSize = valid;
        e.size = valid ? size : 0;
    }
    pos = skipRun(s, n, pos, ' ');
    if (pos >= n)
        return false;

    std::int64_t year, month, day;
    if (first.count == 4) {
        year = first.value;
        month = second.value;
        day = third.value;
    } else {
        month = first.value;
        day = second.value;
        year = fullYear(third);
    }
    if (validDate(year, month, day) && validClock(hours.value, minutes.value))
        setTime(e, ListingTimeKind::DateTime, year, month, day, hours.value, minutes.value);
    e.nameOffset = pos;
    e.nameLength = n - pos;
    return true;
}

} // namespace

bool parseListingLine(const char *line, std::size_t length, std::int64_t now, ListingEntry *out)
{
    *out = ListingEntry();
    if (!line || length < 2)
        return false;
    now = now < kEarliestNow ? kEarliestNow : now > kLatestNow ? kLatestNow : now;

    bool recognised = false;
    switch (line[0]) {
    case '+':
        recognised = parseEplf(line, length, *out);
        break;
    case '-':
    case 'b':
    case 'c':
    case 'd':
    case 'l':
    case 'p':
    case 's':
        recognised = parseUnix(line, length, now, *out);
        break;
    default:
        if (const void *semicolon = std::memchr(line, ';', length))
            recognised = parseVms(line, length, std::size_t(static_cast<const char *>(semicolon) - line), *out);
        // A DOS name may hold a ";" too: such a line is not a VMS line.
        if (!recognised && isDigit(line[0])) {
            *out = ListingEntry();
            recognised = parseDos(line, length, *out);
        }
        break;
    }
    if (!recognised)
        *out = ListingEntry();
    return recognised;
}

} // namespace qm::site
