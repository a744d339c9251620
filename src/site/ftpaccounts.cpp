/*
 * Keeps FTP accounts in an INI file in which every section other than "projects" is one account
 * and "projects" holds a running count. Each public operation opens the file afresh through
 * app::MainIni: readers take readDocument, writers pass a lambda to update, which changes the
 * document and writes it back. Passwords go through encipherPassword with the key given at
 * construction and are tagged with the whole-block form marker, so read can tell them from entries
 * that lack it. add and remove change the count by one inside the same update as the section
 * change; edit leaves it as it is.
 */
#include "site/ftpaccounts.h"

#include "app/appfolders.h"
#include "app/inidocument.h"
#include "app/mainini.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace qm::site {

namespace {
const QString kCountSection = QStringLiteral("projects");
const QString kCountKey = QStringLiteral("count");

// The form marker: passwords written by this program say "2"; a missing key is the older form.
const QString kFormKey = QStringLiteral("passform");

// Protocols are stored as lower-case words; Ftp leaves the switch for the shared return at the
// end, so every enum value yields a word.
QString protocolText(FtpProtocol p)
{
    switch (p) {
    case FtpProtocol::Ftps:
        return QStringLiteral("ftps");
    case FtpProtocol::Sftp:
        return QStringLiteral("sftp");
    case FtpProtocol::Ftp:
        break;
    }
    return QStringLiteral("ftp");
}

// Letter case is ignored, and anything else, including an empty or missing value, reads as plain
// FTP.
FtpProtocol protocolFrom(const QString &text)
{
    if (text.compare(QStringLiteral("ftps"), Qt::CaseInsensitive) == 0)
        return FtpProtocol::Ftps;
    if (text.compare(QStringLiteral("sftp"), Qt::CaseInsensitive) == 0)
        return FtpProtocol::Sftp;
    return FtpProtocol::Ftp;
}

// A missing or non-numeric count reads as 0, so the first add on a file without one writes 1.
int countIn(const app::IniDocument &doc)
{
    int count = 0;
    if (!app::ini::parseInteger(doc.value(kCountSection, kCountKey).value_or(QString()), &count))
        count = 0;
    return count;
}

// Only the count section is excluded, in any letter case, so "Projects" is not an account either.
bool isAccountSection(const QString &section)
{
    return section.compare(kCountSection, Qt::CaseInsensitive) != 0;
}

// The full entry list for one account in write order. Only the server is trimmed; the other texts
// are stored as given. The form marker is written each time, so every account saved here reads
// back in the whole-block form.
QList<QPair<QString, QString>> accountEntries(const FtpAccount &a, const CipherKey &key)
{
    return {
        {QStringLiteral("server"), a.server.trimmed()},
        {QStringLiteral("user"), a.user},
        {QStringLiteral("pass"), encipherPassword(a.password, key)},
        {kFormKey, QString::number(int(PasswordForm::Whole))},
        {QStringLiteral("port"), QString::number(a.port)},
        {QStringLiteral("folder"), a.folder},
        {QStringLiteral("passive"), a.passive ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("protocol"), protocolText(a.protocol)},
    };
}

// Writes the registry folder when it is missing (a fresh per-user tree may lack it).
void ensureFolder(const QString &path)
{
    // mkpath creates each missing level and also succeeds when the folder already exists.
    QDir().mkpath(QFileInfo(path).absolutePath());
}
} // namespace

FtpAccounts::FtpAccounts(QString registryPath, const CipherKey &key)
    : m_path(std::move(registryPath))
    , m_key(key)
{
}

QString FtpAccounts::defaultPath(const app::AppFolders &folders)
{
    return folders.data() + QStringLiteral("projects/ftp/main.ini");
}

CipherKey FtpAccounts::keyFromSettings(const app::MainIni &settings)
{
    // A setting that parses gives the key; otherwise the setting's built-in default text is parsed
    // instead.
    if (const auto key = parseCipherKey(settings.read(app::keys::FtpPasswordKey)))
        return *key;
    return *parseCipherKey(QString::fromLatin1(app::keys::FtpPasswordKey.def));
}

