// Which language text words each failure of an FTP operation: the connection reports codes, the
// window shows these texts with the server's or system's own words below them. Core only.
#pragma once

#include "site/ftpconnection.h"

namespace qm::site {

// The text number for a failure; −1 for None and Cancelled, which are not reported.
int ftpErrorText(FtpError error);

} // namespace qm::site
