/*
 * Reads the list of conversion encodings from text lines, guesses a Cyrillic code page for 8-bit
 * bytes, and re-reads editor text as if its bytes had been in another code page. Detection first
 * classifies the bytes as ASCII, valid UTF-8 or 8-bit, and only 8-bit text is scored, through a
 * compile-time weight table. Re-reading turns each run the current page holds back into that
 * page's bytes and decodes them in the source page.
 */
#include "documents/encodings.h"

#include "app/datafile.h"
#include "prefs/languagetable.h"

#include <cstring>

namespace qm::documents {

// ---- "Encodings.txt" -------------------------------------------------------------------------------

EncodingEntry EncodingList::target() const
{
    if (entries.isEmpty())
        return {kUtf8CodePage, QStringLiteral("UTF-8")};
    return entries.first();
}

QString EncodingList::nameOf(int codePage) const
{
    // The first entry with the number wins, so a later duplicate line never renames a page;
    // unlisted pages fall back to codePageName.
    for (const EncodingEntry &e : entries)
        if (e.codePage == codePage)
            return e.name;
    return QString::fromLatin1(codePageName(codePage));
}

QList<EncodingMenuItem> encodingMenuItems(const EncodingList &list)
{
    QList<EncodingMenuItem> items;
    // Index 0 is the target and gets no item: with entries 1251=Win and 866=Dos the single item is
    // "Dos -> Win", converting from 866.
    for (qsizetype i = 1; i < list.entries.size(); ++i)
        items.push_back({list.entries[i].name + QStringLiteral(" -> ") + list.entries[0].name, list.entries[i].codePage});
    return items;
}

EncodingListRead parseEncodingList(const QString &text)
{
    EncodingListRead r;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Splitting on LF and dropping one trailing CR reads both LF and CR LF files; a lone CR
        // does not end a line.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // Without '=' the whole line is the number and the name stays empty; the name is not
        // trimmed, so "1251 = Win" gives 1251 and " Win".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString number = eq < 0 ? line : line.left(eq);
        bool ok = false;
        const int codePage = number.trimmed().toInt(&ok, 10);
        // Zero, a negative number or text such as "cp1251" stops the parse; a fresh result is
        // returned, so the entries read so far are dropped.
        if (!ok || codePage <= 0) {
            EncodingListRead bad;
            bad.error = EncodingListRead::Error::BadNumber;
            bad.line = int(i + 1);
            bad.detail = number;
            return bad;
        }
        r.list.entries.push_back({codePage, eq < 0 ? QString() : line.mid(eq + 1)});
    }
    return r;
}

EncodingListRead readEncodingList(const QString &path, int fallbackCodePage)
{
    const app::DataFile f = app::readDataFile(path, fallbackCodePage);
    if (f.state != app::DataFile::State::Read) {
        EncodingListRead r;
        r.error = EncodingListRead::Error::Unreadable;
        return r;
    }
    return parseEncodingList(f.text);
}

// ---- Cyrillic detection ---------------------------------------------------------------------------

namespace {

// Indexes the score arrays in the order of kCyrillicCandidates, so cyrillicWinner's index picks
// the candidate directly.
enum Candidate { Win, Oem, Koi, Mac, Iso };

// What each byte above 0x7F adds to the five scores.
struct ScoreTable {
    // Rows for bytes below 0x80 stay zero, so ASCII adds nothing to any score.
    std::array<std::array<qint8, 5>, 256> add{};