bool FtpAccounts::isUsableName(const QString &name)
{
    const QString t = name.trimmed();
    if (t.isEmpty() || !isAccountSection(t) || t.contains(QLatin1Char(']')))
        return false;
    return std::none_of(t.begin(), t.end(), app::ini::isLineBreak);
}

QStringList FtpAccounts::names() const
{
    // Sections come back in file order, with the count section filtered out.
    QStringList out = app::MainIni(m_path).readDocument().sections();
    out.erase(std::remove_if(out.begin(), out.end(), [](const QString &s) { return !isAccountSection(s); }), out.end());
    return out;
}

std::optional<FtpAccount> FtpAccounts::read(const QString &name, bool *passwordLost) const
{
    const app::IniDocument doc = app::MainIni(m_path).readDocument();
    // The count section exists in the file but is never read as an account.
    if (!isAccountSection(name) || !doc.hasSection(name))
        return std::nullopt;
    // Missing keys read as empty text, which the parsers below then treat like a missing value.
    auto value = [&](const char *key) { return doc.value(name, QString::fromLatin1(key)).value_or(QString()); };
    FtpAccount a;
    a.name = name;
    a.server = value("server");
    a.user = value("user");
    a.folder = value("folder");
    int port = 21;
    // Example: a port of "0", "70000" or "abc" becomes 21.
    if (!app::ini::parseInteger(value("port"), &port) || port < 1 || port > 65535)
        port = 21;
    a.port = port;
    int passive = 0;
    // Any non-zero integer means passive; "0", an empty value or non-numeric text means active.
    a.passive = app::ini::parseInteger(value("passive"), &passive) && passive != 0;
    a.protocol = protocolFrom(value("protocol"));
    int form = 0;
    // form stays 0 when the marker is missing or unreadable, which picks the older
    // first-block-only reading; only the exact Whole value picks the full form.
    app::ini::parseInteger(value("passform"), &form);
    const auto password = decipherPassword(
        value("pass"), form == int(PasswordForm::Whole) ? PasswordForm::Whole : PasswordForm::FirstBlockOnly, m_key);
    a.password = password.value_or(QString());
    // The account is still returned when deciphering fails, with an empty password; passwordLost
    // is the only sign of it.
    if (passwordLost)
        *passwordLost = !password.has_value();
    return a;
}

bool FtpAccounts::add(const FtpAccount &account)
{
    const QString name = account.name.trimmed();
    // The taken-name check ignores letter case, so "Site" cannot be added beside "site".
    if (!isUsableName(name) || names().contains(name, Qt::CaseInsensitive))
        return false;
    ensureFolder(m_path);
    app::MainIni(m_path).update([&](app::IniDocument &doc) {
        // The count is read from the document inside the update, so it builds on the value in the
        // file at the time of writing.
        doc.replaceSection(name, accountEntries(account, m_key));
        doc.setValue(kCountSection, kCountKey, QString::number(countIn(doc) + 1));
    });
    return true;
}

bool FtpAccounts::edit(const QString &oldName, const FtpAccount &account)
{
    const QString name = account.name.trimmed();
    if (!isUsableName(name))
        return false;
    const QStringList existing = names();
    for (const QString &other : existing) {
        // Another account holding the new name blocks the edit, but the old name itself does not,
        // so keeping the name or changing only its letter case is allowed.
        if (other.compare(name, Qt::CaseInsensitive) == 0 && other.compare(oldName, Qt::CaseInsensitive) != 0)
            return false;
    }
    ensureFolder(m_path);
    app::MainIni(m_path).update([&](app::IniDocument &doc) {
        // The old section is erased before the new one is written, so a rename moves the account
        // and a same-name edit rewrites it; "projects" given as oldName is never erased.
        if (isAccountSection(oldName))
            doc.eraseSection(oldName);
        doc.replaceSection(name, accountEntries(account, m_key));
    });
    return true;
}

void FtpAccounts::remove(const QString &name)
{
    // Names that are absent or the count section write nothing; for a present one the count is
    // lowered in the same update as the erase.
    if (!isAccountSection(name) || !names().contains(name, Qt::CaseInsensitive))
        return;
    app::MainIni(m_path).update([&](app::IniDocument &doc) {
        doc.eraseSection(name);
        doc.setValue(kCountSection, kCountKey, QString::number(countIn(doc) - 1));
    });
}

} // namespace qm::site
