// The FTP client window as the user meets it, against real servers on 127.0.0.1 (pyftpdlib for FTP
// and FTPS, paramiko for SFTP): opened from the main window, the local pane browsed, sorted and
// edited, accounts added and edited with their checks, connecting (with Retry/Cancel when it fails,
// the trust question for a certificate), navigating, files and folder trees moved by drops with the
// replace question, Cancel in the middle of a transfer, remote deletes, renames and new folders,
// and names from a hostile server kept out of the local disk.
//
// Drags: a real left-button drag is started with the mouse (and ended at once, as the offscreen
// platform has nobody to drop on); drops are delivered as the drag-enter, drag-move and drop events
// the platform would send to the target pane, carrying the source pane's drag data.
#include "app/settingskeys.h"
#include "prefs/langtexts.h"
#include "site/ftpaccounts.h"
#include "site/widgets/ftpaccountsdialog.h"
#include "site/widgets/ftpclientwindow.h"
#include "site/widgets/ftpdialogs.h"
#include "site/widgets/ftppane.h"
#include "support/ftptestserver.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace qm;
using site::FtpPane;
using test::FtpTestServer;

namespace {

// Timeout in milliseconds, 20 s. It is used both for how long whenShown keeps looking for a window
// and for the QTRY waits on the servers, so a slow machine hits both limits together.
constexpr int kWait = 20000;

// Runs act on the modal window of that object name as soon as it shows (the caller then opens it
// and waits in its event loop).
void whenShown(const QString &name, std::function<void(QWidget *)> act)
{
    // Allocated on the heap with no parent because whenShown returns before the modal window
    // exists. The timeout slot frees both objects itself once it has found the window or given up.
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    // Captures name and act by value, so the slot still has them after whenShown has returned.
    // activeModalWidget is only set while the caller's exec loop runs, so every match happens
    // inside that nested loop.
    QObject::connect(timer, &QTimer::timeout, [timer, clock, name, act] {
        QWidget *w = QApplication::activeModalWidget();
        const bool found = w && w->isVisible() && w->objectName() == name;
        // Keeps polling until a visible modal widget with that object name turns up or kWait has
        // passed. On a timeout act never runs, so the waiting test fails later on its own QTRY or
        // comparison.
        if (!found && clock->elapsed() < kWait)
            return;
        // The timer is stopped before act runs. act may spin its own event loop (a QTRY, a nested
        // modal), and a running timer would then fire again and call act a second time on the same
        // window.
        timer->stop();
        timer->deleteLater();
        // Only the clock is deleted here. The lambda's copy of the pointer is never used again,
        // because the stopped timer cannot fire before deleteLater removes it.
        delete clock;
        if (found)
            act(w);
    });
    // Polls every 20 ms. The first check comes only after the caller has gone on to open the
    // modal, so arming first and clicking afterwards is the required order.
    timer->start(20);
}

// Finds a button by object name and presses it with a real mouse click, so it goes through the
// same event path as a user's click.
void click(QWidget *w, const char *child)
{
    auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(child));
    // QVERIFY2 returns from this helper only, so a missing child is reported under its name while
    // the caller goes on.
    QVERIFY2(b, child);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Replaces the whole content of a line edit by keyboard, so the field's edit signals fire as they
// would for a user.
void type(QWidget *w, const char *field, const QString &text)
{
    auto *edit = w->findChild<QLineEdit *>(QString::fromLatin1(field));
    QVERIFY2(edit, field);
    edit->setFocus();
    // Select all then Delete empties the field first. With an empty text nothing is typed after
    // it, which is how a blank Server field is produced.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Notes every drag a pane starts (with the drag data it carries), and ends it at once.
struct DragWatch : QObject {
    // Number of drags the watched pane has started since the filter was installed.
    int started = 0;
    // The pane that FtpPane::sourceOf reads from the drag's data, kept as an integer so it can be
    // compared with a pane pointer.
    quintptr source = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // A QDrag made by the pane is added as its child, so ChildAdded is the first sign that a
        // drag has begun.
        if (e->type() == QEvent::ChildAdded) {
            // The child is not a QDrag yet while its constructor runs: looked at once it is.
            QPointer<QObject> child = static_cast<QChildEvent *>(e)->child();
            // Deferred with this as context, so the check is dropped if the watcher is gone. The
            // QPointer turns into null if the child was deleted before the call runs, and
            // qobject_cast then gives null.
            QTimer::singleShot(0, this, [this, child] {
                if (auto *drag = qobject_cast<QDrag *>(child.data())) {
                    ++started;
                    source = FtpPane::sourceOf(drag->mimeData());
                    // Ends the drag that is running, so QDrag::exec returns to the pane and the
                    // test's mouse release is handled normally.
                    QDrag::cancel();
                }
            });
        }
        // Returning false lets the ChildAdded event still reach the pane.
        return false;
    }
};

// Lists every file and folder under a folder, hidden ones included, as relative paths. For
// local/remote holding deep/two.txt and one.txt it gives {"deep", "deep/two.txt", "one.txt"}.
QStringList treeOf(const QString &folder)
{
    QStringList out;
    // Subdirectories makes the walk recursive. NoDotAndDotDot keeps "." and ".." out, so only real
    // entries are counted.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // Sorted, so comparisons do not depend on the order in which the file system returns entries.
    out.sort();
    return out;
}

} // namespace

// Each test builds its own Harness, and with it a fresh main window, test folder and settings.
// Nothing carries over between tests except the servers each test starts.
class TestFtpClient : public QObject {
    Q_OBJECT

    struct Harness : test::MainWindowHarness {
        // Null until open() has found the window. Every other member that goes through it needs
        // open() first.
        site::FtpClientWindow *ftp = nullptr;
        QString local; // the local folder the window starts in, with "/" at the end
        // The answer the injected name prompt gives to every question. It is read when the prompt
        // runs, so tests set it just before triggering the action that asks.
        std::optional<QString> typedName;
        // Paths the window handed to its file opener. They are recorded here so no outside program
        // is started.
        QStringList opened;

