/*
 * Keeps certificate pins per account in an INI file and derives the identity that is shown for a
 * server's certificate or host key. pin and remember read the whole file on each call, and
 * remember rewrites it atomically, so apart from the file name no state is held between calls.
 * certificateIdentity splits libcurl's "Name: value" fields and turns the dates into UTC. From the
 * PEM text it computes the pin, by walking the DER structure with takeDer down to the
 * SubjectPublicKeyInfo, and the fingerprint of the whole certificate.
 */
#include "site/ftptrust.h"

#include "app/datafile.h"
#include "app/inidocument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>

#include <stdexcept>

namespace qm::site {

namespace {

// The file is written in UTF-8; an older one in another encoding is read as the program's data files are.
constexpr int kFallbackCodePage = 1251;

QString hostPortKey(const QString &host, int port)
{
    // The key within an account's section, for example "host:21".
    return host + QLatin1Char(':') + QString::number(port);
}

// One DER element: its tag, its content, and the whole of it (tag and length included).
struct DerElement {
    unsigned char tag = 0;
    QByteArrayView content;
    QByteArrayView whole;
};

// Reads the element at the front of *rest and moves *rest past it; false when the bytes are not one.
bool takeDer(QByteArrayView *rest, DerElement *out)
{
    const QByteArrayView in = *rest;
    // At least one tag byte and one length byte are needed.
    if (in.size() < 2)
        return false;
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(in[i]); };
    qsizetype pos = 2;
    qsizetype length = byte(1);
    // In the long form, the low seven bits count the big-endian length bytes that follow: 0x82
    // 0x01 0x0a gives a length of 266, with the content at offset 4. A count of zero or above four
    // is rejected.
    if (length & 0x80) {
        const int count = length & 0x7f;
        if (count == 0 || count > 4 || in.size() < 2 + count)
            return false;
        length = 0;
        for (int i = 0; i < count; ++i)
            length = (length << 8) | byte(2 + i);
        pos += count;
    }
    // Compared by subtraction, so a huge declared length cannot overflow pos plus length.
    if (length > in.size() - pos)
        return false;
    out->tag = byte(0);
    out->content = in.sliced(pos, length);
    out->whole = in.first(pos + length);
    *rest = in.sliced(pos + length);
    return true;
}

QDateTime certificateDate(const QByteArray &text)
{
    // "Dec 13 19:26:31 2026 GMT"; a day below 10 has a blank before it.
    const QString s = QString::fromLatin1(text).simplified();
    // simplified() folds the double blank, so "Dec  3 …" matches "d". A text that does not match
    // gives an invalid QDateTime, which stays invalid.
    QDateTime t = QLocale::c().toDateTime(s, QStringLiteral("MMM d HH:mm:ss yyyy 'GMT'"));
    if (t.isValid())
        t.setTimeZone(QTimeZone::utc());
    return t;
}

QByteArray pemBody(const QByteArray &pem)
{
    static const QByteArray kBegin = "-----BEGIN CERTIFICATE-----";
    static const QByteArray kEnd = "-----END CERTIFICATE-----";
    const qsizetype begin = pem.indexOf(kBegin);
    const qsizetype end = pem.indexOf(kEnd);
    // Missing or reversed markers give empty bytes, which certificatePin then rejects.
    if (begin < 0 || end < begin)
        return {};
    const QByteArray base64 = pem.mid(begin + kBegin.size(), end - begin - kBegin.size());
    return QByteArray::fromBase64(base64);
}

} // namespace

QByteArray TrustedCertificates::pin(const QString &account, const QString &host, int port) const
{
    // With no file set, no pin is remembered, and this is not an error.
    if (m_file.isEmpty())
        return {};
    const auto text = app::readDataText(m_file, kFallbackCodePage);
    if (!text)
        return {};
    const auto value = app::IniDocument::fromText(*text).value(account, hostPortKey(host, port));
    // Read back as Latin-1, matching how remember stores the pin.
    return value ? value->toLatin1() : QByteArray();
}

