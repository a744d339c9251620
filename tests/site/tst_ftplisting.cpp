// The FTP listing line reader on real servers' lines (EPLF, UNIX with NetPresenz and NetWare, VMS,
// MS-DOS/IIS), the lines it must refuse, the year guess around New Year, lines of megabytes; and the
// check and decoding of remote names before they become local paths.
#include "site/ftplisting.h"
#include "site/localname.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

using namespace qm::site;
using Kind = ListingTimeKind;

namespace {

// Seconds since 1970 of a UTC date and time, worked out by QDate rather than by the reader's calendar.
std::int64_t at(int year, int month, int day, int hours = 0, int minutes = 0)
{
    // Subtracting the Julian day numbers of the date and of 1 January 1970 gives whole days, and
    // the hours and minutes are added on top, all in UTC with no leap seconds. For example,
    // at(1970, 1, 2, 1, 30) is 86400 + 3600 + 1800 = 91800. QDate has no year 0, so the last
    // year-guess case writes its expected second out in full instead of calling this.
    const std::int64_t days = QDate(year, month, day).toJulianDay() - QDate(1970, 1, 1).toJulianDay();
    return days * 86400 + hours * 3600 + minutes * 60;
}

// Every row is read with this clock: 15 June 2024, noon. A month and day without a year then means
// 2023 from 2 July to 31 December and 2024 from 1 January to 1 July.
const std::int64_t kNow = at(2024, 6, 15, 12, 0);

// When a row leaves .size unset, it holds this value, and expectEntry turns a missing size into
// the same value. A row without a size therefore expects hasSize to be false. No parsed line can
// give -1 as a real size, because every negative-size row in the table expects no size.
constexpr std::int64_t kNoSize = -1;

// Each row is one listing line and what reading it should give. The defaults describe a recognised
// entry with neither flag, no size, no time, empty permissions and no id. A refused line therefore
// needs only .what, .line and .recognised = false, and each other row sets only the fields that
// differ.
struct ListingCase {
    const char *what; // the server or client test the line comes from, or the case it shows
    // The parser returns the name and id as ranges into this text. expectEntry reads them back
    // with the same view, and the literals behind it live for the whole program.
    std::string_view line;
    // This is the value parseListingLine must return. When it is false, expectEntry checks nothing
    // else.
    bool recognised = true;
    // The name is compared byte for byte, so blanks at either end are part of it. For example, "
    // foo bar " keeps its leading and trailing blank, and a UNIX name after three blanks keeps all
    // three.
    std::string_view name = {};
    // canEnter and canRetrieve are separate expectations. A UNIX link expects both. A character
    // device expects neither. A UNIX directory, a VMS ".DIR" and an IIS "<DIR>" expect only
    // canEnter.
    bool enter = false;
    bool retrieve = false;
    std::int64_t size = kNoSize;
    // Exact is expected for EPLF seconds, DateTime when the line gives hours and minutes, and Date
    // when it gives a year instead. None, with time 0, is expected when any part of the date or
    // time is out of range.
    Kind timeKind = Kind::None;
    std::int64_t time = 0;
    // The permissions are compared as a C string with the type letter left off. An ACL "+" or a
    // link count that follows them directly is not included, and a short field such as "rwxrwx"
    // stays short.
    const char *permissions = "";
    const char *id = nullptr; // the EPLF id, if any
};

// A TAB is shown as the two characters backslash and t, so the EPLF separator can be seen in a
// failure message. Every other byte, non-ASCII ones included, is copied unchanged.
std::string shown(std::string_view s)
{
    std::string out;
    for (char c : s)
        out += c == '\t' ? std::string("\\t") : std::string(1, c);
    return out;
}

// SCOPED_TRACE attaches the row's description and its visible line to every failure reported
// below. The ASSERT_EQ on the return value returns from this helper only, so a refused row stops
// its own checks and the next row is still tried.
void expectEntry(const ListingCase &c)
{
    SCOPED_TRACE(std::string(c.what) + ": \"" + shown(c.line) + "\"");
    // A fresh entry for each row means no field can carry over from an earlier row.
    ListingEntry e;
    // Every row is read with the fixed clock kNow, so each year a row expects for a line without
    // one follows from 15 June 2024 at noon.
    ASSERT_EQ(parseListingLine(c.line, kNow, &e), c.recognised);
    if (!c.recognised)
        return;
    // name() is given the same line that was parsed, because the entry holds only an offset and a
    // length into it.
    EXPECT_EQ(e.name(c.line), c.name);
    EXPECT_EQ(e.canEnter, c.enter);
    EXPECT_EQ(e.canRetrieve, c.retrieve);
    // A missing size becomes kNoSize, so the row's default and a line whose size could not be read
    // compare equal.
    EXPECT_EQ(e.hasSize ? e.size : kNoSize, c.size);
    EXPECT_EQ(e.timeKind, c.timeKind);
    EXPECT_EQ(e.time, c.time);
    EXPECT_STREQ(e.permissions, c.permissions);
    // Whether an id is present is checked on its own. The id text is compared only when the row
    // names one, because e.id() has a range only then.
    EXPECT_EQ(e.hasId, c.id != nullptr);
    if (c.id)
        EXPECT_EQ(e.id(c.line), c.id);
}

} // namespace