        // The order matters. The start folder and the language are written to the settings before
        // start(), so the main window reads them when it is built. The prompt and the opener can
        // only be replaced once the window exists.
        void open(const char *language = "English")
        {
            local = dir.file(QStringLiteral("local")) + QLatin1Char('/');
            QDir().mkpath(local);
            // Makes the window start in the harness's own local folder instead of a folder taken
            // from the real settings.
            ini.write(app::keys::FtpFolder, local);
            // The language name is passed as UTF-8 so that "Русский" arrives intact.
            ini.WriteString(QStringLiteral("lang"), QStringLiteral("lang"), QString::fromUtf8(language));
            start();
            action("FTP1")->trigger();
            // The window is looked up under the main form by its object name, so open() fails here
            // if triggering FTP1 made nothing.
            ftp = form->findChild<site::FtpClientWindow *>(QStringLiteral("TFTPClientForm"));
            QVERIFY(ftp);
            QVERIFY(QTest::qWaitForWindowExposed(ftp));
            // The prompt's arguments are ignored. Every name question gets typedName as it stands
            // at that moment.
            ftp->setNamePrompt([this](QWidget *, const QString &, const QString &, const QString &) { return typedName; });
            ftp->setFileOpener([this](const QString &path) { opened << path; });
        }
        // Builds a new FtpAccounts over the stored file and the key from the settings on each
        // call. What it returns is therefore what the dialogs saved, not a cached copy.
        site::FtpAccounts accounts() const
        {
            return site::FtpAccounts(site::FtpAccounts::defaultPath(dir.folders()), site::FtpAccounts::keyFromSettings(ini));
        }
        FtpPane *localPane() const { return ftp->localPane(); }
        FtpPane *remotePane() const { return ftp->remotePane(); }
        // Column 0 of every top-level row in display order, so the result reflects the pane's
        // current sort.
        static QStringList names(const FtpPane *p)
        {
            QStringList out;
            for (int i = 0; i < p->topLevelItemCount(); ++i)
                out << p->topLevelItem(i)->text(0);
            return out;
        }
        // Header texts as shown, sort marks such as "+" or "-" included.
        static QStringList captions(const FtpPane *p)
        {
            QStringList out;
            for (int i = 0; i < p->columnCount(); ++i)
                out << p->headerItem()->text(i);
            return out;
        }
        QStringList localNames() const { return names(localPane()); }
        QStringList remoteNames() const { return names(remotePane()); }
        // Centre of the named row in viewport coordinates. With no such row it gives (-1, -1),
        // which hits no row, so a click there selects nothing.
        static QPoint at(FtpPane *p, const QString &name)
        {
            QTreeWidgetItem *item = p->itemFor(name);
            return item ? p->visualItemRect(item).center() : QPoint(-1, -1);
        }
        static void clickRow(FtpPane *p, const QString &name, Qt::KeyboardModifiers mods = {})
        {
            QTest::mouseClick(p->viewport(), Qt::LeftButton, mods, at(p, name));
        }
        // A plain click comes first, so the row is already current and selected when the double
        // click arrives.
        static void doubleClickRow(FtpPane *p, const QString &name)
        {
            QTest::mouseClick(p->viewport(), Qt::LeftButton, {}, at(p, name));
            QTest::mouseDClick(p->viewport(), Qt::LeftButton, {}, at(p, name));
        }
        // The first row is clicked plainly, which replaces any earlier selection, and the rest are
        // added with Ctrl. rows must not be empty.
        static void select(FtpPane *p, const QStringList &rows)
        {
            clickRow(p, rows.first());
            for (const QString &r : rows.mid(1))
                clickRow(p, r, Qt::ControlModifier);
        }
        // The drop of the source pane's selected rows on the target, as the platform delivers it.
        static bool drop(FtpPane *from, FtpPane *to)
        {
            // The test keeps the drag data and deletes it after the three events. The events only
            // point at it.
            std::unique_ptr<QMimeData> data(from->selectionMimeData());
            // Dropped in the middle of the target's viewport, not on a particular row.
            const QPoint point = to->viewport()->rect().center();
            QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(to->viewport(), &enter);
            QDragMoveEvent move(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(to->viewport(), &move);
            QDropEvent dropped(QPointF(point), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(to->viewport(), &dropped);
            // All three events must be accepted. A pane that refuses at drag-enter still gets the
            // move and drop here, so a refusal at any stage gives false.
            return enter.isAccepted() && move.isAccepted() && dropped.isAccepted();
        }
        // Opens the FTP menu with the mouse and clicks one of its items.
        void menuItem(const char *name)
        {
            // Opens the menu by clicking its title in the menu bar, not by showing it directly, so
            // the menu goes through its normal aboutToShow path.
            QMenuBar *bar = ftp->menuBar();
            auto *menu = ftp->findChild<QMenu *>(QStringLiteral("FtpMenu"));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            // Waits for the menu to appear, since the click on the bar only asks for it.
            QTRY_VERIFY(menu->isVisible());
            // The item is found by the object name of its action, so this works in either
            // language.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ftp->action(QString::fromLatin1(name))).center());
        }
        // Connects through the accounts dialog: a double click on the account.
        void connectTo(const QString &account)
        {
            // Armed before the menu click, because the accounts dialog is modal and the click does
            // not return until the dialog closes.
            whenShown(QStringLiteral("TFTPProjectsForm"), [account](QWidget *w) {
                auto *list = w->findChild<QListWidget *>(QStringLiteral("AccountList"));
                const auto items = list->findItems(account, Qt::MatchExactly);
                QVERIFY(!items.isEmpty());
                const QPoint p = list->visualItemRect(items.first()).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
                // One click selects the account, then the double click connects with it.
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
            });
            menuItem("N2");
        }
        // Waits until the window reports no running operation. Tests call it before the next user
        // step so that remote commands never overlap.
        void waitIdle() const { QTRY_VERIFY_WITH_TIMEOUT(!ftp->isBusy(), kWait); }
    };

private slots:
    void openedFromTheMainWindowInBothLanguages();
    void theLocalPaneBrowsesSortsAndEdits();
    void accountsAreAddedEditedAndDeletedWithTheirChecks();
    void aNewAccountTakesTlsWhenTheServerOffersIt();
    void connectNavigateReconnectAndDisconnect();
    void aFailedConnectionAsksRetryOrCancel();
    void filesAndTreesMoveByDropWithTheReplaceQuestion();
    void dragsStartAtFivePixelsAndDropsOnlyOnTheOtherPaneWhileConnected();
    void cancelStopsATransferAtOnceAndReconnects();
    void remoteFilesAndFoldersAreMadeRenamedAndDeleted();
    void aCertificateIsShownAndTrustedOnce();
    void sftpWorksWithAHostKeyTrustedForGood();
    void hostileNamesNeverBecomeLocalPaths();
};

void TestFtpClient::openedFromTheMainWindowInBothLanguages()
{
    // One fresh Harness per language, so each run starts from its own settings.
    for (const char *language : {"English", "Русский"}) {
        Harness h;
        h.open(language);
        QCOMPARE(h.ftp->windowTitle(), h.lang.textWithoutAccel(txt::FtpClientCaption));
        // Checks the table lookup above against the literal titles as well, so a wrong table entry
        // is caught too.
        QCOMPARE(h.ftp->windowTitle(), QString::fromUtf8(qstrcmp(language, "English") == 0 ? "FTP explorer" : "FTP-эксплорер"));
        // Not modal, above the main window, which stays usable.
        QVERIFY(h.ftp->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(h.ftp->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(h.form->isEnabled());
        // Minimum and maximum size being equal means the user cannot resize the window.
        QCOMPARE(h.ftp->minimumSize(), h.ftp->maximumSize()); // a fixed border
        QCOMPARE(Harness::captions(h.localPane()), (QStringList{h.lang.textWithoutAccel(txt::NameColumn),
                                                               h.lang.textWithoutAccel(txt::SizeColumn),
                                                               h.lang.textWithoutAccel(txt::DateColumn)}));
        // The remote pane has one more column than the local pane, and the fourth holds the
        // attributes.
        QCOMPARE(Harness::captions(h.remotePane()).size(), 4);
        QCOMPARE(Harness::captions(h.remotePane())[3], h.lang.textWithoutAccel(txt::AttributesColumn));
        QCOMPARE(h.ftp->statusText(), h.lang.textWithoutAccel(txt::FtpDisconnected));
        QStringList items;
        for (QAction *a : h.ftp->findChild<QMenu *>(QStringLiteral("FtpMenu"))->actions())
            items << a->text();
        // The FTP menu holds exactly these four items in this order.
        QCOMPARE(items, (QStringList{h.lang.textWithoutAccel(txt::FtpConnect), h.lang.textWithoutAccel(txt::FtpAddConnection),
                                     h.lang.textWithoutAccel(txt::FtpDisconnect), h.lang.textWithoutAccel(txt::FtpReconnect)}));
        QCOMPARE(h.ftp->localFolder(), h.local);
    }
    // Switching the language renames the open window.
    Harness h;
    h.open("English");
    // The header signal is emitted directly to choose the size column without a mouse. The caption
    // then gains the "+" sort mark.
    emit h.localPane()->header()->sectionClicked(1);
    QCOMPARE(Harness::captions(h.localPane())[1], QStringLiteral("Size+"));
    h.form->switchLanguage(QStringLiteral("Русский"));
    QCOMPARE(h.ftp->windowTitle(), QStringLiteral("FTP-эксплорер"));
    // The menu text changes along with the window title when the language is switched.
    QCOMPARE(h.ftp->action(QStringLiteral("N3"))->text(), QStringLiteral("Разорвать соединение"));
    // The sorted column keeps its sort mark under the new title.
    QCOMPARE(Harness::captions(h.localPane()), (QStringList{"Имя", "Размер+", "Дата"}));
}

void TestFtpClient::theLocalPaneBrowsesSortsAndEdits()
{
    Harness h;
    // 1025 and 1024 bytes show where the size format changes: 1024 stays "1024 b", while 1025
    // becomes "1 Kb".
    h.dir.write(QStringLiteral("local/b.txt"), QByteArray(1025, 'b'));
    h.dir.write(QStringLiteral("local/A.txt"), QByteArray(1024, 'a'));
    h.dir.write(QStringLiteral("local/site/index.htm"), "<p>");
    h.dir.write(QStringLiteral("local/.hidden"), "h");
    h.open();
    FtpPane *pane = h.localPane();
    // ".." comes first, then folders, then files; the hidden file is listed like any other.
    QCOMPARE(h.localNames(), (QStringList{"..", "site", ".hidden", "A.txt", "b.txt"}));
    QCOMPARE(pane->itemFor(QStringLiteral("A.txt"))->text(1), QStringLiteral("1024 b"));
    QCOMPARE(pane->itemFor(QStringLiteral("b.txt"))->text(1), QStringLiteral("1 Kb"));
    QCOMPARE(pane->itemFor(QStringLiteral("site"))->text(1), QString());

    // Header clicks: the name column turns round, then the size column is chosen.
    QHeaderView *header = pane->header();
    auto clickHeader = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    };
    // A first click on the name column reverses the name order and marks the caption "Name-".
    // Folders stay above files in either direction.
    clickHeader(0);
    QCOMPARE(Harness::captions(pane)[0], QStringLiteral("Name-"));
    QCOMPARE(h.localNames(), (QStringList{"..", "site", "b.txt", "A.txt", ".hidden"}));
    // Choosing the size column drops the mark from Name and sorts files by size: .hidden (1 byte),
    // A.txt (1024), b.txt (1025).
    clickHeader(1);
    QCOMPARE(Harness::captions(pane).mid(0, 2), (QStringList{"Name", "Size+"}));
    QCOMPARE(h.localNames(), (QStringList{"..", "site", ".hidden", "A.txt", "b.txt"}));
    // A second click on the same column turns the size order round.
    clickHeader(1);
    QCOMPARE(h.localNames(), (QStringList{"..", "site", "b.txt", "A.txt", ".hidden"}));

    // Into a folder with a double click, out with Enter on "..", a file opens with its program.
    Harness::doubleClickRow(pane, QStringLiteral("site"));
    QCOMPARE(h.ftp->localFolder(), h.local + QStringLiteral("site/"));
    QCOMPARE(h.localNames(), (QStringList{"..", "index.htm"}));
    // A double-clicked file goes to the opener with its full path; the folder does not change.
    Harness::doubleClickRow(pane, QStringLiteral("index.htm"));
    QCOMPARE(h.opened, QStringList{h.local + QStringLiteral("site/index.htm")});
    // Enter on a selected ".." row goes one level up, just as a double click would.
    Harness::clickRow(pane, QStringLiteral(".."));
    QTest::keyClick(pane, Qt::Key_Return);
    QCOMPARE(h.ftp->localFolder(), h.local);

    // New folder and file from the pane's menu; a name with a slash is refused.
    test::ModalCloser closer(QMessageBox::Yes);
    h.typedName = QStringLiteral("made");
    // N10 with typedName "made" gives a folder of that name in the current local folder.
    h.ftp->action(QStringLiteral("N10"))->trigger();
    QVERIFY(QFileInfo(h.local + QStringLiteral("made")).isDir());
    h.typedName = QStringLiteral("new.htm");
    // N9 with typedName "new.htm" gives a file of that name.
    h.ftp->action(QStringLiteral("N9"))->trigger();
    QVERIFY(QFileInfo(h.local + QStringLiteral("new.htm")).isFile());
    // A name that would step out of the folder is refused with NameUnusable, and nothing appears
    // one level up.
    h.typedName = QStringLiteral("../evil.htm");
    h.ftp->action(QStringLiteral("N9"))->trigger();
    QCOMPARE(closer.texts.last(), h.lang.text(txt::NameUnusable));
    QVERIFY(!QFileInfo::exists(h.dir.file(QStringLiteral("evil.htm"))));
    // A new file over an existing one leaves it as it is.
    h.typedName = QStringLiteral("A.txt");
    h.ftp->action(QStringLiteral("N9"))->trigger();
    // A.txt still has its 1024 bytes, so it was neither emptied nor rewritten.
    QCOMPARE(QFileInfo(h.local + QStringLiteral("A.txt")).size(), 1024);

    // Rename in place: F2, type, Enter.
    Harness::clickRow(pane, QStringLiteral("new.htm"));
    QTest::keyClick(pane, Qt::Key_F2);
    // The in-place editor is the pane's only QLineEdit child while F2 editing is open.
    auto *editor = pane->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("page.htm"));
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY because the rename lands only once the editor's commit has been handled.
    QTRY_VERIFY(QFileInfo::exists(h.local + QStringLiteral("page.htm")));
    QVERIFY(!QFileInfo::exists(h.local + QStringLiteral("new.htm")));
    QVERIFY(h.localNames().contains(QStringLiteral("page.htm")));
    // Renaming onto an existing file is refused and loses nothing.
    Harness::clickRow(pane, QStringLiteral("page.htm"));
    h.typedName = QStringLiteral("A.txt");
    // N7 with a name that is already taken leaves both files as they were.
    h.ftp->action(QStringLiteral("N7"))->trigger();
    QVERIFY(QFileInfo::exists(h.local + QStringLiteral("page.htm")));
    QCOMPARE(QFileInfo(h.local + QStringLiteral("A.txt")).size(), 1024);

    // The Delete key, confirmed: a file, and a folder with what is in it.
    h.dir.write(QStringLiteral("local/made/deep/x.txt"), "x");
    Harness::select(pane, {QStringLiteral("made"), QStringLiteral("page.htm")});
    // The count is taken before the key press to prove that two selected rows give exactly one
    // question.
    const qsizetype asked = closer.texts.size();
    QTest::keyClick(pane, Qt::Key_Delete);
    QCOMPARE(closer.texts.size(), asked + 1);
    QCOMPARE(closer.texts.last(), h.lang.text(txt::FtpDeletePrompt));
    QVERIFY(!QFileInfo::exists(h.local + QStringLiteral("made")));
    QVERIFY(!QFileInfo::exists(h.local + QStringLiteral("page.htm")));
    QVERIFY(QFileInfo::exists(h.local + QStringLiteral("A.txt")));

    // The top row stays where it was when the pane is refreshed.
    for (int i = 0; i < 80; ++i)
        h.dir.write(QStringLiteral("local/many/f%1.txt").arg(i, 2, 10, QLatin1Char('0')), "x");
    h.ftp->openLocalFolder(h.local + QStringLiteral("many"));
    pane->scrollToItem(pane->itemFor(QStringLiteral("f40.txt")), QAbstractItemView::PositionAtTop);
    // (1, 1) in viewport coordinates falls inside the top visible row.
    const QString topBefore = pane->itemAt(QPoint(1, 1))->text(0);
    QCOMPARE(topBefore, QStringLiteral("f40.txt"));
    // After N4 the same row is still on top, so the refresh kept the scroll position.
    h.ftp->action(QStringLiteral("N4"))->trigger();
    QCOMPARE(pane->itemAt(QPoint(1, 1))->text(0), topBefore);

    // From "/" the ".." row shows the places; "/" and the home folder are among them.
    h.ftp->openLocalFolder(QStringLiteral("/"));
    // ".." from "/" leads to the list of places, where the local folder is empty and there is no
    // ".." row.
    Harness::doubleClickRow(pane, QStringLiteral(".."));
    QCOMPARE(h.ftp->localFolder(), QString());
    QVERIFY(h.localNames().contains(QStringLiteral("/")));
    QVERIFY(h.localNames().contains(QDir::cleanPath(QDir::homePath())));
    QVERIFY(!h.localNames().contains(QStringLiteral("..")));
    // Emitting aboutToShow recomputes which items are enabled without showing the menu.
    emit h.ftp->findChild<QMenu *>(QStringLiteral("LocalMenu"))->aboutToShow();
    QVERIFY(!h.ftp->action(QStringLiteral("N6"))->isEnabled()); // a place is never deleted
    Harness::doubleClickRow(pane, QStringLiteral("/"));
    QCOMPARE(h.ftp->localFolder(), QStringLiteral("/"));

    // Esc closes the window and keeps the folder; the next opening starts there.
    h.ftp->openLocalFolder(h.local + QStringLiteral("site"));
    // Escape closes the window and stores its current folder in the settings.
    QTest::keyClick(h.ftp, Qt::Key_Escape);
    QVERIFY(!h.ftp->isVisible());
    QCOMPARE(h.ini.read(app::keys::FtpFolder), h.local + QStringLiteral("site/"));
    // The folder is moved away before the window is reopened. Ending up in site/ therefore proves
    // the stored setting was used, not the folder the window had last.
    h.ftp->openLocalFolder(h.local);
    h.action("FTP1")->trigger();
    QCOMPARE(h.ftp->localFolder(), h.local + QStringLiteral("site/"));
}

void TestFtpClient::accountsAreAddedEditedAndDeletedWithTheirChecks()
{
    Harness h;
    h.open();
    site::FtpAccount first;
    first.name = QStringLiteral("first");
    first.server = QStringLiteral("ftp.example.org");
    first.password = QStringLiteral("pw1");
    // Stored directly, so the dialog already lists one account when it opens.
    QVERIFY(h.accounts().add(first));
    test::ModalCloser closer;

    // Observations from inside the nested callbacks are collected here and compared after the
    // dialog closes. A failing check inside a callback would only return from that callback.
    QStringList editorChecks;
    // Add: a taken name, then no server, then a good account. Each refusal shows the editor again
    // with what was typed and the refused field's label green.
    whenShown(QStringLiteral("TFTPProjectsForm"), [&](QWidget *accounts) {
        auto *list = accounts->findChild<QListWidget *>(QStringLiteral("AccountList"));
        QCOMPARE(list->count(), 1);
        whenShown(QStringLiteral("TFTPNewProjectForm"), [&](QWidget *w) {
            auto *editor = static_cast<site::FtpAccountEditor *>(w);
            QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("Port"))->text(), QStringLiteral("21"));
            QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("Password"))->echoMode(), QLineEdit::Password);
            // "FIRST" against the stored "first" is refused as a taken name, so names are compared
            // without regard to case.
            type(w, "AccountName", QStringLiteral("FIRST"));
            type(w, "Server", QStringLiteral("ftp.example.net"));
            // The protocol chosen by the user is kept (no question to a server that is not there).
            auto *protocol = w->findChild<QComboBox *>(QStringLiteral("Protocol"));
            protocol->setFocus();
            // One step down from the first entry. The saved account ends up with Ftps, so this is
            // the protocol that step chooses, and nothing probes a server to change it.
            QTest::keyClick(protocol, Qt::Key_Down);
            whenShown(QStringLiteral("TFTPNewProjectForm"), [&, editor](QWidget *again) {
                // Read through the editor captured from the first showing. It is the same object,
                // shown again after the refusal.
                editorChecks << QStringLiteral("name marked %1").arg(editor->isMarked(site::FtpAccountEditor::Field::Name));
                editorChecks << again->findChild<QLineEdit *>(QStringLiteral("Server"))->text();
                type(again, "AccountName", QStringLiteral("second"));
                // A blank server is the second refusal, FtpServerMissing.
                type(again, "Server", QString());
                whenShown(QStringLiteral("TFTPNewProjectForm"), [&, editor](QWidget *third) {
                    editorChecks << QStringLiteral("server marked %1").arg(editor->isMarked(site::FtpAccountEditor::Field::Server));
                    // With a free name the name field is no longer marked; only the server is.
                    editorChecks << QStringLiteral("name marked %1").arg(editor->isMarked(site::FtpAccountEditor::Field::Name));
                    type(third, "Server", QStringLiteral("ftp.example.net"));
                    type(third, "Password", QStringLiteral("pw2"));
                    // Return in the password field finishes the editor, just as Button1 would.
                    QTest::keyClick(third->findChild<QLineEdit *>(QStringLiteral("Password")), Qt::Key_Return);
                });
                click(again, "Button1");
            });
            click(w, "Button1");
        });
        // Button1 on the accounts dialog opens the editor; the nested callbacks run inside this
        // click.
        click(accounts, "Button1");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("second"));

        // Edit "second": renaming it to "first" is refused and changes nothing; "third" is taken.
        list->setCurrentRow(1);
        whenShown(QStringLiteral("TFTPNewProjectForm"), [&](QWidget *w) {
            // The editor shows the stored password "pw2" in its field.
            editorChecks << w->findChild<QLineEdit *>(QStringLiteral("Password"))->text();
            type(w, "AccountName", QStringLiteral("first"));
            whenShown(QStringLiteral("TFTPNewProjectForm"), [&](QWidget *again) {
                // The accounts file still holds first and second while the refused rename is
                // shown, so a refusal writes nothing.
                editorChecks << QStringLiteral("kept %1").arg(h.accounts().names().join(QLatin1Char(',')));
                type(again, "AccountName", QStringLiteral("third"));
                click(again, "Button1");
            });
            click(w, "Button1");
        });
        click(accounts, "Button3");
        QCOMPARE(list->item(1)->text(), QStringLiteral("third"));

        // Delete at once, without a question.
        list->setCurrentRow(0);
        const qsizetype boxes = closer.texts.size();
        // Button2 deletes at once; the message count staying the same proves no question was
        // shown.
        click(accounts, "Button2");
        QCOMPARE(closer.texts.size(), boxes);
        QCOMPARE(list->count(), 1);
        click(accounts, "BtnClose");
    });
    // The accounts dialog is opened only now; everything above runs inside it.
    h.menuItem("N2");

    // The three refusals in the order they came: a taken name on add, the missing server, a taken
    // name on edit.
    QCOMPARE(closer.texts, (QStringList{h.lang.text(txt::NameAlreadyExists), h.lang.text(txt::FtpServerMissing),
                                       h.lang.text(txt::NameAlreadyExists)}));
    QCOMPARE(editorChecks, (QStringList{"name marked 1", "ftp.example.net", "server marked 1", "name marked 0", "pw2",
                                        "kept first,second"}));
    QCOMPARE(h.accounts().names(), QStringList{"third"});
    const auto third = h.accounts().read(QStringLiteral("third"));
    QVERIFY(third);
    QCOMPARE(third->server, QStringLiteral("ftp.example.net"));
    QCOMPARE(third->password, QStringLiteral("pw2"));
    QCOMPARE(third->protocol, site::FtpProtocol::Ftps);
    // The accounts registry holds one account, and its file does not contain the password as
    // typed.
    const QByteArray registry = h.dir.read(QStringLiteral("bin/projects/ftp/main.ini"));
    QVERIFY(registry.contains("count=1"));
    QVERIFY(!registry.contains("pw2")); // enciphered
    // No account is current, since nothing was connected in this test.
    QCOMPARE(h.ftp->currentAccount(), QString());
}

