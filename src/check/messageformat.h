// printf-style message formats as HTML Tidy writes them ("%s attribute \"%s\" lacks value"), filled
// from typed arguments without ever handing a user-edited format to the C library. A format whose
// conversions do not fit the arguments is refused, never guessed at. Core only: Qt Core.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace qm::check {

// What a conversion consumes: %s a string; %d %i %u %x %X %o %c an integer; %f %e %g a real number.
enum class ArgKind { String, Integer, Real };

struct MessageArg {
    ArgKind kind = ArgKind::String;
    QString text;           // String
    qlonglong integer = 0;  // Integer (an unsigned argument is stored as its value)
    double real = 0;        // Real

    static MessageArg string(QString s) { return {ArgKind::String, std::move(s), 0, 0}; }
    static MessageArg number(qlonglong v) { return {ArgKind::Integer, {}, v, 0}; }
};

// The kinds of the format's conversions, in order ("%%" consumes nothing). nullopt when the format
// holds something this formatter does not accept: a lone "%" at the end, a length modifier, a width
// or precision over three digits, "*", or an unknown conversion letter.
std::optional<std::vector<ArgKind>> conversionKinds(QStringView format);

// The format with each conversion replaced by its argument; flags, width and precision apply as in
// printf. nullopt when the format is not accepted or its conversions do not match the arguments in
// number and kind.
std::optional<QString> formatArgs(QStringView format, const std::vector<MessageArg> &args);

} // namespace qm::check
