#include "check/tidyprotocol.h"

#include <QDataStream>
#include <QIODevice>

namespace qm::check {

namespace {

// Each frame starts with its own mark, so that a request is never taken for an outcome or the
// other way round, and with the layout's version.
constexpr quint32 kRequestMark = 0x514d5452; // "QMTR"
constexpr quint32 kOutcomeMark = 0x514d544f; // "QMTO"
constexpr quint16 kLayout = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

class Writer {
public:
    Writer(QByteArray *frame, quint32 mark)
        : m_stream(frame, QIODevice::WriteOnly)
    {
        m_stream.setVersion(kStreamVersion);
        m_stream << mark << kLayout;
    }
    template <typename T> Writer &operator<<(const T &v)
    {
        m_stream << v;
        return *this;
    }
    Writer &count(qsizetype n)
    {
        m_stream << quint32(n);
        return *this;
    }

private:
    QDataStream m_stream;
};

class Reader {
public:
    Reader(const QByteArray &frame, quint32 mark)
        : m_stream(frame)
    {
        m_stream.setVersion(kStreamVersion);
        quint32 m = 0;
        quint16 layout = 0;
        m_stream >> m >> layout;
        if (m != mark || layout != kLayout)
            m_stream.setStatus(QDataStream::ReadCorruptData);
    }
    bool ok() const { return m_stream.status() == QDataStream::Ok; }
    template <typename T> Reader &operator>>(T &v)
    {
        if (ok())
            m_stream >> v;
        return *this;
    }
    // A count of items that take at least minBytes each; false when the rest of the frame cannot
    // hold that many (so that a broken count never makes us reserve memory for it).
    bool count(quint32 &n, qint64 minBytes)
    {
        n = 0;
        *this >> n;
        if (ok() && qint64(n) * minBytes > m_stream.device()->bytesAvailable())
            m_stream.setStatus(QDataStream::ReadCorruptData);
        return ok();
    }
    // True when everything was read and nothing is left over.
    bool complete() const { return ok() && m_stream.atEnd(); }

private:
    QDataStream m_stream;
};

bool readInts(Reader &in, QList<int> &out)
{
    quint32 n = 0;
    if (!in.count(n, sizeof(qint32)))
        return false;
    out.reserve(n);
    for (quint32 i = 0; i < n && in.ok(); ++i) {
        qint32 v = 0;
        in >> v;
        out << v;
    }
    return in.ok();
}

void writeInts(Writer &out, const QList<int> &values)
{
    out.count(values.size());
    for (int v : values)
        out << qint32(v);
}

} // namespace

TidyRequest TidyRequest::make(const QString &inputFile, const std::vector<TidySetting> &settings,
                              const TidyMessageTexts &texts)
{
    return {inputFile, settings, texts.lines(), texts.unusableLines()};
}

TidyMessageTexts TidyRequest::messageTexts() const
{
    TidyMessageTexts texts(textLines);
    for (int line : unusableLines)
        texts.markUnusable(line);
    return texts;
}

QByteArray encodeTidyRequest(const TidyRequest &request)
{
    QByteArray frame;
    Writer out(&frame, kRequestMark);
    out << request.inputFile;
    out.count(qsizetype(request.settings.size()));
    for (const TidySetting &s : request.settings)
        out << s.name << quint8(s.kind) << s.value;
    out.count(request.textLines.size());
    for (const QString &line : request.textLines)
        out << line;
    writeInts(out, request.unusableLines);
    return frame;
}

std::optional<TidyRequest> decodeTidyRequest(const QByteArray &frame)
{
    Reader in(frame, kRequestMark);
    TidyRequest r;
    in >> r.inputFile;
    quint32 n = 0;
    // A setting takes two length fields and its kind; a text line its length field.
    if (!in.count(n, 9))
        return std::nullopt;
    for (quint32 i = 0; i < n && in.ok(); ++i) {
        TidySetting s;
        quint8 kind = 0;
        in >> s.name >> kind >> s.value;
        if (kind > quint8(TidySetting::Kind::Text))
            return std::nullopt;
        s.kind = TidySetting::Kind(kind);
        r.settings.push_back(std::move(s));
    }
    if (!in.count(n, 4))
        return std::nullopt;
    for (quint32 i = 0; i < n && in.ok(); ++i) {
        QString line;
        in >> line;
        r.textLines << line;
    }
    if (!readInts(in, r.unusableLines) || !in.complete())
        return std::nullopt;
    return r;
}

QByteArray encodeTidyOutcome(const TidyOutcome &outcome)
{
    QByteArray frame;
    Writer out(&frame, kOutcomeMark);
    out << qint32(outcome.status) << outcome.output << outcome.diagnostics;
    writeInts(out, outcome.newlyUnusable);
    return frame;
}

std::optional<TidyOutcome> decodeTidyOutcome(const QByteArray &frame)
{
    Reader in(frame, kOutcomeMark);
    TidyOutcome o;
    qint32 status = 0;
    in >> status >> o.output >> o.diagnostics;
    o.status = status;
    if (!readInts(in, o.newlyUnusable) || !in.complete())
        return std::nullopt;
    return o;
}

} // namespace qm::check