    constexpr ScoreTable()
    {
        for (int b = 0x80; b <= 0xFF; ++b) {
            auto &a = add[std::size_t(b)];
            // Each branch gives a byte range weights of 1 or 3; a candidate left out of a branch
            // scores 0 there, and 0xA7, 0xA9 and 0xAE score for none.
            if (b <= 0x9F) {
                a[Oem] = 1;
                a[Mac] = 1;
            } else if (b <= 0xAF) {
                if (b != 0xA7 && b != 0xA9 && b != 0xAE)
                    a[Oem] = 3;
            } else if (b <= 0xBF) {
                a[Iso] = 1;
            } else if (b <= 0xCF) {
                a[Iso] = 1;
                a[Win] = 1;
                a[Koi] = 3;
            } else if (b <= 0xDD) {
                a[Koi] = 3;
                a[Win] = 1;
                a[Iso] = 3;
            } else if (b == 0xDE) {
                a[Koi] = 3;
                a[Iso] = 3;
                a[Win] = 1;
                a[Mac] = 3;
            } else if (b == 0xDF) {
                a[Koi] = 1;
                a[Win] = 1;
                a[Iso] = 3;
                a[Mac] = 3;
            } else if (b <= 0xEF) {
                a[Iso] = 3;
                a[Mac] = 3;
                a[Win] = 3;
                a[Koi] = 1;
                a[Oem] = 3;
            } else if (b <= 0xF1) {
                a[Oem] = 3;
                a[Koi] = 1;
                a[Win] = 3;
                a[Mac] = 3;
            } else if (b <= 0xFE) {
                a[Mac] = 3;
                a[Win] = 3;
                a[Koi] = 1;
            } else {
                a[Win] = 3;
                a[Koi] = 1;
            }
        }
    }
};

constexpr ScoreTable kScores;
// One top bit per byte of a 64-bit word: a nonzero AND means the word holds a byte above 0x7F.
constexpr quint64 kHighBits = 0x8080808080808080ULL;

// Where the first byte above 0x7F is, or n.
qsizetype firstHighByte(const unsigned char *s, qsizetype n)
{
    qsizetype i = 0;
    // memcpy reads eight bytes at any alignment; the byte loop then finds the exact byte, e.g.
    // with n 11 and the first high byte at 9, i stops at 8, then 9.
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        memcpy(&w, s + i, 8);
        if (w & kHighBits)
            break;
    }
    while (i < n && s[i] < 0x80)
        ++i;
    return i;
}

// The length of the UTF-8 character at s[i], or 0 when the bytes there are not UTF-8.
int utf8Length(const unsigned char *s, qsizetype n, qsizetype i)
{
    const unsigned char c = s[i];
    if (c < 0x80)
        return 1;
    // Lead bytes C0, C1, F5 to FF and stray continuation bytes give 0, as does a character cut off
    // by the end of the bytes.
    const int len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > n)
        return 0;
    for (int k = 1; k < len; ++k)
        if ((s[i + k] & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((c == 0xE0 && s[i + 1] < 0xA0) || (c == 0xED && s[i + 1] >= 0xA0) || (c == 0xF0 && s[i + 1] < 0x90)
        || (c == 0xF4 && s[i + 1] >= 0x90))
        return 0;
    return len;
}

} // namespace

CyrillicScores scoreCyrillic(QByteArrayView bytes)
{
    // Count each byte value first (four tables, so that runs of one letter do not wait on each other),
    // then weigh the counts: the scores are sums, so the order does not matter.
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    std::array<std::array<qint64, 256>, 4> counts{};
    qsizetype i = 0;
    // Skipping ASCII and counting four bytes per step alternate: ASCII bytes inside a counted word
    // are counted too but weigh 0, and a word with no high bit goes back to skipping.
    while (i < n) {
        const qsizetype high = firstHighByte(s + i, n - i);
        i += high;
        for (; i + 4 <= n; i += 4) {
            quint32 w;
            memcpy(&w, s + i, 4);
            if (!(w & 0x80808080u))
                break; // back to skipping ASCII
            ++counts[0][s[i]];
            ++counts[1][s[i + 1]];
            ++counts[2][s[i + 2]];
            ++counts[3][s[i + 3]];
        }
        if (i + 4 > n)
            for (; i < n; ++i)
                ++counts[0][s[i]];
    }
    CyrillicScores scores{};
    for (int b = 0x80; b <= 0xFF; ++b) {
        const qint64 c = counts[0][b] + counts[1][b] + counts[2][b] + counts[3][b];
        if (c == 0)
            continue;
        // Ten bytes 0xE0, for example, add 30 to WIN, OEM, MAC and ISO and 10 to KOI; the tie goes
        // to WIN.
        for (int k = 0; k < 5; ++k)
            scores[std::size_t(k)] += c * kScores.add[std::size_t(b)][std::size_t(k)];
    }
    return scores;
}

int cyrillicWinner(const CyrillicScores &scores)
{
    int best = 0;
    for (int k = 1; k < int(scores.size()); ++k)
        if (scores[std::size_t(k)] > scores[std::size_t(best)])
            best = k;
    return best;
}