void TestFtpClient::aNewAccountTakesTlsWhenTheServerOffersIt()
{
    FtpTestServer tls(FtpTestServer::Kind::Ftps);
    FtpTestServer plain;
    QVERIFY2(tls.isRunning(), qPrintable(tls.error()));
    QVERIFY2(plain.isRunning(), qPrintable(plain.error()));
    Harness h;
    h.open();
    QStringList protocols;
    // Both callbacks run before menuItem returns, since the editor is modal. That keeps the
    // captured server and name valid while they are used.
    auto addWith = [&](const FtpTestServer &server, const QString &name) {
        whenShown(QStringLiteral("TFTPNewProjectForm"), [&, name](QWidget *w) {
            auto *protocol = w->findChild<QComboBox *>(QStringLiteral("Protocol"));
            type(w, "AccountName", name);
            type(w, "Server", QStringLiteral("127.0.0.1"));
            type(w, "Port", QString::number(server.port()));
            // Tab leaves the port field, which starts the protocol check. The wait then lasts
            // until that check is over.
            QTest::keyClick(w->findChild<QLineEdit *>(QStringLiteral("Port")), Qt::Key_Tab); // leaves the field
            QTRY_VERIFY_WITH_TIMEOUT(!static_cast<site::FtpAccountEditor *>(w)->isCheckingTls(), kWait);
            // The protocol the editor chose after the check, read as shown in the combo box.
            protocols << protocol->currentText();
            click(w, "Button1");
        });
        // N19 opens a blank account editor directly from the FTP menu.
        h.menuItem("N19");
    };
    addWith(tls, QStringLiteral("secure"));
    addWith(plain, QStringLiteral("plain"));
    QCOMPARE(protocols, (QStringList{h.lang.textWithoutAccel(txt::FtpProtocolTls), h.lang.textWithoutAccel(txt::FtpProtocolPlain)}));
    QCOMPARE(h.accounts().read(QStringLiteral("secure"))->protocol, site::FtpProtocol::Ftps);
    QCOMPARE(h.accounts().read(QStringLiteral("plain"))->protocol, site::FtpProtocol::Ftp);

    // Finish pressed at once after typing the address: the answer is waited for.
    whenShown(QStringLiteral("TFTPNewProjectForm"), [&](QWidget *w) {
        type(w, "AccountName", QStringLiteral("quick"));
        type(w, "Server", QStringLiteral("127.0.0.1"));
        type(w, "Port", QString::number(tls.port()));
        click(w, "Button1");
    });
    h.menuItem("N19");
    // Button1 was pressed with no Tab and no wait, and the saved protocol is still Ftps. So the
    // save waited for the check.
    QCOMPARE(h.accounts().read(QStringLiteral("quick"))->protocol, site::FtpProtocol::Ftps);
}