// Each row is a line as a real server wrote it, or a made-up edge case, grouped by layout. The
// accepted rows come first in each group and the refused ones follow.
TEST(FtpListing, LinesOfEveryLayout)
{
    // Expected years for UNIX lines without a year follow from kNow. Jul 10 is 341 days before 15
    // June 2024 and reads as 2023. Jul 1 is 350 days back, too far, so it reads as 2024. Two-digit
    // IIS years read 80 as 1980 and 49 as 2049, and 103 counts from 1900 to give 2003. "12:05AM"
    // is 00:05 and "12:00PM" is noon. A size of 18446744073709551615, or one run together with the
    // group, gives no size.
    const ListingCase cases[] = {
        // EPLF
        {.what = "EPLF file", .line = "+m1000000000,r,s123,\tindex.html", .name = "index.html", .retrieve = true,
         .size = 123, .timeKind = Kind::Exact, .time = 1000000000},
        {.what = "EPLF folder", .line = "+/,\tpub", .name = "pub", .enter = true},
        {.what = "EPLF description: folder", .line = "+i8388621.29609,m824255902,/,\tdev", .name = "dev",
         .enter = true, .timeKind = Kind::Exact, .time = 824255902, .id = "8388621.29609"},
        {.what = "EPLF description: file", .line = "+i8388621.44468,m839956783,r,s10376,\tRFCEPLF",
         .name = "RFCEPLF", .retrieve = true, .size = 10376, .timeKind = Kind::Exact, .time = 839956783,
         .id = "8388621.44468"},
        {.what = "EPLF, unknown fact before the TAB (FileZilla)",
         .line = "+i8388621.48594,m825718503,r,s280,up755\t14-eplf file", .name = "14-eplf file",
         .retrieve = true, .size = 280, .timeKind = Kind::Exact, .time = 825718503, .id = "8388621.48594"},
        {.what = "EPLF folder (jlaffaye/ftp)", .line = "+i9872342.32142,m1229473595,/,\tpub", .name = "pub",
         .enter = true, .timeKind = Kind::Exact, .time = 1229473595, .id = "9872342.32142"},
        {.what = "EPLF, last fact ended by the TAB", .line = "+i9872342.32142,m1229473595,r,s10376\tREADME.txt",
         .name = "README.txt", .retrieve = true, .size = 10376, .timeKind = Kind::Exact, .time = 1229473595,
         .id = "9872342.32142"},
        {.what = "EPLF, size and time past 32 bits", .line = "+m5000000000,r,s5000000000,\tdvd.iso", .name = "dvd.iso",
         .retrieve = true, .size = 5000000000, .timeKind = Kind::Exact, .time = 5000000000},
        {.what = "EPLF, size and time that are not numbers", .line = "+m12x,s-5,r,\tfile", .name = "file",
         .retrieve = true},
        {.what = "EPLF, name with blanks and a TAB", .line = "+r,\t a\tb ", .name = " a\tb ", .retrieve = true},
        {.what = "EPLF without a TAB", .line = "+i1,m1,r,s1,", .recognised = false},
        {.what = "EPLF without a name", .line = "+r,s12,\t", .recognised = false},

        // UNIX long listings
        {.what = "UNIX file, time instead of year", .line = "-rw-r--r--   1 owner  group  2048 Mar  5 14:30 index.htm",
         .name = "index.htm", .retrieve = true, .size = 2048, .timeKind = Kind::DateTime, .time = at(2024, 3, 5, 14, 30),
         .permissions = "rw-r--r--"},
        {.what = "UNIX folder with a year", .line = "drwxr-xr-x   2 owner  group   512 Mar  5  2004 images",
         .name = "images", .enter = true, .size = 512, .timeKind = Kind::Date, .time = at(2004, 3, 5),
         .permissions = "rwxr-xr-x"},
        {.what = "UNIX link", .line = "lrwxrwxrwx   1 owner  group     9 Mar  5 14:30 www -> html", .name = "www",
         .enter = true, .retrieve = true, .size = 9, .timeKind = Kind::DateTime, .time = at(2024, 3, 5, 14, 30),
         .permissions = "rwxrwxrwx"},
        {.what = "UNIX file (wpull)", .line = "-rw-r--r--   1 root     other        531 Jan 29 03:26 README",
         .name = "README", .retrieve = true, .size = 531, .timeKind = Kind::DateTime, .time = at(2024, 1, 29, 3, 26),
         .permissions = "rw-r--r--"},
        {.what = "UNIX folder (wpull)", .line = "dr-xr-xr-x   2 root     other        512 Apr  8  1994 etc",
         .name = "etc", .enter = true, .size = 512, .timeKind = Kind::Date, .time = at(1994, 4, 8),
         .permissions = "r-xr-xr-x"},
        {.what = "UNIX without a group (wpull)", .line = "dr-xr-xr-x   2 root     512 Apr  8  1994 etc",
         .name = "etc", .enter = true, .size = 512, .timeKind = Kind::Date, .time = at(1994, 4, 8),
         .permissions = "r-xr-xr-x"},
        {.what = "UNIX, day before the month (paramiko SFTP)",
         .line = "-rw-r--r--   1 0        0               3 13 Dec 20:55 index.html", .name = "index.html",
         .retrieve = true, .size = 3, .timeKind = Kind::DateTime, .time = at(2023, 12, 13, 20, 55),
         .permissions = "rw-r--r--"},
        {.what = "UNIX, day before the month with a year", .line = "drwxr-xr-x   2 0   0   4096 5 Mar 2004 images",
         .name = "images", .enter = true, .size = 4096, .timeKind = Kind::Date, .time = at(2004, 3, 5),
         .permissions = "rwxr-xr-x"},
        {.what = "UNIX link (wpull)", .line = "lrwxrwxrwx   1 root     other          7 Jan 25 00:17 bin -> usr/bin",
         .name = "bin", .enter = true, .retrieve = true, .size = 7, .timeKind = Kind::DateTime,
         .time = at(2024, 1, 25, 0, 17), .permissions = "rwxrwxrwx"},
        {.what = "Microsoft FTP Service, UNIX style, last year",
         .line = "----------   1 owner    group         1803128 Jul 10 10:18 ls-lR.Z", .name = "ls-lR.Z",
         .retrieve = true, .size = 1803128, .timeKind = Kind::DateTime, .time = at(2023, 7, 10, 10, 18),
         .permissions = "---------"},
        {.what = "Microsoft FTP Service, UNIX style folder",
         .line = "d---------   1 owner    group               0 May  9 19:45 Softlib", .name = "Softlib",
         .enter = true, .size = 0, .timeKind = Kind::DateTime, .time = at(2024, 5, 9, 19, 45),
         .permissions = "---------"},
        {.what = "WFTPD", .line = "-rwxrwxrwx   1 noone    nogroup      322 Aug 19  1996 message.ftp",
         .name = "message.ftp", .retrieve = true, .size = 322, .timeKind = Kind::Date, .time = at(1996, 8, 19),
         .permissions = "rwxrwxrwx"},
        {.what = "NetPresenz file: numbers for owner and group",
         .line = "-------r--         326  1391972  1392298 Nov 22  1995 MegaPhone.sit", .name = "MegaPhone.sit",
         .retrieve = true, .size = 1392298, .timeKind = Kind::Date, .time = at(1995, 11, 22),
         .permissions = "------r--"},
        {.what = "NetPresenz folder", .line = "drwxrwxr-x               folder        2 May 10  1996 network",
         .name = "network", .enter = true, .size = 2, .timeKind = Kind::Date, .time = at(1996, 5, 10),
         .permissions = "rwxrwxr-x"},
        {.what = "NetPresenz folder, short", .line = "drwxr-xr-x  folder  0 Mar  5  2004 Images", .name = "Images",
         .enter = true, .size = 0, .timeKind = Kind::Date, .time = at(2004, 3, 5), .permissions = "rwxr-xr-x"},
        {.what = "NetPresenz-like (jlaffaye/ftp)",
         .line = "drwxr-xr-x               folder        0 Aug 15 05:49 !!!-Tipp des Haus!",
         .name = "!!!-Tipp des Haus!", .enter = true, .size = 0, .timeKind = Kind::DateTime,
         .time = at(2023, 8, 15, 5, 49), .permissions = "rwxr-xr-x"},
        {.what = "NetWare folder: the name three blanks further on",
         .line = "d [R----F--] supervisor            512       Jan 16 18:53    login", .name = "login", .enter = true,
         .size = 512, .timeKind = Kind::DateTime, .time = at(2024, 1, 16, 18, 53)},
        {.what = "NetWare file (FileZilla)",
         .line = "- [R----F--] rhesus             214059       Oct 20 15:27    10-netware file",
         .name = "10-netware file", .retrieve = true, .size = 214059, .timeKind = Kind::DateTime,
         .time = at(2023, 10, 20, 15, 27)},
        {.what = "NetWare with a year (Commons Net)",
         .line = "d [RWCEAFMS] rwinston                          512 Nov 24  2005 Favorites", .name = "Favorites",
         .enter = true, .size = 512, .timeKind = Kind::Date, .time = at(2005, 11, 24)},
        {.what = "NetWare, rights against the type letter", .line = "d[RWCEAFMS] 1 admin 512 Jan 16 18:53    login",
         .name = "login", .enter = true, .size = 512, .timeKind = Kind::DateTime, .time = at(2024, 1, 16, 18, 53),
         .permissions = "[RWCEAFMS"},
        {.what = "UNIX name starting with three blanks keeps them",
         .line = "-rw-r--r--   1 owner group 5 Mar  5  2004    three", .name = "   three", .retrieve = true, .size = 5,
         .timeKind = Kind::Date, .time = at(2004, 3, 5), .permissions = "rw-r--r--"},
        {.what = "name with blanks at both ends (jlaffaye/ftp)",
         .line = "-rwxr-xr-x    3 110      1002            1234567 Dec 02  2009  foo bar ", .name = " foo bar ",
         .retrieve = true, .size = 1234567, .timeKind = Kind::Date, .time = at(2009, 12, 2), .permissions = "rwxr-xr-x"},
        {.what = "trailing blanks kept (Commons Net)",
         .line = "drwxr-xr-x   2 john smith     group         4096 Mar  2 15:13 zxbox     ", .name = "zxbox     ",
         .enter = true, .size = 4096, .timeKind = Kind::DateTime, .time = at(2024, 3, 2, 15, 13),
         .permissions = "rwxr-xr-x"},
        {.what = "size past 32 bits, group with blanks (Commons Net)",
         .line = "-rwxr-xr-x   2 user     my group 500        5000000000 Mar  2 15:13 zxbox", .name = "zxbox",
         .retrieve = true, .size = 5000000000, .timeKind = Kind::DateTime, .time = at(2024, 3, 2, 15, 13),
         .permissions = "rwxr-xr-x"},
        {.what = "owner with blanks (Commons Net)",
         .line = "-rw-r--r--   1 ftp      group with spaces in it as allowed in cygwin see bug 38634   83853 Jan 22  "
                 "2001 zxJDBC-1.2.4.tar.gz",
         .name = "zxJDBC-1.2.4.tar.gz", .retrieve = true, .size = 83853, .timeKind = Kind::Date,
         .time = at(2001, 1, 22), .permissions = "rw-r--r--"},
        {.what = "numbers in the name (Commons Net)",
         .line = "-rw-r--r--   1 ftpuser  ftpusers 12414535 Mar 17 11:07 test 1999 abc.pdf", .name = "test 1999 abc.pdf",
         .retrieve = true, .size = 12414535, .timeKind = Kind::DateTime, .time = at(2024, 3, 17, 11, 7),
         .permissions = "rw-r--r--"},
        {.what = "Domain Users group, last year (Commons Net)",
         .line = "drwx------ 4 maxm Domain Users 512 Oct 2 10:59 .metadata", .name = ".metadata", .enter = true,
         .size = 512, .timeKind = Kind::DateTime, .time = at(2023, 10, 2, 10, 59), .permissions = "rwx------"},
        {.what = "one-digit hour, set-uid letters (Commons Net)",
         .line = "-rwsr-sr--   1 500      500             0 Mar 25 0:23 testSuidExec2", .name = "testSuidExec2",
         .retrieve = true, .size = 0, .timeKind = Kind::DateTime, .time = at(2024, 3, 25, 0, 23),
         .permissions = "rwsr-sr--"},
        {.what = "sticky bit (Commons Net)", .line = "-rw-r--r-T   1 500      500             0 Mar 25 08:20 testSticky",
         .name = "testSticky", .retrieve = true, .size = 0, .timeKind = Kind::DateTime, .time = at(2024, 3, 25, 8, 20),
         .permissions = "rw-r--r-T"},
        {.what = "ACL mark after the permissions (jlaffaye/ftp)",
         .line = "-rwxrw-r--+  1 521      101         2080 May 21 10:53 data.csv", .name = "data.csv", .retrieve = true,
         .size = 2080, .timeKind = Kind::DateTime, .time = at(2024, 5, 21, 10, 53), .permissions = "rwxrw-r--"},
        {.what = "link count against the permissions (Commons Net)",
         .line = "drwxr-x---+1464 chrism   chrism     41472 Feb 25 13:17 20090225", .name = "20090225", .enter = true,
         .size = 41472, .timeKind = Kind::DateTime, .time = at(2024, 2, 25, 13, 17), .permissions = "rwxr-x---"},
        {.what = "link count against the permissions (Chromium)",
         .line = "drwxr-xr-x1732 266      111        90112 Jun 21  2001 .rda_2", .name = ".rda_2", .enter = true,
         .size = 90112, .timeKind = Kind::Date, .time = at(2001, 6, 21), .permissions = "rwxr-xr-x"},
        {.what = "character device: neither flag (Commons Net)", .line = "crw-r----- 1 root kmem 0, 27 Jan 30 11:42 kmem",
         .name = "kmem", .size = 27, .timeKind = Kind::DateTime, .time = at(2024, 1, 30, 11, 42),
         .permissions = "rw-r-----"},
        {.what = "Hylafax: short permissions (Chromium)", .line = "drwxrwx   2       10     4096 Jul 28 02:41 tmp",
         .name = "tmp", .enter = true, .size = 4096, .timeKind = Kind::DateTime, .time = at(2023, 7, 28, 2, 41),
         .permissions = "rwxrwx"},
        {.what = "1 July at noon on 15 June: 350 days back is too far, so ahead (Chromium)",
         .line = "drwx-wx-wt  2 root  wheel  512 Jul  1 02:15 incoming", .name = "incoming", .enter = true, .size = 512,
         .timeKind = Kind::DateTime, .time = at(2024, 7, 1, 2, 15), .permissions = "rwx-wx-wt"},
        {.what = "link with a year (Chromium)", .line = "lrwxrwxrwx 1 0  0 26 Sep 18 2008 pub -> vol/1/.CLUSTER/var_ftp/pub",
         .name = "pub", .enter = true, .retrieve = true, .size = 26, .timeKind = Kind::Date, .time = at(2008, 9, 18),
         .permissions = "rwxrwxrwx"},
        {.what = "unknown owner (Chromium)", .line = "drwxr-xr-x   4 (?)      (?)          4096 Apr  8  2007 jigdo",
         .name = "jigdo", .enter = true, .size = 4096, .timeKind = Kind::Date, .time = at(2007, 4, 8),
         .permissions = "rwxr-xr-x"},
        {.what = "year after 2038", .line = "-rw-r--r--   1 owner group 1 Mar  5  2040 later.txt", .name = "later.txt",
         .retrieve = true, .size = 1, .timeKind = Kind::Date, .time = at(2040, 3, 5), .permissions = "rw-r--r--"},
        {.what = "size past 64 bits: no size (jlaffaye/ftp)",
         .line = "-rw-r--r--        0   18446744073709551615 18446744073709551615 Nov 16  2006 VIDEO_TS.VOB",
         .name = "VIDEO_TS.VOB", .retrieve = true, .timeKind = Kind::Date, .time = at(2006, 11, 16),
         .permissions = "rw-r--r--"},
        {.what = "group against the size: no size (Chromium)",
         .line = "-rw-r--r-- 1 ftpadmin ftpadmin125435904 Apr  9  2008 .pureftpd-upload", .name = ".pureftpd-upload",
         .retrieve = true, .timeKind = Kind::Date, .time = at(2008, 4, 9), .permissions = "rw-r--r--"},
        {.what = "negative size: no size (Chromium)",
         .line = "-rw-r--r--    1 ftp      ftp           -528 Nov 01  2007 README", .name = "README", .retrieve = true,
         .timeKind = Kind::Date, .time = at(2007, 11, 1), .permissions = "rw-r--r--"},
        {.what = "hours out of range: no time (Commons Net)",
         .line = "drwxr-xr-x   2 root     99           4096 Feb 23 30:01 zzplayer", .name = "zzplayer", .enter = true,
         .size = 4096, .permissions = "rwxr-xr-x"},
        {.what = "day out of range: no time (Commons Net)",
         .line = "drwxr-xr-x   2 root     root         4096 Aug 36  2001 zztpp", .name = "zztpp", .enter = true,
         .size = 4096, .permissions = "rwxr-xr-x"},
        {.what = "negative day and minutes past 59: no time (Commons Net)",
         .line = "-rw-r--r--   1 root     root       111325 Apr -7 18:79 zxJDBC-2.0.1b1.tar.gz",
         .name = "zxJDBC-2.0.1b1.tar.gz", .retrieve = true, .size = 111325, .permissions = "rw-r--r--"},
        {.what = "time field cut short is no year: no time (Chromium)",
         .line = "drwxrwxr-x   1 500     244         660 Jan  1 00:0 bin", .name = "bin", .enter = true, .size = 660,
         .permissions = "rwxrwxr-x"},
        {.what = "name of one blank", .line = "drwxr-xr-x 2 0 0 4096 Mar 18  2007  ", .name = " ", .enter = true,
         .size = 4096, .timeKind = Kind::Date, .time = at(2007, 3, 18), .permissions = "rwxr-xr-x"},
        {.what = "ends after its time (Chromium)", .line = "drwxr-xr-x 3 ftp ftp 4096 May 15 18:11", .recognised = false},
        {.what = "ends after its time, NetPresenz (Chromium)", .line = "drwxr-xr-x   folder     0 May 15 18:11",
         .recognised = false},
        {.what = "ends after its year", .line = "drwxr-xr-x 2 0 0 4096 Mar 18  2007", .recognised = false},
        {.what = "name empty after the year's blank", .line = "drwxr-xr-x 2 0 0 4096 Mar 18  2007 ", .recognised = false},
        {.what = "year missing (Commons Net)", .line = "-rw-r--r--   1 14       staff       80284 Aug 22  zxJDBC-1.2.3.tar.gz",
         .recognised = false},
        {.what = "three-digit year (jlaffaye/ftp)", .line = "drwxr-xr-x    3 110      1002            3 Dec 02  209 pub",
         .recognised = false},
        {.what = "one-digit year", .line = "drwxr-xr-x    3 110      1002            3 Dec 02  9 pub", .recognised = false},
        {.what = "month misspelt (Commons Net)", .line = "drwxr-xr-x   2 root     root         4096 Jam  4 00:03 zziplib",
         .recognised = false},
        {.what = "numeric date (Commons Net)", .line = "-rw-r--r--   1 root     root       190144 2001-04-27 zxJDBC-2.0.1b1.zip",
         .recognised = false},
        {.what = "month in Russian (Chromium)", .line = "-rwxrwxr-x 1 ftp ftp 123 23 \xd0\xbc\xd0\xb0\xd0\xb9 2011 test",
         .recognised = false},
        {.what = "unknown type letter (jlaffaye/ftp)", .line = "Zrwxrwxrwx   1 root     other          7 Jan 25 00:17 bin",
         .recognised = false},
        {.what = "Plan 9 append-only type (Chromium)", .line = "ar-xr-xr-x   2 none     none         512 Apr 26 17:52 plan9",
         .recognised = false},
        {.what = "permissions alone", .line = "-rw-r--r-- 1 ftp ftp", .recognised = false},

        // VMS
        {.what = "VMS folder", .line = "IMAGES.DIR;1  1  5-MAR-2004 14:30 [OWNER] (RWE,RWE,RE,RE)", .name = "IMAGES",
         .enter = true, .timeKind = Kind::DateTime, .time = at(2004, 3, 5, 14, 30)},
        {.what = "VMS file", .line = "INDEX.HTM;1  4  5-MAR-2004 14:30 [OWNER] (RWED,RWED,RE,RE)", .name = "INDEX.HTM",
         .retrieve = true, .timeKind = Kind::DateTime, .time = at(2004, 3, 5, 14, 30)},
        {.what = "MultiNet folder (FileZilla 2)", .line = "CORE.DIR;1      1  8-SEP-1996 16:09 [SYSTEM] (RWE,RWE,RE,RE)",
         .name = "CORE", .enter = true, .timeKind = Kind::DateTime, .time = at(1996, 9, 8, 16, 9)},
        {.what = "MultiNet file with seconds (FileZilla 2)",
         .line = "CII-MANUAL.TEX;1  213/216  29-JAN-1996 03:33:12  [ANONYMOU,ANONYMOUS]   (RWED,RWED,,)",
         .name = "CII-MANUAL.TEX", .retrieve = true, .timeKind = Kind::DateTime, .time = at(1996, 1, 29, 3, 33)},
        {.what = "VMS name starting with a digit (Commons Net)",
         .line = "1-JUN.LIS;1              9/9           2-JUN-1998 07:32:04  [GROUP,OWNER]    (RWED,RWED,RWED,RE)",
         .name = "1-JUN.LIS", .retrieve = true, .timeKind = Kind::DateTime, .time = at(1998, 6, 2, 7, 32)},
        {.what = "VMS month in lower case (Commons Net)",
         .line = "1-JUN.LIS;1              9/9           2-jun-1998 07:32:04  [GROUP,OWNER]    (RWED,RWED,RWED,RE)",
         .name = "1-JUN.LIS", .retrieve = true, .timeKind = Kind::DateTime, .time = at(1998, 6, 2, 7, 32)},
        {.what = "VMS folder, owner field unclosed (Commons Net)",
         .line = "FREEWARE40.DIR;1        27/36         16-FEB-1999 10:01:46  [AP_HTTPD,APACHE$WWW                    "
                 "           (RWE,RWE,RE,RE)",
         .name = "FREEWARE40", .enter = true, .timeKind = Kind::DateTime, .time = at(1999, 2, 16, 10, 1)},
        {.what = "VMS, hundredths of seconds (Chromium)", .line = "README.TXT;4  2  18-APR-2000 10:40:39.90",
         .name = "README.TXT", .retrieve = true, .timeKind = Kind::DateTime, .time = at(2000, 4, 18, 10, 40)},
        {.what = "VMS dot file (Chromium)", .line = ".WELCOME;1    2  13-FEB-2002 23:32:40.47", .name = ".WELCOME",
         .retrieve = true, .timeKind = Kind::DateTime, .time = at(2002, 2, 13, 23, 32)},
        {.what = "VMS size of stars (Chromium)",
         .line = "VMS721.ISO;2 ******  6-MAY-2008 09:29 [ANONY,ANONYMOUS] (RE,RWED,RE,RE)", .name = "VMS721.ISO",
         .retrieve = true, .timeKind = Kind::DateTime, .time = at(2008, 5, 6, 9, 29)},
        {.what = "VMS folder named with digits (FileZilla)",
         .line = "36-vms-dir.DIR;1  1 19-NOV-2001 21:41 [root,root] (RWE,RWE,RE,RE)", .name = "36-vms-dir", .enter = true,
         .timeKind = Kind::DateTime, .time = at(2001, 11, 19, 21, 41)},
        {.what = "VMS minutes at the end of the line", .line = "CORE.DIR;1      1  8-SEP-1996 16:09", .name = "CORE",
         .enter = true, .timeKind = Kind::DateTime, .time = at(1996, 9, 8, 16, 9)},
        {.what = "VMS \".DIR\" alone is a file", .line = ".DIR;1  1  5-MAR-2004 14:30", .name = ".DIR", .retrieve = true,
         .timeKind = Kind::DateTime, .time = at(2004, 3, 5, 14, 30)},
        {.what = "VMS hours out of range: no time",
         .line = "A.;2                    18/18          1-JUL-1998 28:43:20  [GROUP,OWNER]    (RWED,RWED,RWED,RE)",
         .name = "A.", .retrieve = true},
        {.what = "VMS without a time (FileZilla)",
         .line = "38-vms-notime-file;1    2/8    7-JAN-2000    [IV2_XXX]   (RWED,RWED,RE,)", .recognised = false},
        {.what = "VMS month after the day's place (Commons Net)",
         .line = "1-JUN.LIS;2              9/9           JUN-2-1998 07:32:04  [GROUP,OWNER]    (RWED,RWED,RWED,)",
         .recognised = false},
        {.what = "VMS month misspelt (Commons Net)",
         .line = "AA.;2                  152/153        13-FED-1997 08:13:43  [GROUP,OWNER]    (RWED,RWED,RWED,RE)",
         .recognised = false},
        {.what = "VMS name whose facts are on the next line (Commons Net)", .line = "UCX$REXECD_STARTUP.LOG;1098",
         .recognised = false},
        {.what = "VMS cut after the hours (Chromium)", .line = "README.TXT;1 2 18-APR-2000 10", .recognised = false},
        {.what = "VMS without a name", .line = ";1  1  5-MAR-2004 14:30", .recognised = false},
        {.what = "MLSD facts (jlaffaye/ftp)",
         .line = "modify=20150813175250;perm=adfr;size=951;type=file;unique=119FBB87UE;UNIX.group=0;UNIX.mode=0644;"
                 "UNIX.owner=0; welcome.msg",
         .recognised = false},

        // MS-DOS and Windows NT
        {.what = "IIS folder", .line = "03-05-04  02:30PM       <DIR>          images", .name = "images", .enter = true,
         .timeKind = Kind::DateTime, .time = at(2004, 3, 5, 14, 30)},
        {.what = "IIS file", .line = "03-05-04  09:15AM                 2048 index.htm", .name = "index.htm",
         .retrieve = true, .size = 2048, .timeKind = Kind::DateTime, .time = at(2004, 3, 5, 9, 15)},
        {.what = "IIS, 12 AM is just after midnight", .line = "03-05-04  12:05AM                 2048 index.htm",
         .name = "index.htm", .retrieve = true, .size = 2048, .timeKind = Kind::DateTime, .time = at(2004, 3, 5, 0, 5)},
        {.what = "IIS, 12 PM is noon (Chromium)", .line = "12-25-10  12:00PM       <DIR>          Christmas Midday",
         .name = "Christmas Midday", .enter = true, .timeKind = Kind::DateTime, .time = at(2010, 12, 25, 12, 0)},
        {.what = "IIS folder (wpull)", .line = "04-27-00  09:09PM       <DIR>          licensed", .name = "licensed",
         .enter = true, .timeKind = Kind::DateTime, .time = at(2000, 4, 27, 21, 9)},
        {.what = "IIS file (wpull)", .line = "04-14-00  03:47PM                  589 readme.htm", .name = "readme.htm",
         .retrieve = true, .size = 589, .timeKind = Kind::DateTime, .time = at(2000, 4, 14, 15, 47)},
        {.what = "IIS, year 80 is 1980 (Chromium)", .line = "01-06-80  02:42AM                  458 Corner3.txt",
         .name = "Corner3.txt", .retrieve = true, .size = 458, .timeKind = Kind::DateTime, .time = at(1980, 1, 6, 2, 42)},
        {.what = "IIS, year 49 is 2049", .line = "01-06-49  02:42AM                  458 Corner5.txt", .name = "Corner5.txt",
         .retrieve = true, .size = 458, .timeKind = Kind::DateTime, .time = at(2049, 1, 6, 2, 42)},
        {.what = "IIS, four-digit year (Chromium)", .line = "01-06-1979  02:42AM                458 Readme.txt",
         .name = "Readme.txt", .retrieve = true, .size = 458, .timeKind = Kind::DateTime, .time = at(1979, 1, 6, 2, 42)},
        {.what = "IIS, blank in the name (Chromium)", .line = "11-02-09  05:32PM       <DIR>          My Directory",
         .name = "My Directory", .enter = true, .timeKind = Kind::DateTime, .time = at(2009, 11, 2, 17, 32)},
        {.what = "IIS, name of digits and blanks (Commons Net)",
         .line = "12-03-96  06:38PM       <DIR>           10 years and under", .name = "10 years and under", .enter = true,
         .timeKind = Kind::DateTime, .time = at(1996, 12, 3, 18, 38)},
        {.what = "IIS, size past 32 bits (Commons Net)", .line = "05-22-97  12:08AM                  5000000000 AUTOEXEC.BAK",
         .name = "AUTOEXEC.BAK", .retrieve = true, .size = 5000000000, .timeKind = Kind::DateTime,
         .time = at(1997, 5, 22, 0, 8)},
        {.what = "IIS (jlaffaye/ftp)", .line = "08-10-15  02:04PM       <DIR>          Billing", .name = "Billing",
         .enter = true, .timeKind = Kind::DateTime, .time = at(2015, 8, 10, 14, 4)},
        {.what = "Windows CE, 24-hour time (Commons Net)", .line = "12-05-96  17:03         <DIR>          absoft2",
         .name = "absoft2", .enter = true, .timeKind = Kind::DateTime, .time = at(1996, 12, 5, 17, 3)},
        {.what = "Windows CE, 24-hour morning (Commons Net)", .line = "05-22-97  08:08                    828 AUTOEXEC.BAK",
         .name = "AUTOEXEC.BAK", .retrieve = true, .size = 828, .timeKind = Kind::DateTime, .time = at(1997, 5, 22, 8, 8)},
        {.what = "year first, 24-hour (FileZilla)", .line = "2002-09-02  18:48       <DIR>          18-dos-longyear dir",
         .name = "18-dos-longyear dir", .enter = true, .timeKind = Kind::DateTime, .time = at(2002, 9, 2, 18, 48)},
        {.what = "thousands separator in the size (FileZilla)",
         .line = "2002-09-02  19:06                9,730 19-dos-longyear file", .name = "19-dos-longyear file",
         .retrieve = true, .size = 9730, .timeKind = Kind::DateTime, .time = at(2002, 9, 2, 19, 6)},
        {.what = "one-digit year and hour", .line = "3-5-4  2:30PM  <DIR>  images", .name = "images", .enter = true,
         .timeKind = Kind::DateTime, .time = at(2004, 3, 5, 14, 30)},
        {.what = "three-digit year counted from 1900", .line = "04-23-103  10:57AM  36611 report.txt",
         .name = "report.txt", .retrieve = true, .size = 36611, .timeKind = Kind::DateTime,
         .time = at(2003, 4, 23, 10, 57)},
        {.what = "\";\" in an IIS name", .line = "04-14-00  03:47PM                  589 read;me.htm", .name = "read;me.htm",
         .retrieve = true, .size = 589, .timeKind = Kind::DateTime, .time = at(2000, 4, 14, 15, 47)},
        {.what = "negative size: a file of unknown size (Chromium)", .line = "11-02-09  05:32PM                 -1   NT",
         .name = "NT", .retrieve = true, .timeKind = Kind::DateTime, .time = at(2009, 11, 2, 17, 32)},
        {.what = "month out of range: no time (Chromium)",
         .line = "99-25-10  12:00AM                  0   months out of range", .name = "months out of range",
         .retrieve = true, .size = 0},
        {.what = "day out of range: no time (Chromium)", .line = "12-99-10  12:00AM                  0   days out of range",
         .name = "days out of range", .retrieve = true, .size = 0},
        {.what = "hours out of range: no time (Chromium)",
         .line = "12-25-10  99:00AM                  0   hours out of range", .name = "hours out of range",
         .retrieve = true, .size = 0},
        {.what = "13 PM: no time", .line = "12-25-10  13:00PM                  0   late", .name = "late",
         .retrieve = true, .size = 0},
        {.what = "minutes out of range: no time (Chromium)",
         .line = "12-25-10  12:99AM                  0   minutes out of range", .name = "minutes out of range",
         .retrieve = true, .size = 0},
        {.what = "day and month swapped: no time (Commons Net)", .line = "20-05-97  03:31PM                  681 .bash_history",
         .name = ".bash_history", .retrieve = true, .size = 681},
        {.what = "IIS without a name (Chromium)", .line = "11-02-09  05:32PM       <DIR>", .recognised = false},
        {.what = "IIS, only blanks for a name (Chromium)", .line = "12-07-10  12:05AM       <DIR>    ", .recognised = false},
        {.what = "IIS month name (Chromium)", .line = "11-FEB-09 05:32PM       <DIR>          NT", .recognised = false},
        {.what = "IIS date without a year (Chromium)", .line = "11-02     05:32PM       <DIR>          NT", .recognised = false},
        {.what = "IIS, neither AM nor PM (Chromium)", .line = "12-25-10  12:00ZM                  0   what does ZM mean",
         .recognised = false},
        {.what = "OS/2 (FileZilla)", .line = "36611      A    04-23-103  10:57  24-os2 file", .recognised = false},
        {.what = "OS/2 folder (FileZilla)", .line = "    0 DIR       02-11-103  16:15  26-os2 dir", .recognised = false},

        // Neither
        {.what = "summary line", .line = "total 12", .recognised = false},
        {.what = "one character", .line = "d", .recognised = false},
        {.what = "empty", .line = "", .recognised = false},
        {.what = "two characters", .line = "+\t", .recognised = false},
        {.what = "server message (Chromium)", .line = "ftpd: .: Permission denied", .recognised = false},
        {.what = "VMS header (Commons Net)", .line = "Directory USER1:[TEMP]", .recognised = false},
        {.what = "VMS footer (Chromium)", .line = "Total of 1 file, 2 blocks.", .recognised = false},
    };
    // Each row is checked on its own through expectEntry, so a refused expectation in one row does
    // not stop the rows after it.
    for (const ListingCase &c : cases)
        expectEntry(c);
}

