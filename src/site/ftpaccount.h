// One FTP account as the account registry keeps it: where to connect, how, and as whom.
// Plain values only; reading and writing the registry is in ftpaccounts.h.
#pragma once

#include <QString>

namespace qm::site {

// How the account's server is reached. FTPS is explicit TLS on the FTP port (AUTH TLS); SFTP is the
// SSH file transfer protocol.
enum class FtpProtocol { Ftp, Ftps, Sftp };

struct FtpAccount {
    QString name;     // the registry's section name, shown in the account list
    QString server;   // host name or address
    QString user;
    QString password; // in the clear only in memory; the registry stores it enciphered
    QString folder;   // remote folder opened after connecting
    int port = 21;
    bool passive = false;
    FtpProtocol protocol = FtpProtocol::Ftp;
};

} // namespace qm::site