void TestFtpClient::connectNavigateReconnectAndDisconnect()
{
    FtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    server.write(QStringLiteral("pub/www/index.html"), "<p>hi</p>");
    server.write(QStringLiteral("pub/www/css/a.css"), "p{}");
    Harness h;
    h.open();
    // The account's folder "pub/www" has no slashes; the window reports it as "/pub/www/".
    QVERIFY(h.accounts().add(server.account(QStringLiteral("site"), QStringLiteral("pub/www"))));

    h.connectTo(QStringLiteral("site"));
    // The listing has ".." first, then folders, then files.
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "css", "index.html"}), kWait);
    QVERIFY(h.ftp->isConnected());
    QCOMPARE(h.ftp->statusText(), h.lang.textWithoutAccel(txt::FtpConnected));
    QCOMPARE(h.ftp->remotePath(), QStringLiteral("/pub/www/"));
    QCOMPARE(h.ftp->currentAccount(), QStringLiteral("site"));
    QTreeWidgetItem *index = h.remotePane()->itemFor(QStringLiteral("index.html"));
    // "<p>hi</p>" is 9 bytes, shown as "9 b". The attribute column shows the permissions as a
    // string.
    QCOMPARE(index->text(1), QStringLiteral("9 b"));
    QCOMPARE(index->text(3), QStringLiteral("rw-r--r--"));
    QVERIFY(!index->text(2).isEmpty());

    // Into css, back with "..", then with Enter.
    h.waitIdle();
    Harness::doubleClickRow(h.remotePane(), QStringLiteral("css"));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "a.css"}), kWait);
    QCOMPARE(h.ftp->remotePath(), QStringLiteral("/pub/www/css/"));
    h.waitIdle();
    Harness::doubleClickRow(h.remotePane(), QStringLiteral(".."));
    QTRY_COMPARE_WITH_TIMEOUT(h.ftp->remotePath(), QStringLiteral("/pub/www/"), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "css", "index.html"}), kWait);
    h.waitIdle();
    Harness::clickRow(h.remotePane(), QStringLiteral("css"));
    QTest::keyClick(h.remotePane(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(h.ftp->remotePath(), QStringLiteral("/pub/www/css/"), kWait);
    h.waitIdle();

    // A folder removed behind our back: the refusal is told and the pane shows what is there now.
    QVERIFY(QDir().mkpath(server.path(QStringLiteral("pub/www/css/gone"))));
    h.ftp->action(QStringLiteral("N11"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "gone", "a.css"}), kWait);
    h.waitIdle();
    QVERIFY(QDir(server.path(QStringLiteral("pub/www/css/gone"))).removeRecursively());
    {
        test::ModalCloser closer;
        Harness::doubleClickRow(h.remotePane(), QStringLiteral("gone"));
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, kWait);
        // The refusal message starts with the FtpErrorRefused text. After it the pane relists and
        // the connection stays open.
        QVERIFY(closer.texts[0].startsWith(h.lang.text(txt::FtpErrorRefused)));
        QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "a.css"}), kWait);
        h.waitIdle();
    }
    QVERIFY(h.ftp->isConnected());
    QCOMPARE(h.ftp->remotePath(), QStringLiteral("/pub/www/css/"));

    // Reconnect opens the same folder on a new connection.
    server.clearCommands();
    h.menuItem("N1");
    QTRY_VERIFY_WITH_TIMEOUT(server.commands().join(QLatin1Char('|')).contains(QStringLiteral("USER ")), kWait);
    h.waitIdle();
    // The reconnect lands in the same folder and lists the same content.
    QCOMPARE(h.ftp->remotePath(), QStringLiteral("/pub/www/css/"));
    QCOMPARE(h.remoteNames(), (QStringList{"..", "a.css"}));

    // Disconnect: the pane empties, the account is forgotten, and Reconnect has nothing to do.
    h.menuItem("N3");
    QVERIFY(!h.ftp->isConnected());
    QCOMPARE(h.remoteNames(), QStringList());
    QCOMPARE(h.ftp->statusText(), h.lang.textWithoutAccel(txt::FtpDisconnected));
    QCOMPARE(h.ftp->currentAccount(), QString());
    // N1 after a disconnect starts nothing: there is still no connection once the window is idle.
    h.menuItem("N1");
    h.waitIdle();
    QVERIFY(!h.ftp->isConnected());
    // Emitting aboutToShow updates the remote menu's enabled items without opening it.
    emit h.ftp->findChild<QMenu *>(QStringLiteral("RemoteMenu"))->aboutToShow();
    // All five remote actions are disabled while there is no connection.
    for (const char *a : {"N11", "N13", "N14", "N16", "N17"})
        QVERIFY2(!h.ftp->action(QString::fromLatin1(a))->isEnabled(), a);

    // An empty account folder opens "/"; closing the window disconnects.
    QVERIFY(h.accounts().add(server.account(QStringLiteral("root"))));
    h.connectTo(QStringLiteral("root"));
    QTRY_VERIFY_WITH_TIMEOUT(h.ftp->isConnected() && !h.ftp->isBusy(), kWait);
    QCOMPARE(h.ftp->remotePath(), QStringLiteral("/"));
    // Even at "/" the listing has a ".." row.
    QCOMPARE(h.remoteNames(), (QStringList{"..", "pub"}));
    // Closing the window ends the connection at once and clears the current account.
    h.ftp->close();
    QVERIFY(!h.ftp->isConnected());
    QCOMPARE(h.ftp->currentAccount(), QString());
}