// Each case builds a UNIX line whose date has a month, day and time but no year, and reads it with
// its own clock. The tests check which year the reader picks near the turn of the year, at the
// 350-day edge, on 29 February and at the ends of the 64-bit range.
TEST(FtpListing, YearGuessAroundNewYear)
{
    // The now field is the clock passed to the reader, and time is the full UTC second expected
    // once a year has been chosen. The cases show the window: a date up to 349 days back stays in
    // the past, while 350 days back or later is taken as ahead. Feb 29 in a common year runs on to
    // 1 March, and a clock of INT64_MAX or INT64_MIN is clamped to the last or first second of
    // years 9999 and 0.
    struct GuessCase {
        const char *what;
        std::int64_t now;
        const char *monthDayTime; // as the line writes them
        std::int64_t time;
    } cases[] = {
        {.what = "yesterday, last year", .now = at(2024, 1, 2), .monthDayTime = "Dec 31 23:59", .time = at(2023, 12, 31, 23, 59)},
        {.what = "New Year's Day, this year", .now = at(2024, 1, 2), .monthDayTime = "Jan  1 00:01", .time = at(2024, 1, 1, 0, 1)},
        {.what = "tomorrow: the server's clock is ahead", .now = at(2024, 1, 2), .monthDayTime = "Jan  3 08:00",
         .time = at(2024, 1, 3, 8, 0)},
        {.what = "the server is already in the new year", .now = at(2023, 12, 31, 23, 0), .monthDayTime = "Jan  1 00:30",
         .time = at(2024, 1, 1, 0, 30)},
        {.what = "an hour ago on New Year's Eve", .now = at(2023, 12, 31, 23, 0), .monthDayTime = "Dec 31 22:00",
         .time = at(2023, 12, 31, 22, 0)},
        // The window is measured from the date alone, without its time of day.
        {.what = "exactly 350 days back is too far", .now = at(2024, 6, 15), .monthDayTime = "Jul  1 10:00",
         .time = at(2024, 7, 1, 10, 0)},
        {.what = "349 days back", .now = at(2024, 6, 15), .monthDayTime = "Jul  2 10:00", .time = at(2023, 7, 2, 10, 0)},
        {.what = "29 February in a leap year", .now = at(2024, 3, 10), .monthDayTime = "Feb 29 12:00",
         .time = at(2024, 2, 29, 12, 0)},
        {.what = "29 February in a common year runs on to 1 March", .now = at(2025, 3, 10),
         .monthDayTime = "Feb 29 12:00", .time = at(2025, 3, 1, 12, 0)},
        {.what = "a clock past the year 9999 is taken as its last second",
         .now = std::numeric_limits<std::int64_t>::max(), .monthDayTime = "Dec 31 23:59",
         .time = at(9999, 12, 31, 23, 59)},
        {.what = "a clock before the year 0 is taken as its first second (0000-01-01)",
         .now = std::numeric_limits<std::int64_t>::min(), .monthDayTime = "Jan  1 00:00", .time = -62167219200},
    };
    // The rows share one line layout, so a failure here comes from the date reading alone.
    for (const GuessCase &c : cases) {
        // The mode, link count, owner, group, size 10 and name "file" stay the same in every case.
        // Only monthDayTime is spliced in, with the blank that separates it from the name.
        const std::string line = std::string("-rw-r--r--   1 owner group 10 ") + c.monthDayTime + " file";
        ListingEntry e;
        // An ASSERT inside the loop ends the whole test at the first refused line, because a
        // refused line means the layout itself was not read.
        ASSERT_TRUE(parseListingLine(line, c.now, &e)) << c.what;
        EXPECT_EQ(e.timeKind, Kind::DateTime) << c.what;
        // The difference in seconds is printed because a wrong year guess shows up as a whole
        // year. For example, 2023-03-02 against 2024-03-02 is off by 366 days, which is 31622400
        // s, since the span holds 29 February 2024.
        EXPECT_EQ(e.time, c.time) << c.what << ": " << e.time - c.time << " s off";
    }
}

