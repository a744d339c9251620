// Where the help menu's outside documents are: the user manual of a language and the update page of
// the maker's site. Core only.
#pragma once

#include "app/appfolders.h"

#include <QString>
#include <QUrl>

namespace qm::help {

// The manual: program folder + "help/help" + language name + ".html", opened with the default
// handler. An empty name is the default language; a language that has no manual of its own gets the
// default language's, so the menu item never leads nowhere while some manual is there.
QString manualPath(const app::AppFolders &folders, const QString &language);

// The update page: the site + "/index.php?a=update&v=" + the version, percent-encoded (it comes from
// the settings file and must stay one query value).
QUrl updateAddress(const QString &site, const QString &version);

} // namespace qm::help
