// The wording of FTP failures; see ftpwording.h.
#include "site/ftpwording.h"

#include "prefs/langtexts.h"

namespace qm::site {

// Maps each FtpError to a txt text number. None and Cancelled give -1, so callers show nothing for
// them.
int ftpErrorText(FtpError error)
{
    switch (error) {
    case FtpError::None:
    case FtpError::Cancelled: return -1;
    case FtpError::CannotConnect: return txt::FtpErrorCannotConnect;
    case FtpError::LoginRefused: return txt::FtpErrorLoginRefused;
    case FtpError::NoTls: return txt::FtpErrorNoTls;
    case FtpError::PeerRefused: return txt::FtpErrorPeerRefused;
    case FtpError::Refused: return txt::FtpErrorRefused;
    case FtpError::DataConnection: return txt::FtpErrorDataConnection;
    case FtpError::ConnectionLost: return txt::FtpErrorConnectionLost;
    case FtpError::LocalFile: return txt::FtpErrorLocalFile;
    case FtpError::BadName: return txt::FtpErrorBadName;
    case FtpError::NotConnected: return txt::FtpErrorNotConnected;
    // Failed falls through to the shared return below, which also covers any value outside the
    // listed enumerators.
    case FtpError::Failed: break;
    }
    return txt::FtpErrorFailed;
}

} // namespace qm::site