// Each line is about 8 MiB long. Whether the reader accepts it or refuses it, the name range must
// stay inside the line and the permissions must stay at nine characters or fewer. The UNIX link
// expects the name "www" of 3 bytes and not its long target, and a huge EPLF or IIS size or an IIS
// date made of millions of digits still leaves the four-byte name readable.
TEST(FtpListing, LinesOfMegabytesGiveAResultOrNone)
{
    // 8u << 20 is 8388608 bytes, which is 8 MiB.
    const std::size_t mb8 = 8u << 20;
    const std::string longName(mb8, 'n');
    const struct {
        const char *what;
        std::string line;
        bool recognised;
        // The expected name length is 0 for every refused line, because a refusal leaves the entry
        // empty.
        std::size_t nameLength;
    } cases[] = {
        {"UNIX line with a long name", "-rw-r--r--   1 owner group 2048 Mar  5  2004 " + longName, true, mb8},
        {"UNIX link with a long target", "lrwxrwxrwx 1 o g 9 Mar  5  2004 www -> " + longName, true, 3},
        {"type letter and blanks", "d" + std::string(mb8, ' '), false, 0},
        {"type letter and one long field", std::string(mb8, 'd') + " ", false, 0},
        {"UNIX fields that never give a month", "-rw" + std::string(mb8, ' ') + std::string(mb8 / 2, 'x'), false, 0},
        {"many short fields", "-rw-r--r-- " + [] { std::string s; while (s.size() < (8u << 20)) s += "1 "; return s; }(),
         false, 0},
        {"EPLF facts without a TAB", "+" + std::string(mb8, ','), false, 0},
        {"EPLF size of megabytes", "+r,s" + std::string(mb8, '9') + ",\tname", true, 4},
        {"IIS size of megabytes", "03-05-04  09:15AM  " + std::string(mb8, '7') + " name", true, 4},
        {"IIS date of megabytes", std::string(mb8, '1') + "-05-04  09:15AM  12 name", true, 4},
        {"VMS name of megabytes", longName + ";1  4  5-MAR-2004 14:30", true, mb8},
        {"\";\" at the end of megabytes of digits", std::string(mb8, '5') + ";", false, 0},
    };
    // A new entry for each case keeps nameLength from an accepted line out of the check on the
    // next case.
    for (const auto &c : cases) {
        ListingEntry e;
        ASSERT_EQ(parseListingLine(c.line, at(2024, 6, 15), &e), c.recognised) << c.what;
        // This compares the length even for refused lines, so a refusal must reset nameLength to
        // 0.
        EXPECT_EQ(e.nameLength, c.nameLength) << c.what;
        // The name range must end inside the line, whatever the line's length. For example, an
        // offset of 49 plus a length of 8388608 must not pass the line's size.
        EXPECT_LE(e.nameOffset + e.nameLength, c.line.size()) << c.what;
        // The permissions must stay within nine characters, even when the field before the first
        // blank is millions of letters long.
        EXPECT_LE(std::strlen(e.permissions), 9u) << c.what;
    }
    // The entry is reused on purpose. The first line leaves hasSize true with a size of 2048.
    ListingEntry e;
    ASSERT_TRUE(parseListingLine("-rw-r--r--   1 owner group 2048 Mar  5  2004 " + longName, at(2024, 6, 15), &e));
    // The check passes if the EPLF line is refused or is read without a size. Because e still
    // holds hasSize from the line before, it also shows that a new parse clears that flag before
    // giving the size up.
    EXPECT_FALSE(parseListingLine("+r,s" + std::string(mb8, '9') + ",\tname", 0, &e) && e.hasSize)
        << "a size of megabytes of digits is no size";
    // The mode field here is eight mebibytes of 'r' after the type letter. The line has a year, so
    // the clock of 0 does not matter.
    ASSERT_TRUE(parseListingLine("-" + std::string(mb8, 'r') + " 1 o g 1 Mar  5  2004 x", 0, &e));
    // Only the first nine letters of the oversized field are kept.
    EXPECT_STREQ(e.permissions, "rrrrrrrrr");
}

