/*
 * Checks printf-style message formats against typed arguments and fills them in. conversionKinds
 * lists the argument kinds that a format asks for, and formatArgs substitutes arguments whose
 * kinds and count must match exactly. Both read each directive with readConversion and treat "%%"
 * as a literal percent. Accepted directives have flags from "-+ #0", a width and precision of at
 * most three ASCII digits, and one of the letters s, d i u x X o c, f e E g G.
 */
#include "check/messageformat.h"

namespace qm::check {

namespace {

// -1 in width or precision means the field was absent.
struct Conversion {
    QString flags;
    int width = -1;
    int precision = -1;
    char letter = 0;
    ArgKind kind = ArgKind::String;
};

// Reads the conversion after the "%" at format[i]; i ends after it. false for what is not accepted.
bool readConversion(QStringView format, qsizetype &i, Conversion &c)
{
    ++i; // the "%"
    while (i < format.size() && QStringView(u"-+ #0").contains(format[i]))
        c.flags += format[i++];
    auto digits = [&](int &out) {
        const qsizetype start = i;
        int value = 0;
        // Only ASCII digits are accepted, because the value is built by subtracting '0' and other
        // scripts' digits would give wrong numbers.
        while (i < format.size() && format[i].isDigit() && format[i].unicode() < 128) {
            // Digits past the third are only counted: the value is refused below, and taking them
            // in would overflow an int on a long run of digits.
            if (i - start < 3)
                value = value * 10 + (format[i].unicode() - '0');
            ++i;
        }
        // Four or more digits are refused, so "%1000d" fails.
        if (i - start > 3)
            return false;
        if (i > start)
            out = value;
        return true;
    };
    if (!digits(c.width))
        return false;
    if (i < format.size() && format[i] == u'.') {
        ++i;
        // A "." with no digits means precision 0, so "%.s" prints nothing.
        c.precision = 0;
        if (!digits(c.precision))
            return false;
    }
    // A format ending in "%" or "%5" has no letter and is refused.
    if (i >= format.size())
        return false;
    const char16_t letter = format[i++].unicode();
    switch (letter) {
    case u's':
        c.kind = ArgKind::String;
        break;
    case u'd': case u'i': case u'u': case u'x': case u'X': case u'o': case u'c':
        c.kind = ArgKind::Integer;
        break;
    case u'f': case u'e': case u'E': case u'g': case u'G':
        c.kind = ArgKind::Real;
        break;
    default:
        return false;
    }
    c.letter = char(letter);
    return true;
}

QString padded(QString s, const Conversion &c)
{
    // Width counts UTF-16 units: "ab" at width 5 becomes "   ab", or "ab   " with the "-" flag.
    // Spaces are used even with the "0" flag.
    if (c.width > s.size()) {
        const QString fill(c.width - s.size(), QLatin1Char(' '));
        s = c.flags.contains(QLatin1Char('-')) ? s + fill : fill + s;
    }
    return s;
}

QString formatOne(const Conversion &c, const MessageArg &a)
{
    // Strings never go through asprintf, and precision cuts the text: "%.3s" of "abcdef" gives
    // "abc".
    if (c.kind == ArgKind::String)
        return padded(c.precision >= 0 ? a.text.left(c.precision) : a.text, c);
    if (c.letter == 'c') {
        const char32_t ch = char32_t(a.integer);
        // Built from the code point, so characters outside Latin-1 survive.
        return padded(QString::fromUcs4(&ch, 1), c);
    }
    // The directive is rebuilt from the parsed parts only, so asprintf never sees text from the
    // format beyond them.
    QString directive = QLatin1Char('%') + c.flags;
    if (c.width >= 0)
        directive += QString::number(c.width);
    if (c.precision >= 0)
        directive += QLatin1Char('.') + QString::number(c.precision);
    if (c.kind == ArgKind::Real)
        return QString::asprintf((directive + QLatin1Char(c.letter)).toLatin1().constData(), a.real);
    // "ll" makes the directive match the long long passed below. For example, "%05x" with 255
    // becomes "%05llx" and gives "000ff"; u, x, X and o take the value unsigned.
    directive += QLatin1String("ll") + QLatin1Char(c.letter);
    const QByteArray s = directive.toLatin1();
    if (c.letter == 'd' || c.letter == 'i')
        return QString::asprintf(s.constData(), static_cast<long long>(a.integer));
    return QString::asprintf(s.constData(), static_cast<unsigned long long>(a.integer));
}

} // namespace

std::optional<std::vector<ArgKind>> conversionKinds(QStringView format)
{
    std::vector<ArgKind> kinds;
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u'%') {
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            i += 2;
            continue;
        }
        Conversion c;
        if (!readConversion(format, i, c))
            return std::nullopt;
        kinds.push_back(c.kind);
    }
    return kinds;
}

std::optional<QString> formatArgs(QStringView format, const std::vector<MessageArg> &args)
{
    QString out;
    out.reserve(format.size() + 32);
    size_t next = 0;
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u'%') {
            ++i;
            continue;
        }
        // Copies the plain run from plainStart up to this "%".
        out += format.mid(plainStart, i - plainStart);
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            out += QLatin1Char('%');
            i += 2;
            plainStart = i;
            continue;
        }
        Conversion c;
        // Fails on an unreadable directive, on running out of arguments, or on a kind that differs
        // from the one the directive asks for.
        if (!readConversion(format, i, c) || next >= args.size() || args[next].kind != c.kind)
            return std::nullopt;
        out += formatOne(c, args[next++]);
        plainStart = i;
    }
    // Leftover arguments are refused as well. For example, "%d of %s" with an integer 3 and a
    // string "x" gives "3 of x", but adding a third argument gives nullopt.
    if (next != args.size())
        return std::nullopt;
    out += format.mid(plainStart);
    return out;
}

} // namespace qm::check