void TestFtpClient::aFailedConnectionAsksRetryOrCancel()
{
    FtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    Harness h;
    h.open();
    site::FtpAccount bad = server.account(QStringLiteral("bad"));
    // The wrong password makes the server refuse the login on every try.
    bad.password = QStringLiteral("wrong-password");
    QVERIFY(h.accounts().add(bad));
    test::ModalCloser closer;
    // The first failure is answered with Retry and the second with Cancel. That gives two messages
    // and two login attempts.
    closer.queue({QMessageBox::Retry, QMessageBox::Cancel});
    server.clearCommands();
    h.connectTo(QStringLiteral("bad"));
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 2, kWait);
    h.waitIdle();
    for (const QString &t : closer.texts) {
        QVERIFY(t.startsWith(h.lang.text(txt::FtpConnectFailed)));
        QVERIFY(t.contains(h.lang.text(txt::FtpErrorLoginRefused)));
        // The failure message never contains the password.
        QVERIFY(!t.contains(QStringLiteral("wrong-password")));
    }
    // The message box title is the application's name.
    QCOMPARE(closer.titles.first(), QStringLiteral("Quillmere"));
    QCOMPARE(server.commands().filter(QStringLiteral("USER ")).size(), 2); // tried, then retried once
    QVERIFY(!h.ftp->isConnected());
    QCOMPARE(h.ftp->statusText(), h.lang.textWithoutAccel(txt::FtpDisconnected));
}