// Two accepted lines fill every field of the entry first, and then a refused line must leave it
// equal to a default-constructed ListingEntry. The flags, size, time, permissions and both ranges
// are compared against that empty entry.
TEST(FtpListing, ARefusedLineLeavesAnEmptyRecord)
{
    ListingEntry e;
    // This EPLF line sets the id range, hasSize, an exact time and canRetrieve.
    ASSERT_TRUE(parseListingLine("+i8388621.44468,m839956783,r,s10376,\tRFCEPLF", 0, &e));
    // This UNIX line sets permissions, a name range and a DateTime. It has no year, so with a
    // clock of 0 the year is guessed around 1970.
    ASSERT_TRUE(parseListingLine("-rw-r--r--   1 owner  group  2048 Mar  5 14:30 index.htm", 0, &e));
    // Parts of this line read as VMS before it turns out to be neither VMS nor IIS.
    ASSERT_FALSE(parseListingLine("1-JUN.LIS;2              9/9           JUN-2-1998 07:32:04", 0, &e));
    // The default-constructed entry is the reference for what "empty" means for the two name
    // fields.
    const ListingEntry empty;
    EXPECT_EQ(e.nameOffset, empty.nameOffset);
    EXPECT_EQ(e.nameLength, empty.nameLength);
    EXPECT_FALSE(e.canEnter || e.canRetrieve || e.hasSize || e.hasId);
    EXPECT_EQ(e.size, 0);
    EXPECT_EQ(e.timeKind, Kind::None);
    EXPECT_EQ(e.time, 0);
    // idOffset and idLength are unsigned, so their sum is 0 only when both are 0.
    EXPECT_EQ(e.idOffset + e.idLength, 0u);
    EXPECT_STREQ(e.permissions, "");
    // The overload taking a pointer and a length is expected to refuse a null pointer even with a
    // length of 10.
    EXPECT_FALSE(parseListingLine(nullptr, 10, 0, &e));
}

