// Shared by the colouring tests: the readable form of lexed text ("{Keyword}if{Default} (…"), and the
// golden-file comparison that writes "<file>.new" beside a file whose expected output differs.
#pragma once

#include "documents/colouring/colouredtext.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace qm::test::colouring {

using namespace qm::documents::colouring;

// Each line of the text with a "{Class}" mark wherever the token code changes (and at every line
// start); in "web" the classes of the regions carry their scheme: "{js:Keyword}". Line ends are not
// shown, so LF and CRLF texts render alike.
inline QByteArray render(SchemeId scheme, ColouredText &doc)
{
    const QByteArray &codes = doc.codes();
    QByteArray out;
    for (int line = 0; line < doc.lineCount(); ++line) {
        const std::size_t start = doc.lineStart(line);
        const QByteArrayView text = doc.lineText(line);
        int previous = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const TokenCode code = TokenCode(codes[qsizetype(start) + i]);
            if (code != previous) {
                out += '{';
                if (scheme == SchemeId::Web && codeRegion(code) != Region::Base)
                    out += schemeName(regionScheme(scheme, codeRegion(code))).toLatin1() + ':';
                const std::string_view name = tokenClassName(codeClass(code));
                out += QByteArray(name.data(), qsizetype(name.size()));
                out += '}';
                previous = code;
            }
            out += text[i];
        }
        if (line + 1 < doc.lineCount())
            out += '\n';
    }
    return out;
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when `actual` equals the file's content; otherwise writes it to path + ".new" for review
// (tools/promote-golden.sh copies it over the expected file).
inline bool matchesGolden(const QString &path, const QByteArray &actual)
{
    QFile expected(path);
    if (expected.open(QIODevice::ReadOnly) && expected.readAll() == actual) {
        QFile::remove(path + QStringLiteral(".new"));
        return true;
    }
    QFile out(path + QStringLiteral(".new"));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(actual);
    return false;
}

} // namespace qm::test::colouring