void TestFtpClient::filesAndTreesMoveByDropWithTheReplaceQuestion()
{
    FtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    server.write(QStringLiteral("a.txt"), "remote a");
    server.write(QStringLiteral("x.txt"), "remote x");
    server.write(QStringLiteral("remote/one.txt"), "one");
    server.write(QStringLiteral("remote/deep/two.txt"), "two");
    Harness h;
    h.dir.write(QStringLiteral("local/a.txt"), "local a");
    h.dir.write(QStringLiteral("local/tree/t.txt"), "t");
    // Twelve bytes with a zero byte, CR LF pairs and a control byte. The length is given because
    // the zero byte would end a plain C string. The uploaded copy must match byte for byte.
    h.dir.write(QStringLiteral("local/tree/sub/s.bin"), QByteArray("\0\r\n\x01binary\r\n", 12));
    h.open();
    QVERIFY(h.accounts().add(server.account(QStringLiteral("site"))));
    h.connectTo(QStringLiteral("site"));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "remote", "a.txt", "x.txt"}), kWait);
    h.waitIdle();

    // Upload a.txt (asked: Replace) and the folder tree (made on the server, no questions).
    QStringList asked;
    whenShown(QStringLiteral("TFTPReplaceForm"), [&](QWidget *w) {
        asked << w->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        // The progress window is already visible while the replace question is open.
        QVERIFY(h.ftp->progressWindow()->isVisible());
        click(w, "BtnReplace");
    });
    Harness::select(h.localPane(), {QStringLiteral("a.txt"), QStringLiteral("tree")});
    QVERIFY(Harness::drop(h.localPane(), h.remotePane()));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "remote", "tree", "a.txt", "x.txt"}), kWait);
    h.waitIdle();
    // Only a.txt was asked about; the folder tree was created on the server without any question.
    QCOMPARE(asked, QStringList{prefs::formatMessage(h.lang.text(txt::FtpReplacePrompt), QStringLiteral("a.txt"))});
    QCOMPARE(server.read(QStringLiteral("a.txt")), QByteArray("local a"));
    QCOMPARE(server.read(QStringLiteral("tree/sub/s.bin")), QByteArray("\0\r\n\x01binary\r\n", 12));
    QCOMPARE(server.read(QStringLiteral("tree/t.txt")), QByteArray("t"));
    // The progress window is gone once the transfer has finished.
    QVERIFY(!h.ftp->progressWindow()->isVisible());

    // Download a.txt and x.txt: a.txt exists, Skip all: x.txt does not come either.
    asked.clear();
    whenShown(QStringLiteral("TFTPReplaceForm"), [&](QWidget *w) {
        asked << w->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        click(w, "BtnSkipAll");
    });
    Harness::select(h.remotePane(), {QStringLiteral("a.txt"), QStringLiteral("x.txt")});
    QVERIFY(Harness::drop(h.remotePane(), h.localPane()));
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, kWait);
    h.waitIdle();
    QVERIFY(!QFileInfo::exists(h.local + QStringLiteral("x.txt")));
    QCOMPARE(h.dir.read(QStringLiteral("local/a.txt")), QByteArray("local a"));

    // Download the folder "remote": rebuilt locally with its sub-folder; the remote pane stays put.
    Harness::select(h.remotePane(), {QStringLiteral("remote"), QStringLiteral("x.txt")});
    QVERIFY(Harness::drop(h.remotePane(), h.localPane()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(h.local + QStringLiteral("x.txt")), kWait);
    h.waitIdle();
    QCOMPARE(treeOf(h.local + QStringLiteral("remote")), (QStringList{"deep", "deep/two.txt", "one.txt"}));
    QCOMPARE(h.dir.read(QStringLiteral("local/remote/deep/two.txt")), QByteArray("two"));
    QCOMPARE(h.ftp->remotePath(), QStringLiteral("/"));
    QVERIFY(h.localNames().contains(QStringLiteral("remote")));
    QVERIFY(h.localNames().contains(QStringLiteral("x.txt")));

    // The folder again: each level asks afresh. Replace all inside "deep" holds for the rest of
    // that level only; back at the top, one.txt is asked about.
    h.dir.write(QStringLiteral("local/remote/deep/zzz.txt"), "old zzz");
    server.write(QStringLiteral("remote/one.txt"), "one v2");
    server.write(QStringLiteral("remote/deep/two.txt"), "two v2");
    server.write(QStringLiteral("remote/deep/zzz.txt"), "zzz v2");
    asked.clear();
    // A std::function so the callback can re-arm itself. The first question re-arms for the second
    // and answers Replace all; the second answers Skip.
    std::function<void(QWidget *)> answer = [&](QWidget *w) {
        asked << w->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        // Re-armed before the click, because the next question opens only once this one has closed
        // and the transfer has gone on.
        if (asked.size() == 1)
            whenShown(QStringLiteral("TFTPReplaceForm"), answer);
        click(w, asked.size() == 1 ? "BtnReplaceAll" : "BtnSkip");
    };
    whenShown(QStringLiteral("TFTPReplaceForm"), answer);
    Harness::select(h.remotePane(), {QStringLiteral("remote")});
    QVERIFY(Harness::drop(h.remotePane(), h.localPane()));
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 2, kWait);
    h.waitIdle();
    const QString prompt = h.lang.text(txt::FtpReplacePrompt);
    // two.txt inside deep is asked first, one.txt at the top level second. Replace all inside deep
    // covered zzz.txt, but not one.txt back at the top.
    QCOMPARE(asked, (QStringList{prefs::formatMessage(prompt, QStringLiteral("two.txt")),
                                 prefs::formatMessage(prompt, QStringLiteral("one.txt"))}));
    QCOMPARE(h.dir.read(QStringLiteral("local/remote/deep/two.txt")), QByteArray("two v2"));
    QCOMPARE(h.dir.read(QStringLiteral("local/remote/deep/zzz.txt")), QByteArray("zzz v2"));
    QCOMPARE(h.dir.read(QStringLiteral("local/remote/one.txt")), QByteArray("one")); // skipped
}

