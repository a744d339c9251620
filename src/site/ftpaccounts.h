// The FTP account registry: data folder + "projects/ftp/main.ini". Section "projects" holds the
// account count; every other section is one account named by its section. Each operation reads the
// file as it is on disk and writes it back whole and atomically. Core only.
#pragma once

#include "site/ftpaccount.h"
#include "site/passwordcipher.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace qm::app {
struct AppFolders;
class MainIni;
}

namespace qm::site {

class FtpAccounts {
public:
    FtpAccounts(QString registryPath, const CipherKey &key);
    static QString defaultPath(const app::AppFolders &folders);
    // The key of the settings file's [ftp] "key"; a value that is not 64 hexadecimal digits gives
    // the built-in key (the setting's default).
    static CipherKey keyFromSettings(const app::MainIni &settings);

    // True for a name that can be an account: not empty or blank, not "projects" in any letter case,
    // and without "]" or a line break (it must read back as the same section header).
    static bool isUsableName(const QString &name);

    // Account names in file order.
    QStringList names() const;
    // The account of that name (letter case ignored), nullopt when there is none. A missing or
    // unparsable port reads as 21, a missing "passive" as off, a missing protocol as plain FTP.
    // *passwordLost (when given) turns true when a stored password could not be deciphered; the
    // account then has an empty password.
    std::optional<FtpAccount> read(const QString &name, bool *passwordLost = nullptr) const;

    // Adds an account and raises the count. False, writing nothing, when the name is unusable or
    // taken. A failed write throws app::IniWriteError and leaves the file as it was.
    bool add(const FtpAccount &account);
    // Replaces the account oldName by this one (which may be renamed); the count is unchanged. False,
    // writing nothing, when the new name is unusable or names another account.
    bool edit(const QString &oldName, const FtpAccount &account);
    // Erases the account and lowers the count; nothing happens for a name that is not there.
    void remove(const QString &name);

private:
    QString m_path;
    CipherKey m_key;
};

} // namespace qm::site