bool TrustedCertificates::remember(const QString &account, const QString &host, int port, const QByteArray &pin) const
{
    if (m_file.isEmpty())
        return false;
    // A missing file starts from an empty document. The whole text is rewritten, so other sections
    // already in the file are kept.
    app::IniDocument doc = app::IniDocument::fromText(app::readDataText(m_file, kFallbackCodePage).value_or(QString()));
    try {
        doc.setValue(account, hostPortKey(host, port), QString::fromLatin1(pin));
    } catch (const std::invalid_argument &) {
        return false;
    }
    // The folder may not exist on first use; a failing mkpath is left for the write to report.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    return app::writeFileAtomically(m_file, doc.toText().toUtf8());
}

QString trustedCertificatesFile(const app::AppFolders &folders)
{
    return folders.data() + QStringLiteral("projects/ftp/trusted.ini");
}

QString knownHostsFile(const app::AppFolders &folders)
{
    return folders.data() + QStringLiteral("projects/ftp/known_hosts");
}

QByteArray certificatePin(const QByteArray &der)
{
    // Certificate ::= SEQUENCE { tbsCertificate SEQUENCE { [0] version OPTIONAL, serialNumber,
    // signature, issuer, validity, subject, subjectPublicKeyInfo, … }, … }
    QByteArrayView rest(der);
    DerElement cert, tbs, e;
    // 0x30 is the DER SEQUENCE tag; any other outer element means the bytes are not a certificate.
    if (!takeDer(&rest, &cert) || cert.tag != 0x30)
        return {};
    // Each step down reads only inside the element's content; bytes after the element are ignored.
    rest = cert.content;
    if (!takeDer(&rest, &tbs) || tbs.tag != 0x30)
        return {};
    rest = tbs.content;
    if (!takeDer(&rest, &e))
        return {};
    if (e.tag == 0xa0 && !takeDer(&rest, &e)) // the version came first; e is now the serial number
        return {};
    for (int i = 0; i < 4; ++i) { // signature, issuer, validity, subject
        if (!takeDer(&rest, &e))
            return {};
    }
    DerElement spki;
    if (!takeDer(&rest, &spki) || spki.tag != 0x30)
        return {};
    // The hash covers the whole SubjectPublicKeyInfo, tag and length included, so whole is hashed
    // and not content.
    return "sha256//" + QCryptographicHash::hash(spki.whole, QCryptographicHash::Sha256).toBase64();
}

PeerIdentity certificateIdentity(const QList<QByteArray> &fields)
{
    PeerIdentity id;
    id.kind = PeerIdentity::Kind::Certificate;
    for (const QByteArray &field : fields) {
        // A field without a colon is ignored. The name is not trimmed, so only exact names match.
        const qsizetype colon = field.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = field.left(colon);
        const QByteArray value = field.mid(colon + 1).trimmed();
        if (name == "Subject")
            id.subject = QString::fromUtf8(value);
        else if (name == "Issuer")
            id.issuer = QString::fromUtf8(value);
        else if (name == "Start date")
            id.validFrom = certificateDate(value);
        else if (name == "Expire date")
            id.validUntil = certificateDate(value);
        else if (name == "Public Key Algorithm")
            id.keyType = QString::fromLatin1(value);
        else if (name == "Cert") {
            const QByteArray der = pemBody(value);
            id.pin = certificatePin(der);
            // The fingerprint is set only when a pin could be derived, so both stay empty together
            // for unreadable certificate bytes.
            if (!id.pin.isEmpty()) {
                // Unlike the pin, this hashes the whole DER certificate; toHex(':') and toUpper
                // give pairs such as "AB:01".
                const QByteArray hex = QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper();
                id.fingerprint = QString::fromLatin1(hex);
            }
        }
    }
    return id;
}

QString hostKeyFingerprint(const QByteArray &key)
{
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    // Dropping the "=" padding gives the form OpenSSH shows.
    return QStringLiteral("SHA256:") + QString::fromLatin1(hash.toBase64(QByteArray::OmitTrailingEquals));
}

} // namespace qm::site