void TestFtpClient::dragsStartAtFivePixelsAndDropsOnlyOnTheOtherPaneWhileConnected()
{
    FtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    Harness h;
    h.dir.write(QStringLiteral("local/a.txt"), "a");
    h.open();
    FtpPane *local = h.localPane();
    DragWatch watch;
    local->installEventFilter(&watch);
    // Press on the row, then move 4 px: no drag has started after 50 ms. Moving to 5 px starts
    // exactly one.
    const QPoint p = Harness::at(local, QStringLiteral("a.txt"));
    QTest::mousePress(local->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseMove(local->viewport(), p + QPoint(4, 0));
    QTest::qWait(50);
    QCOMPARE(watch.started, 0);
    QTest::mouseMove(local->viewport(), p + QPoint(5, 0));
    QTRY_COMPARE(watch.started, 1);
    // The drag data names the local pane as its source.
    QCOMPARE(watch.source, quintptr(local));
    QTest::mouseRelease(local->viewport(), Qt::LeftButton, {}, p + QPoint(5, 0));
    // The drag left the selection as it was: the pressed row stays the only one selected.
    QCOMPARE(local->selectedRows().size(), 1);

    // Not connected: no pane takes a drop.
    Harness::select(local, {QStringLiteral("a.txt")});
    // Before connecting, the remote pane refuses a drop from the local pane.
    QVERIFY(!Harness::drop(local, h.remotePane()));
    QVERIFY(h.accounts().add(server.account(QStringLiteral("site"))));
    h.connectTo(QStringLiteral("site"));
    QTRY_VERIFY_WITH_TIMEOUT(h.ftp->isConnected() && !h.ftp->isBusy(), kWait);
    // Connected: the same pane refuses, the other takes it.
    QVERIFY(!Harness::drop(local, local));
    QVERIFY(!Harness::drop(h.remotePane(), h.remotePane()));
    QVERIFY(Harness::drop(local, h.remotePane()));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "a.txt"}), kWait);
    h.waitIdle();
    // Drag data of another kind is refused too.
    QMimeData text;
    text.setText(QStringLiteral("a.txt"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h.remotePane()->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
}

void TestFtpClient::cancelStopsATransferAtOnceAndReconnects()
{
    FtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    // 256 MiB, so the transfer is still running when Cancel is pressed.
    const QByteArray big(256 * 1024 * 1024, 'z');
    server.write(QStringLiteral("big.bin"), big);
    Harness h;
    h.dir.write(QStringLiteral("local/big.bin"), "the old copy");
    h.open();
    QVERIFY(h.accounts().add(server.account(QStringLiteral("site"))));
    h.connectTo(QStringLiteral("site"));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "big.bin"}), kWait);
    h.waitIdle();

    // Replace the local copy, and press Cancel as soon as the first bytes are counted.
    QElapsedTimer sinceCancel;
    // The progress watcher is armed inside the replace callback, before BtnReplace, because the
    // progress window opens only after that click.
    whenShown(QStringLiteral("TFTPReplaceForm"), [&](QWidget *w) {
        whenShown(QStringLiteral("TFTPProgressForm"), [&](QWidget *progress) {
            // Waits until the bar shows the first bytes, then presses Cancel and starts the clock.
            QTRY_VERIFY_WITH_TIMEOUT(progress->findChild<QProgressBar *>()->value() > 0, kWait);
            QVERIFY(progress->findChild<QLabel *>(QStringLiteral("Label1"))->text().contains(QStringLiteral("\"big.bin\"")));
            sinceCancel.start();
            click(progress, "BtnCancel");
        });
        click(w, "BtnReplace");
    });
    server.clearCommands();
    Harness::select(h.remotePane(), {QStringLiteral("big.bin")});
    QVERIFY(Harness::drop(h.remotePane(), h.localPane()));
    // Waits until Cancel has actually been pressed before the timing checks.
    QTRY_VERIFY_WITH_TIMEOUT(sinceCancel.isValid(), kWait);
    // The progress window must be gone within one second of Cancel.
    QTRY_VERIFY_WITH_TIMEOUT(!h.ftp->progressWindow()->isVisible(), 1000);
    // Reconnected, and both panes show the truth: the old local copy whole, no half file.
    QTRY_VERIFY_WITH_TIMEOUT(server.commands().filter(QStringLiteral("USER ")).size() == 1, kWait);
    // The reconnect completes within 3 s of Cancel.
    QVERIFY2(sinceCancel.elapsed() < 3000, qPrintable(QString::number(sinceCancel.elapsed())));
    h.waitIdle();
    QVERIFY(h.ftp->isConnected());
    QCOMPARE(h.ftp->statusText(), h.lang.textWithoutAccel(txt::FtpConnected));
    QCOMPARE(h.dir.read(QStringLiteral("local/big.bin")), QByteArray("the old copy"));
    // The folder holds only big.bin, hidden files included, so no partial or temporary file was
    // left behind.
    QCOMPARE(QDir(h.local).entryList(QDir::Files | QDir::Hidden), QStringList{"big.bin"});
    QCOMPARE(h.remoteNames(), (QStringList{"..", "big.bin"}));

    // An upload cancelled halfway leaves no half file on the server.
    h.dir.write(QStringLiteral("local/up.bin"), big);
    // The local pane is refreshed so it lists the file written on disk behind its back.
    h.ftp->refreshLocal();
    // Invalidated, so the isValid wait below waits for this second Cancel and not the first.
    sinceCancel.invalidate();
    whenShown(QStringLiteral("TFTPProgressForm"), [&](QWidget *progress) {
        QTRY_VERIFY_WITH_TIMEOUT(progress->findChild<QProgressBar *>()->value() > 0, kWait);
        sinceCancel.start();
        click(progress, "BtnCancel");
    });
    Harness::select(h.localPane(), {QStringLiteral("up.bin")});
    QVERIFY(Harness::drop(h.localPane(), h.remotePane()));
    QTRY_VERIFY_WITH_TIMEOUT(sinceCancel.isValid(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!h.ftp->progressWindow()->isVisible(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(h.ftp->isConnected() && !h.ftp->isBusy(), kWait);
    // The partly sent file does not stay on the server.
    QTRY_VERIFY_WITH_TIMEOUT(!server.exists(QStringLiteral("up.bin")), kWait);
    QCOMPARE(h.remoteNames(), (QStringList{"..", "big.bin"}));
}

void TestFtpClient::remoteFilesAndFoldersAreMadeRenamedAndDeleted()
{
    FtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    server.write(QStringLiteral("index.html"), "<p>keep</p>");
    server.write(QStringLiteral("tree/a.txt"), "a");
    server.write(QStringLiteral("tree/sub/b.txt"), "b");
    server.write(QStringLiteral("tree/sub/deeper/c.txt"), "c");
    Harness h;
    h.open();
    QVERIFY(h.accounts().add(server.account(QStringLiteral("site"))));
    h.connectTo(QStringLiteral("site"));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "tree", "index.html"}), kWait);
    h.waitIdle();
    // Constructed with Yes, so the delete confirmation below is accepted.
    test::ModalCloser closer(QMessageBox::Yes);

    h.typedName = QStringLiteral("made");
    // N17 with typedName "made" creates a folder on the server.
    h.ftp->action(QStringLiteral("N17"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "made", "tree", "index.html"}), kWait);
    QVERIFY(QFileInfo(server.path(QStringLiteral("made"))).isDir());
    h.waitIdle();

    h.typedName = QStringLiteral("empty.htm");
    // N16 creates a file that is empty on the server.
    h.ftp->action(QStringLiteral("N16"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(h.remoteNames().contains(QStringLiteral("empty.htm")), kWait);
    QCOMPARE(server.read(QStringLiteral("empty.htm")), QByteArray());
    h.waitIdle();
    // A new file under a taken name would empty it: refused.
    h.typedName = QStringLiteral("index.html");
    h.ftp->action(QStringLiteral("N16"))->trigger();
    // Refused with NameAlreadyExists, and the existing file keeps its content.
    QCOMPARE(closer.texts.last(), h.lang.text(txt::NameAlreadyExists));
    QCOMPARE(server.read(QStringLiteral("index.html")), QByteArray("<p>keep</p>"));

    // Rename by the dialog, then in place with F2.
    Harness::clickRow(h.remotePane(), QStringLiteral("empty.htm"));
    h.typedName = QStringLiteral("renamed.htm");
    // N14 renames the selected remote row to typedName.
    h.ftp->action(QStringLiteral("N14"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(h.remoteNames().contains(QStringLiteral("renamed.htm")), kWait);
    QVERIFY(server.exists(QStringLiteral("renamed.htm")));
    h.waitIdle();
    Harness::clickRow(h.remotePane(), QStringLiteral("renamed.htm"));
    QTest::keyClick(h.remotePane(), Qt::Key_F2);
    auto *editor = h.remotePane()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("again.htm"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(server.exists(QStringLiteral("again.htm")), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(h.remoteNames().contains(QStringLiteral("again.htm")), kWait);
    QVERIFY(!h.remoteNames().contains(QStringLiteral("renamed.htm")));
    h.waitIdle();
    // Onto a taken name: refused, nothing replaced.
    Harness::clickRow(h.remotePane(), QStringLiteral("again.htm"));
    h.typedName = QStringLiteral("index.html");
    // A rename onto a taken name is refused the same way and leaves the other file as it was.
    h.ftp->action(QStringLiteral("N14"))->trigger();
    QCOMPARE(closer.texts.last(), h.lang.text(txt::NameAlreadyExists));
    QCOMPARE(server.read(QStringLiteral("index.html")), QByteArray("<p>keep</p>"));

    // The Delete key on a folder tree and a file: asked once, the tree goes files first.
    server.clearCommands();
    Harness::select(h.remotePane(), {QStringLiteral("tree"), QStringLiteral("again.htm")});
    const qsizetype boxes = closer.texts.size();
    QTest::keyClick(h.remotePane(), Qt::Key_Delete);
    QCOMPARE(closer.texts.size(), boxes + 1);
    QCOMPARE(closer.texts.last(), h.lang.text(txt::FtpDeletePrompt));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "made", "index.html"}), kWait);
    h.waitIdle();
    QVERIFY(!server.exists(QStringLiteral("tree")));
    QVERIFY(!server.exists(QStringLiteral("again.htm")));
    QStringList removals;
    for (const QString &c : server.commands())
        if (c.startsWith(QLatin1String("DELE ")) || c.startsWith(QLatin1String("RMD ")))
            removals << c;
    // The tree goes files first, then folders from the deepest up, and only then the next selected
    // row, again.htm.
    QCOMPARE(removals, (QStringList{"DELE /tree/a.txt", "DELE /tree/sub/b.txt", "DELE /tree/sub/deeper/c.txt",
                                    "RMD /tree/sub/deeper", "RMD /tree/sub", "RMD /tree", "DELE /again.htm"}));
    // The progress window is closed once the deletes are done.
    QVERIFY(!h.ftp->progressWindow()->isVisible());
}

void TestFtpClient::aCertificateIsShownAndTrustedOnce()
{
    FtpTestServer server(FtpTestServer::Kind::Ftps);
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    server.write(QStringLiteral("index.html"), "<p>");
    Harness h;
    // Opened in Russian, so the trust dialog's title is checked in that language.
    h.open("Русский");
    site::FtpAccount account = server.account(QStringLiteral("secure"));
    account.protocol = site::FtpProtocol::Ftps;
    QVERIFY(h.accounts().add(account));
    QStringList shown;
    // Arms one watcher for the trust window. It records the title, fingerprint, subject and
    // problem texts, then presses the given button.
    auto answer = [&](const char *button) {
        whenShown(QStringLiteral("TFTPTrustForm"), [&, button](QWidget *w) {
            shown << w->windowTitle();
            shown << w->findChild<QLabel *>(QStringLiteral("Fingerprint"))->text();
            shown << w->findChild<QLabel *>(QStringLiteral("Subject"))->text();
            shown << w->findChild<QLabel *>(QStringLiteral("Problem"))->text();
            click(w, button);
        });
    };
    // Refused: nothing is sent, and no Retry question follows.
    answer("RefuseButton");
    test::ModalCloser closer;
    server.clearCommands();
    h.connectTo(QStringLiteral("secure"));
    // Four entries means the trust window was shown once.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 4, kWait);
    h.waitIdle();
    QVERIFY(!h.ftp->isConnected());
    QVERIFY(closer.texts.isEmpty());
    // No "PASS" command reached the server, so the login stopped before the password was sent.
    QVERIFY(server.commands().filter(QStringLiteral("PASS")).isEmpty());
    QCOMPARE(shown[0], QStringLiteral("Подлинность сервера"));
    // 31 colons make 32 colon-separated groups in the fingerprint.
    QVERIFY(shown[1].count(QLatin1Char(':')) == 31);
    // The subject names the server's address.
    QVERIFY(shown[2].contains(QStringLiteral("127.0.0.1")));
    QVERIFY(!shown[3].isEmpty());

    // Trusted once: connected and listed.
    shown.clear();
    // Trust once lets this connection go on; the listing proves it logged in.
    answer("TrustOnceButton");
    h.connectTo(QStringLiteral("secure"));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "index.html"}), kWait);
    // Still four entries: the trust question was asked once for this connection.
    QCOMPARE(shown.size(), 4);
    QCOMPARE(h.ftp->statusText(), QStringLiteral("Соединение установлено"));
}