TextBytes classifyTextBytes(QByteArrayView bytes)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    // The ASCII prefix is skipped since it is valid UTF-8 on its own; empty bytes come out as
    // Ascii.
    const qsizetype first = firstHighByte(s, bytes.size());
    if (first == bytes.size())
        return TextBytes::Ascii;
    const QByteArray rest = QByteArray::fromRawData(bytes.data() + first, bytes.size() - first);
    return isValidUtf8(rest) ? TextBytes::Utf8 : TextBytes::EightBit;
}

int DetectCyrillicCodePage(QByteArrayView bytes, int targetCodePage,
                           const std::function<bool(const CyrillicCandidate &winner)> &confirm)
{
    switch (classifyTextBytes(bytes)) {
    case TextBytes::Ascii:
        return targetCodePage;
    case TextBytes::Utf8:
        return kUtf8CodePage;
    case TextBytes::EightBit:
        break;
    }
    const CyrillicCandidate &winner = kCyrillicCandidates[std::size_t(cyrillicWinner(scoreCyrillic(bytes)))];
    if (winner.codePage == targetCodePage)
        return targetCodePage;
    // A missing callback counts as a no and gives 0.
    return confirm && confirm(winner) ? winner.codePage : 0;
}

QString detectionQuestion(const QString &text, const QString &winnerName, const QString &targetName)
{
    return prefs::formatMessage(text, {winnerName, targetName});
}

// ---- Re-reading -----------------------------------------------------------------------------------

RereadError rereadText(QByteArrayView utf8, int current, int source, QByteArray *out)
{
    // Both pages are checked before out is touched; out stays unchanged on every error return.
    if (!isSupportedCodePage(current) || !isSupportedCodePage(source))
        return RereadError::UnknownCodePage;
    const QByteArray text = QByteArray::fromRawData(utf8.data(), utf8.size());
    if (current == source) {
        *out = QByteArray(utf8.data(), utf8.size());
        return RereadError::None;
    }
    // Bytes as the source page reads them, appended to result; false when UTF-8 is broken.
    QByteArray result;
    // Each decoded piece goes to result; only a UTF-8 source can fail, on bytes that are not valid
    // UTF-8.
    auto readAs = [&](const QByteArray &bytes) {
        if (source == kUtf8CodePage) {
            if (!isValidUtf8(bytes))
                return false;
            result += bytes;
        } else {
            result += toUtf8(bytes, source);
        }
        return true;
    };
    if (current == kUtf8CodePage) {
        // The text's bytes are its UTF-8 itself.
        if (!readAs(text))
            return RereadError::NotUtf8;
        *out = std::move(result);
        return RereadError::None;
    }
    if (source != kUtf8CodePage) {
        *out = rereadSingleByte(text, current, source);
        return RereadError::None;
    }
    // Left is a single-byte current page with UTF-8 as source: when every character maps, the
    // page's bytes are checked and taken as UTF-8 in one go.
    if (firstUnmappable(text, current) < 0) {
        // The page holds every character: the bytes are the text's own in it.
        if (!readAs(fromUtf8(text, current)))
            return RereadError::NotUtf8;
        *out = std::move(result);
        return RereadError::None;
    }
    result.reserve(text.size());
    const auto *s = reinterpret_cast<const unsigned char *>(text.constData());
    qsizetype at = 0;
    // Each run is encoded and checked as UTF-8 on its own, so a UTF-8 sequence whose bytes an
    // unmappable character splits fails the whole call with NotUtf8.
    while (at < text.size()) {
        const QByteArray rest = QByteArray::fromRawData(text.constData() + at, text.size() - at);
        const qsizetype bad = firstUnmappable(rest, current);
        const qsizetype run = bad < 0 ? rest.size() : bad;
        if (run > 0 && !readAs(fromUtf8(QByteArray::fromRawData(rest.constData(), run), current)))
            return RereadError::NotUtf8;
        at += run;
        if (bad < 0)
            break;
        // A character the page cannot hold stays; so does a byte that is not UTF-8 at all.
        const int len = utf8Length(s, text.size(), at);
        result.append(text.constData() + at, len ? len : 1);
        at += len ? len : 1;
    }
    *out = std::move(result);
    return RereadError::None;
}

TextFormat convertedFormat(const TextFormat &format, int targetCodePage)
{
    TextFormat f = format;
    // A mark survives only UTF-8 to UTF-8, so a marked UTF-8 document converted to 1251 loses it;
    // the line-end style is always kept.
    f.bom = format.bom && format.codePage == kUtf8CodePage && targetCodePage == kUtf8CodePage;
    f.codePage = targetCodePage;
    return f;
}

} // namespace qm::documents