// A remote name is accepted as a local file name only if it stays inside the target folder. The
// empty name, "." and "..", any forward or back slash, and an embedded NUL are refused. Names of
// one blank, "...", dot files and non-ASCII text are accepted.
TEST(LocalName, NamesThatWouldLeaveTheFolderAreRefused)
{
    const struct {
        QString name;
        // The safe field is the expected result of isSafeLocalName for the name.
        bool safe;
    } cases[] = {
        {QStringLiteral("index.html"), true},
        {QStringLiteral(" "), true},
        {QStringLiteral("..."), true},
        {QStringLiteral(".htaccess"), true},
        {QStringLiteral("Прайс-лист.htm"), true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../etc/passwd"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("/"), false},
        {QStringLiteral("..\\..\\boot.ini"), false},
        {QStringLiteral("name\\"), false},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false},
    };
    // The name is printed with toStdString, which gives UTF-8, so a failing non-ASCII name is
    // still readable.
    for (const auto &c : cases)
        EXPECT_EQ(isSafeLocalName(c.name), c.safe) << c.name.toStdString();
}

// decodeListingName takes raw bytes and a Windows code page number. The cases show that bytes
// forming valid UTF-8 are read as UTF-8 even when a page is given, and that other bytes are
// decoded in that page.
TEST(LocalName, NamesAreReadAsUtf8OrInTheCodePage)
{
    // These bytes form valid UTF-8, so page 1251 is not used and the result is the expected name.
    EXPECT_EQ(decodeListingName("\xd0\x9f\xd1\x80\xd0\xb0\xd0\xb9\xd1\x81.htm", 1251), QStringLiteral("Прайс.htm"));
    // These bytes are not valid UTF-8, so they are decoded in page 1251, giving the same name as
    // the line before.
    EXPECT_EQ(decodeListingName("\xcf\xf0\xe0\xe9\xf1.htm", 1251), QStringLiteral("Прайс.htm"));
    // Code page 0 is not a known page, and per the failure message the reader falls back to
    // ISO-8859-1, where each byte is one character.
    EXPECT_EQ(decodeListingName("caf\xe9", 0), QStringLiteral("café")) << "an unknown page reads as ISO-8859-1";
    // A name from a listing line, by its range.
    const std::string_view line = "-rw-r--r--   1 owner group 5 Mar  5  2004 \xcf\xf0\xe0\xe9\xf1.htm";
    ListingEntry e;
    ASSERT_TRUE(parseListingLine(line, 0, &e));
    // The view points into line, so line must stay alive while name is used.
    const std::string_view name = e.name(line);
    // The view is built from the data pointer and an explicit size, cast to qsizetype, so the name
    // is decoded as a range. It is not read as a NUL-terminated string running to the end of the
    // line.
    EXPECT_EQ(decodeListingName(QByteArrayView(name.data(), qsizetype(name.size())), 1251), QStringLiteral("Прайс.htm"));
}