void TestFtpClient::sftpWorksWithAHostKeyTrustedForGood()
{
    FtpTestServer server(FtpTestServer::Kind::Sftp);
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    server.write(QStringLiteral("www/index.html"), "<p>");
    Harness h;
    h.dir.write(QStringLiteral("local/page.htm"), "page");
    h.open();
    site::FtpAccount account = server.account(QStringLiteral("ssh"), QStringLiteral("www"));
    account.protocol = site::FtpProtocol::Sftp;
    QVERIFY(h.accounts().add(account));
    // Counts trust questions. The watcher answers only the first one, so a second question would
    // be left unanswered.
    int asked = 0;
    whenShown(QStringLiteral("TFTPTrustForm"), [&](QWidget *w) {
        ++asked;
        // The host key fingerprint starts with "SHA256:".
        QVERIFY(w->findChild<QLabel *>(QStringLiteral("Fingerprint"))->text().startsWith(QStringLiteral("SHA256:")));
        click(w, "TrustAlwaysButton");
    });
    h.connectTo(QStringLiteral("ssh"));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "index.html"}), kWait);
    QCOMPARE(asked, 1);
    // The folder "www" becomes "/www/" on SFTP as well.
    QCOMPARE(h.ftp->remotePath(), QStringLiteral("/www/"));
    h.waitIdle();
    Harness::select(h.localPane(), {QStringLiteral("page.htm")});
    QVERIFY(Harness::drop(h.localPane(), h.remotePane()));
    QTRY_COMPARE_WITH_TIMEOUT(h.remoteNames(), (QStringList{"..", "index.html", "page.htm"}), kWait);
    QCOMPARE(server.read(QStringLiteral("www/page.htm")), QByteArray("page"));
    h.waitIdle();
    // The key is known for good: the next connection asks nothing.
    h.menuItem("N1");
    QTRY_VERIFY_WITH_TIMEOUT(h.ftp->isConnected() && !h.ftp->isBusy(), kWait);
    QCOMPARE(asked, 1);
    // The trusted key is written to a known_hosts file under the data folder.
    QVERIFY(QFileInfo(h.dir.folders().data() + QStringLiteral("projects/ftp/known_hosts")).size() > 0);
}

void TestFtpClient::hostileNamesNeverBecomeLocalPaths()
{
    FtpTestServer server(FtpTestServer::Kind::Ftp, true);
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    server.write(QStringLiteral("hostile/good.txt"), "good file");
    Harness h;
    h.open();
    QVERIFY(h.accounts().add(server.account(QStringLiteral("evil"))));
    h.connectTo(QStringLiteral("evil"));
    QTRY_VERIFY_WITH_TIMEOUT(h.remoteNames().contains(QStringLiteral("hostile")), kWait);
    h.waitIdle();
    // Collects the message about skipped names.
    test::ModalCloser closer;
    Harness::select(h.remotePane(), {QStringLiteral("hostile")});
    QVERIFY(Harness::drop(h.remotePane(), h.localPane()));
    QTRY_VERIFY_WITH_TIMEOUT(!closer.texts.isEmpty(), kWait);
    h.waitIdle();
    const QString told = closer.texts.first();
    // The message starts with the FtpUnsafeNamesSkipped text, formatted with an empty argument and
    // trimmed, so only the fixed part before the list is compared.
    QVERIFY(told.startsWith(prefs::formatMessage(h.lang.text(txt::FtpUnsafeNamesSkipped), QString()).trimmed()));
    // Each name the download skipped is listed in the message.
    for (const char *name : {"../evil", "a/b", "back\\slash", "../up"})
        QVERIFY2(told.contains(QString::fromLatin1(name)), name);
    // Only the folder and its one good file arrived locally.
    QCOMPARE(treeOf(h.local), (QStringList{"hostile", "hostile/good.txt"}));
    // Nothing was made above or beside the local folder, and no file or folder named after a piece
    // of a skipped name was created inside it.
    for (const char *outside : {"evil", "up", "local/evil", "local/up", "local/a", "local/back"})
        QVERIFY2(!QFileInfo::exists(h.dir.file(QString::fromLatin1(outside))), outside);

    // The server drops the connection halfway through a file: told, no half file, connected again.
    server.write(QStringLiteral("drop.bin"), QByteArray(1024 * 1024, 'd'));
    h.dir.write(QStringLiteral("local/drop.bin"), "kept");
    // The remote pane is relisted so it shows the newly written file.
    h.ftp->refreshRemote();
    QTRY_VERIFY_WITH_TIMEOUT(h.remoteNames().contains(QStringLiteral("drop.bin")), kWait);
    h.waitIdle();
    closer.texts.clear();
    // The replace question is answered with Replace, so the download goes ahead and meets the
    // dropped connection.
    whenShown(QStringLiteral("TFTPReplaceForm"), [](QWidget *w) { click(w, "BtnReplace"); });
    Harness::select(h.remotePane(), {QStringLiteral("drop.bin")});
    QVERIFY(Harness::drop(h.remotePane(), h.localPane()));
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, kWait);
    // The message starts with the FtpErrorConnectionLost text; its full text is printed if the
    // check fails.
    QVERIFY2(closer.texts[0].startsWith(h.lang.text(txt::FtpErrorConnectionLost)), qPrintable(closer.texts[0]));
    // The window reconnects by itself and lists the remote folder again.
    QTRY_VERIFY_WITH_TIMEOUT(h.ftp->isConnected() && !h.ftp->isBusy()
                                 && h.remoteNames().contains(QStringLiteral("drop.bin")), kWait);
    // The local copy is kept whole.
    QCOMPARE(h.dir.read(QStringLiteral("local/drop.bin")), QByteArray("kept"));
    // The folder holds only drop.bin, so no partial file is left behind.
    QCOMPARE(QDir(h.local).entryList(QDir::Files | QDir::Hidden), QStringList{"drop.bin"});
}

QTEST_MAIN(TestFtpClient)
#include "tst_ftpclient.moc"
