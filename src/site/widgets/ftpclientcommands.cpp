// The FTP client window's pane commands: navigation, deleting (a remote folder tree with progress),
// renaming by dialog or in place, new files and folders on both sides, and the drops that download
// and upload. Network steps run as jobs on the worker (see ftpclientwindow.cpp).
#include "site/widgets/ftpclientwindow.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "site/localname.h"
#include "site/widgets/ftpdialogs.h"
#include "ui/messages.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTemporaryFile>

namespace qm::site {

namespace {

// Deeper than any real site; a server that lists folders without end stops here.
constexpr int kMaxDepth = 64;

// A name from a remote listing that names an entry of that folder and nothing beyond it.
bool isPlainRemoteName(const QString &name)
{
    // Refuses the empty name, the two dot entries, any name with a slash (which would reach
    // another folder once joined) and any name with a NUL. For example, "a/b" and ".." give false
    // and "report.txt" gives true.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString joined(const QString &folder, const QString &name)
{
    // Adds a slash only when the folder lacks one. ("/", "x") gives "/x" and ("/pub", "x") gives
    // "/pub/x".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Walks a remote tree on the job's connection. The two callbacks let the caller show the path
// about to be deleted and collect refused names, so the walk itself never touches the window.
struct TreeDeleter {
    FtpConnection &c;
    const ListingParser &parse;
    std::function<void(const QString &)> deleting;                      // the path about to go
    std::function<void(const QString &folder, const QString &name)> skipped; // a name that is not one

    // Deletes the files of a remote folder, then its folders, then the folder itself. A link is
    // deleted as a file: what it points to stays.
    FtpResult tree(const QString &folder, int depth)
    {
        // Checked on entry to each folder, so a cancel stops the recursion before another LIST is
        // sent.
        if (c.isCancelled())
            return {FtpError::Cancelled, {}, 0};
        // depth is 0 at the selected folder. A folder 65 levels below it fails with its path in
        // the detail instead of being listed.
        if (depth > kMaxDepth)
            return {FtpError::Failed, folder + QStringLiteral(": folders nested too deep"), 0};
        QList<QByteArray> lines;
        // One listing per folder. A failed LIST ends the whole delete with that result.
        FtpResult r = c.list(folder, &lines);
        if (!r.ok())
            return r;
        QList<RemoteEntry> files;
        QList<RemoteEntry> folders;
        for (const QByteArray &line : lines) {
            RemoteEntry e;
            // Lines the parser cannot read are passed over silently, unlike unsafe names, which
            // are reported.
            if (!parse(line, &e) || e.name == QLatin1String(".") || e.name == QLatin1String(".."))
                continue;
            // A name that could escape the folder is never joined into a path to delete. It is
            // handed to skipped instead, and its folder is left holding it.
            if (!isPlainRemoteName(e.name)) {
                skipped(folder, e.name);
                continue;
            }
            (e.canEnter && !e.canRetrieve ? folders : files).append(e);
        }
        // Files go first, so each subfolder, and finally this folder, is empty by the time its RMD
        // is sent.
        for (const RemoteEntry &e : files) {
            if (c.isCancelled())
                return {FtpError::Cancelled, {}, 0};
            // Reported before the DELE, so the progress label names the item being worked on.
            deleting(joined(folder, e.name));
            if (r = c.dele(joined(folder, e.name)); !r.ok())
                return r;
        }
        // Recurses with depth + 1. The first failure below stops everything and comes back up
        // unchanged.
        for (const RemoteEntry &e : folders)
            if (r = tree(joined(folder, e.name), depth + 1); !r.ok())
                return r;
        deleting(folder);
        // Reached only when every file and subfolder went. The RMD result becomes the result for
        // the whole tree.
        return c.rmd(folder);
    }
};

} // namespace

// ---- helpers ----

bool FtpClientWindow::usableName(const QString &name)
{
    // isSafeLocalName's rule is applied to remote names as well. A refusal tells the user itself
    // and returns false, so callers only need to return.
    if (isSafeLocalName(name))
        return true;
    ui::showInfo(this, m_lang.text(txt::NameUnusable));
    return false;
}

bool FtpClientWindow::confirm(int textNumber)
{
    // True only for Yes; closing the question counts as no.
    return ui::askQuestion(this, m_lang.text(textNumber)) == QMessageBox::Yes;
}

QString FtpClientWindow::askName(int title, int prompt, const QString &initial)
{
    // Goes through the m_askName callable, which gives nullopt on cancel. Both a cancel and a name
    // of only blanks come back empty, and every caller treats empty as doing nothing.
    const std::optional<QString> name = m_askName(this, text(title), text(prompt), initial);
    return name ? name->trimmed() : QString();
}

// ---- menus ----

void FtpClientWindow::showContextMenu(FtpPane *pane, const QPoint &pos)
{
    QMenu *menu = pane == m_local ? m_localMenu : m_remoteMenu;
    // The position arrives in viewport coordinates, hence the mapping to global before popping up.
    menu->popup(pane->viewport()->mapToGlobal(pos));
}

void FtpClientWindow::updateLocalMenu()
{
    // Runs on aboutToShow. N6 (deleteLocal) and N7 (renameLocal) need a focused row inside a
    // folder, and N7 also needs it not to be the parent row. N9 and N10 (new file, new folder)
    // need only a folder. In the places list, where m_localFolder is empty, all four are off.
    const auto row = m_local->focusedRow();
    const bool inFolder = !m_localFolder.isEmpty();
    action(QStringLiteral("N6"))->setEnabled(row && inFolder);
    action(QStringLiteral("N7"))->setEnabled(row && inFolder && !row->isParent());
    action(QStringLiteral("N9"))->setEnabled(inFolder);
    action(QStringLiteral("N10"))->setEnabled(inFolder);
}

void FtpClientWindow::updateRemoteMenu()
{
    // The remote commands need a live connection with no job running or pending. N13 (delete) also
    // needs a focused row, and N14 (rename) needs one that is not the parent row.
    const bool on = m_connected && !isBusy();
    const auto row = m_remote->focusedRow();
    for (const char *name : {"N11", "N16", "N17"})
        action(QString::fromLatin1(name))->setEnabled(on);
    action(QStringLiteral("N13"))->setEnabled(on && row);
    action(QStringLiteral("N14"))->setEnabled(on && row && !row->isParent());
}

// ---- the local pane ----

void FtpClientWindow::openLocalFolder(const QString &folder)
{
    // An empty folder means the places list. Otherwise localFolderForm's form is kept, and later
    // code appends row names to it directly.
    m_localFolder = folder.isEmpty() ? QString() : localFolderForm(folder);
    refreshLocal();
}

void FtpClientWindow::refreshLocal()
{
    // If the folder vanished since it was opened, the places list is shown instead of a failing
    // listing.
    if (!m_localFolder.isEmpty() && !QFileInfo(m_localFolder).isDir())
        m_localFolder.clear(); // gone meanwhile: back to the places
    QStyle *st = style();
    const QString folder = m_localFolder;
    // The folder is captured by value. The icon provider is static, so it is built once and reused
    // on every refresh.
    auto icon = [st, folder](const PaneRow &r) {
        static const QFileIconProvider provider;
        if (r.isParent())
            return st->standardIcon(QStyle::SP_FileDialogToParent);
        if (r.place)
            return provider.icon(QAbstractFileIconProvider::Drive);
        return provider.icon(QFileInfo(folder + r.name));
    };
    // The last argument tells showRows whether this is the folder already on show. m_localShown
    // then records the folder for the next comparison.
    m_local->showRows(m_localFolder.isEmpty() ? localPlaces() : localPaneRows(m_localFolder), dateSeparator(), icon,
                      m_localFolder == m_localShown);
    m_localShown = m_localFolder;
    m_localPath->setText(m_localFolder);
}

void FtpClientWindow::localActivated(const PaneRow &row)
{
    // A place opens as a folder, the parent row goes up via localParentFolder, and a folder opens
    // by appending its name. A file goes to m_openFile when set; the constructor's version hands
    // it to the desktop's handler.
    if (row.place)
        openLocalFolder(row.name);
    else if (row.isParent())
        openLocalFolder(localParentFolder(m_localFolder));
    else if (row.isFolder())
        openLocalFolder(m_localFolder + row.name);
    else if (m_openFile)
        m_openFile(m_localFolder + row.name);
}

void FtpClientWindow::deleteLocal()
{
    const QList<PaneRow> rows = m_local->selectedRows();
    // Nothing happens in the places list, with no selection, or without a Yes.
    if (m_localFolder.isEmpty() || rows.isEmpty() || !confirm(txt::FtpDeletePrompt))
        return;
    // Failures are not reported per item; the refresh afterwards shows what is left.
    for (const PaneRow &row : rows) {
        const QFileInfo info(m_localFolder + row.name);
        // A link to a folder goes as a link; the folder it points to stays.
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
    refreshLocal();
}

bool FtpClientWindow::renameLocalRow(const PaneRow &row, const QString &newName)
{
    // Refuses the parent row, places, an unchanged name, and any name usableName rejects (which
    // also tells the user).
    if (m_localFolder.isEmpty() || row.isParent() || row.place || newName == row.name || !usableName(newName))
        return false;
    // Never over another file.
    const QFileInfo target(m_localFolder + newName);
    // isSymLink is checked too, because exists() follows a link and is false for a dangling one
    // that the rename would still collide with.
    if (target.exists() || target.isSymLink())
        return false;
    // The result of QDir::rename is what localRenamedInPlace acts on.
    return QDir(m_localFolder).rename(row.name, newName);
}

void FtpClientWindow::renameLocal()
{
    const auto row = m_local->focusedRow();
    if (!row || row->isParent() || row->place || m_localFolder.isEmpty())
        return;
    const QString name = askName(txt::RenameTitle, txt::RenamePrompt, row->name);
    // A cancel or the same name does nothing, not even a refresh.
    if (name.isEmpty() || name == row->name)
        return;
    // The result is ignored here because the refresh shows the outcome either way.
    renameLocalRow(*row, name);
    refreshLocal();
}

void FtpClientWindow::localRenamedInPlace(const PaneRow &row, const QString &newName)
{
    // On success only the row is renamed in the pane, keeping its position. On refusal the listing
    // is reloaded, which undoes the edited text.
    if (renameLocalRow(row, newName.trimmed()))
        m_local->renameRow(row.name, newName.trimmed());
    else
        refreshLocal();
}

void FtpClientWindow::newLocalFile()
{
    if (m_localFolder.isEmpty())
        return;
    const QString name = askName(txt::NewFileName, txt::NewFilePrompt);
    if (name.isEmpty() || !usableName(name))
        return;
    const QString path = m_localFolder + name;
    // An existing entry or a dangling link is left alone. NewOnly also makes open fail if the file
    // appears in between, so nothing is truncated.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) {
        QFile file(path);
        // Creates the file empty; it is closed when file goes out of scope.
        file.open(QIODevice::NewOnly);
    }
    refreshLocal();
}

void FtpClientWindow::newLocalFolder()
{
    if (m_localFolder.isEmpty())
        return;
    const QString name = askName(txt::NewFolderName, txt::NewFolderPrompt);
    if (name.isEmpty() || !usableName(name))
        return;
    // A failed mkdir, for example on an existing name, shows only as an unchanged listing.
    QDir(m_localFolder).mkdir(name);
    refreshLocal();
}

// ---- the remote pane ----

void FtpClientWindow::remoteActivated(const PaneRow &row)
{
    // Ignored while disconnected or while a job runs or waits, so remote listings never overlap.
    if (!m_connected || isBusy())
        return;
    // ".." is passed on so that listRemote sends CDUP. A folder row is entered by its relative
    // name, and file rows do nothing.
    if (row.isParent())
        listRemote(QStringLiteral(".."));
    else if (row.isFolder())
        listRemote(row.name);
}

void FtpClientWindow::deleteRemote()
{
    const QList<PaneRow> rows = m_remote->selectedRows();
    if (!m_connected || isBusy() || rows.isEmpty() || !confirm(txt::FtpDeletePrompt))
        return;
    // Cleared before the job, so reportSkipped at the end shows only this delete's names.
    m_skippedNames.clear();
    m_progress->start();
    // Built here and copied into the job, with the current time and code page fixed at this
    // moment.
    const ListingParser parse = listingParser();
    run(
        [this, rows, parse](FtpConnection &c, TransferEvents &) {
            // Both callbacks run inside the job and hand their work to the window through later().
            // This way m_progress and m_skippedNames are only touched from the window's event
            // loop.
            TreeDeleter deleter{c, parse,
                                [this](const QString &path) {
                                    later([this, path] {
                                        m_progress->setLabel(FtpProgressDialog::progressLabel(m_lang, txt::FtpDeleting, path));
                                    });
                                },
                                [this](const QString &folder, const QString &name) {
                                    later([this, folder, name] { m_skippedNames << joined(folder, name); });
                                }};
            for (const PaneRow &row : rows) {
                if (c.isCancelled())
                    return FtpResult{FtpError::Cancelled, {}, 0};
                // Rows hold names relative to the shown folder. absolutePath turns each into a
                // full path, which is what the tree walk works with.
                const QString path = c.absolutePath(row.name);
                FtpResult r;
                // A link is deleted as a file, never what it points to.
                if (row.canEnter && !row.canRetrieve) {
                    // Uses the same folder test as TreeDeleter: enterable and not retrievable.
                    r = deleter.tree(path, 0);
                } else {
                    deleter.deleting(path);
                    r = c.dele(path);
                }
                // The first failure stops the remaining rows; rows already handled stay deleted.
                if (!r.ok())
                    return r;
            }
            return FtpResult{};
        },
        [this](const FtpResult &r, const JobState &state) {
            // Hidden before any warning, so report parents its message to the window rather than
            // the progress dialog.
            m_progress->hide();
            report(r);
            // A cancel or a lost connection leads to a fresh connection. Otherwise the current
            // folder is listed again to show what is left.
            if (r.error == FtpError::Cancelled || !state.connected)
                reconnect();
            else
                listRemote(QString());
            // The labels and skipped names queued by the job arrive before this runs.
            reportSkipped();
        });
}

void FtpClientWindow::renameRemoteRow(const PaneRow &row, const QString &newName, bool inPlace)
{
    // Shared by the dialog rename and the in-place rename, with the same refusals as the local
    // rename.
    if (!m_connected || isBusy() || row.isParent() || newName == row.name || !usableName(newName))
        return;
    if (m_remote->hasRow(newName)) {
        // RNTO would replace it without a word.
        ui::showInfo(this, m_lang.text(txt::NameAlreadyExists));
        return;
    }
    const QString from = row.name;
    // Both names are resolved against the current remote folder inside the job.
    run([from, newName](FtpConnection &c, TransferEvents &) {
            return c.rename(c.absolutePath(from), c.absolutePath(newName));
        },
        [this, from, newName, inPlace](const FtpResult &r, const JobState &state) {
            report(r);
            // A lost connection comes first. A successful in-place edit only renames the row.
            // Every other case lists the folder again, which also restores the old name after a
            // failure.
            if (!state.connected)
                reconnect();
            else if (r.ok() && inPlace)
                m_remote->renameRow(from, newName);
            else
                listRemote(QString());
        });
}

void FtpClientWindow::renameRemote()
{
    const auto row = m_remote->focusedRow();
    if (!m_connected || isBusy() || !row || row->isParent())
        return;
    const QString name = askName(txt::RenameTitle, txt::RenamePrompt, row->name);
    // An unchanged name is left for renameRemoteRow to refuse.
    if (!name.isEmpty())
        renameRemoteRow(*row, name, false);
}

void FtpClientWindow::remoteRenamedInPlace(const PaneRow &row, const QString &newName)
{
    // Trimmed like the local in-place path. inPlace makes a success rename the row instead of
    // listing the folder again.
    renameRemoteRow(row, newName.trimmed(), true);
}

void FtpClientWindow::newRemoteFile()
{
    if (!m_connected || isBusy())
        return;
    const QString name = askName(txt::NewFileCommand, txt::NewFileName);
    if (name.isEmpty() || !usableName(name))
        return;
    if (m_remote->hasRow(name)) {
        // An empty upload would replace the file that is there.
        ui::showInfo(this, m_lang.text(txt::NameAlreadyExists));
        return;
    }
    // The new remote file is an upload of this empty temporary file. Sharing it with the done
    // callback keeps it, and its file on disk, alive until that pending callback is dropped.
    auto empty = std::make_shared<QTemporaryFile>();
    // open() creates the file and gives it a name. close() keeps it on disk so the upload can read
    // it by path.
    if (!empty->open())
        return;
    empty->close();
    run([path = empty->fileName(), name](FtpConnection &c, TransferEvents &) {
            return c.upload(path, c.absolutePath(name));
        },
        [this, empty](const FtpResult &r, const JobState &state) {
            report(r);
            if (state.connected)
                listRemote(QString());
            else
                reconnect();
        });
}

void FtpClientWindow::newRemoteFolder()
{
    if (!m_connected || isBusy())
        return;
    const QString name = askName(txt::NewFolderCommand, txt::NewFolderName);
    if (name.isEmpty() || !usableName(name))
        return;
    // An existing name is not checked first; whatever the server answers is shown by report.
    run([name](FtpConnection &c, TransferEvents &) { return c.mkd(c.absolutePath(name)); },
        [this](const FtpResult &r, const JobState &state) {
            report(r);
            if (state.connected)
                listRemote(QString());
            else
                reconnect();
        });
}

// ---- transfers ----

bool FtpClientWindow::acceptsDrop(FtpPane *target, quintptr source) const
{
    FtpPane *other = target == m_local ? m_remote : m_local;
    // source is the address of the pane the drag started from. A drop is taken only from the other
    // pane, and only when connected, idle and in a real local folder.
    return source == quintptr(other) && m_connected && !isBusy() && !m_localFolder.isEmpty();
}

void FtpClientWindow::dropOn(FtpPane *target)
{
    // Dropping on the local pane downloads the remote selection; dropping on the remote pane
    // uploads the local selection.
    if (target == m_local)
        download(m_remote->selectedRows());
    else
        upload(m_local->selectedRows());
}

void FtpClientWindow::download(const QList<PaneRow> &rows)
{
    transfer(rows, downloadItems);
}

void FtpClientWindow::upload(const QList<PaneRow> &rows)
{
    transfer(rows, uploadItems);
}

void FtpClientWindow::transfer(const QList<PaneRow> &rows, TransferRun move)
{
    // Transfers need a real local folder, so the places list refuses them.
    if (rows.isEmpty() || m_localFolder.isEmpty())
        return;
    QList<TransferItem> items;
    // Only the name, the folder flag and the size go to the worker.
    for (const PaneRow &r : rows)
        items.append(TransferItem{r.name, r.isFolder(), r.size});
    m_skippedNames.clear();
    m_skippedLocal.clear();
    m_progress->start();
    // The local folder and a fresh parser are captured by value now, so opening another local
    // folder during the transfer does not change its target.
    run([move, items, local = m_localFolder, parse = listingParser()](FtpConnection &c, TransferEvents &events) {
            return move(c, items, local, parse, events);
        },
        [this](const FtpResult &r, const JobState &state) { transferEnded(r, state); });
}

void FtpClientWindow::transferEnded(const FtpResult &r, const JobState &state)
{
    m_progress->hide();
    // Refreshed after every transfer, failed or not, since a download may have written part of the
    // folder.
    refreshLocal();
    report(r);
    // After a cancel the connection may be anywhere in a command: a fresh one shows the truth.
    if (r.error == FtpError::Cancelled || !state.connected)
        reconnect();
    else
        listRemote(QString());
    // Called last, so the skip notices follow any error report and both lists are emptied for the
    // next command.
    reportSkipped();
}

} // namespace qm::site
