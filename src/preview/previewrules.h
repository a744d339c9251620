// The rules of the preview that need no browser: which document types each way of previewing
// offers, the local web server's folder and address, the address of a page under the server, the
// external browser's command and how a browser is loaded in each preview mode.
#pragma once

#include "preview/browserhost.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace qm::app {
class MainIni;
}

namespace qm::preview {

// "Обычный просмотр" shows the local preview copy; "Просмотр под сервером" the copy in the server's
// folder through the server's address. Not stored: every run starts in Normal.
enum class PreviewMode { Normal, Server };

// The preview page and fast preview: web, xml, js, vbs.
bool offersPreviewPage(const QString &type);
// The default browser and external browsers 1-5: web, xml.
bool offersBrowsers(const QString &type);
// Preview under the server: web, xml, php, perl.
bool offersServer(const QString &type);

// The server's folder and address from the settings, ready for a preview.
struct ServerPlace {
    enum class Problem { None, FolderMissing, AddressMissing };
    Problem problem = Problem::None;
    QString folder;  // ends with "/"
    QString address; // ends with "/"
};

// Reads the server's root folder and address. A missing folder is created (one level only); when it
// cannot be, or no address is set, the problem says which. A folder or address without a trailing
// separator gets one, and the completed value is stored back.
ServerPlace prepareServer(app::MainIni &ini);

// The address of a preview copy named name under the server's address. An address without a
// scheme is taken as http; the name is percent-encoded, so spaces, "#", "?" and non-ASCII letters
// in a file name reach the server as that file.
QUrl serverUrl(const QString &address, const QString &name);

// How an external browser is started: the program and one argument, the preview file's URL. No
// shell ever sees either, so spaces and quotes in both paths are harmless.
struct BrowserLaunch {
    QString program;
    QStringList arguments;
};
BrowserLaunch browserLaunch(const QString &browserPath, const QString &previewFile);
// Starts the browser detached; false when it could not be started (not found, not executable).
bool startBrowser(const BrowserLaunch &launch);

// The caption of browser item n (1-5): "n. " + the program's file name.
QString browserItemCaption(int n, const QString &browserPath);

// Loads a browser with the preview: in normal mode it always navigates (the file was just written);
// under the server a browser already showing that address reloads it.
void loadInto(BrowserHost &browser, const QUrl &url, PreviewMode mode);

} // namespace qm::preview
