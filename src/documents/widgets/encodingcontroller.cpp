/*
 * Ties the encoding menu, a status panel with its reread popup, and an encoding form to the
 * current document's editor. The list of encodings comes from Encodings.txt in the language
 * folder, and its target entry is where menu conversions and detection lead. Each conversion ends
 * in rereadSpans, which checks both code pages and converts every span before changing anything,
 * then replaces the text and the format in one undo step. The constructor also hands the document
 * tabs a chooser that asks about a Cyrillic code page when a file is opened.
 */
#include "documents/widgets/encodingcontroller.h"

#include "app/mainini.h"
#include "documents/widgets/documenttabs.h"
#include "documents/widgets/encodingform.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/editoredits.h"
#include "ui/editorview.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>

namespace qm::documents {

// The window is the QObject parent, so the controller lives as long as the window.
EncodingController::EncodingController(QWidget *window, DocumentTabs *docs, const app::AppFolders &folders,
                                       app::MainIni *ini, prefs::LanguageTable *lang, QMenu *encodingMenu,
                                       QLabel *statusPanel)
    : QObject(window)
    , m_window(window)
    , m_docs(docs)
    , m_folders(folders)
    , m_ini(ini)
    , m_lang(lang)
    , m_menu(encodingMenu)
    , m_panel(statusPanel)
{
    m_rereadMenu = new QMenu(window);
    m_rereadMenu->setObjectName(QStringLiteral("EncodingPanelMenu"));
    // The lambda captures this, so the tabs call back into this controller whenever they need a
    // code page while opening a file.
    docs->setCodePageChooser([this](const QByteArray &bytes, int fallback) { return codePageForOpening(bytes, fallback); });
}

QString EncodingController::text(int n) const
{
    return m_lang->text(n);
}

QString EncodingController::languageFolder() const
{
    return m_folders.language(m_ini->read(app::keys::Language));
}

QWidget *EncodingController::messageParent() const
{
    // Messages go above an open modal dialog, such as the encoding form, rather than behind it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_window;
}

void EncodingController::report(const QString &message)
{
    ui::showError(messageParent(), message);
}

EncodingList EncodingController::readList(bool reportFaults)
{
    const QString folder = languageFolder();
    const QString path = folder + QStringLiteral("Encodings.txt");
    const EncodingListRead r = readEncodingList(path, prefs::languageCodePage(folder));
    // On failure the result is an empty list; with reportFaults the message names either the
    // unreadable file or the bad line number together with the detail.
    if (r.ok())
        return r.list;
    if (reportFaults) {
        const QString file = QDir::toNativeSeparators(path);
        if (r.error == EncodingListRead::Error::Unreadable)
            report(prefs::formatMessage(text(txt::FileUnreadable), file));
        else
            report(prefs::formatMessage(text(txt::EncodingListBadLine), {file, QString::number(r.line)})
                   + QLatin1Char('\n') + prefs::formatMessage(text(txt::NotAnInteger), r.detail));
    }
    return {};
}

void EncodingController::buildMenu()
{
    if (!m_menu)
        return;
    // Only the items added by a previous build are deleted, so rebuilding does not duplicate them.
    for (QAction *a : std::as_const(m_items))
        delete a;
    m_items.clear();
    const QString folder = languageFolder();
    const EncodingListRead r = readEncodingList(folder + QStringLiteral("Encodings.txt"), prefs::languageCodePage(folder));
    if (!r.ok()) {
        // The file is read a second time only to report the fault; m_list keeps its earlier
        // contents.
        readList(true); // says what is wrong; the menu keeps its three fixed items and the target stays
        return;
    }
    m_list = r.list;
    const QList<QAction *> fixed = m_menu->actions();
    // New items go in before the third action from the end, so the three fixed items stay last;
    // with fewer than three actions, a null position appends them.
    QAction *before = fixed.size() >= 3 ? fixed[fixed.size() - 3] : nullptr;
    for (const EncodingMenuItem &item : encodingMenuItems(m_list)) {
        // '&' is doubled so Qt shows it instead of taking it as a mnemonic: "A&B" becomes "A&&B"
        // and displays as "A&B".
        auto *a = new QAction(QString(item.caption).replace(QLatin1Char('&'), QLatin1String("&&")), m_menu);
        a->setObjectName(QStringLiteral("Encoding%1").arg(item.codePage));
        a->setData(item.codePage);
        a->setStatusTip(item.caption);
        m_menu->insertAction(before, a);
        connect(a, &QAction::triggered, this, [this, page = item.codePage] { convertFromItem(page); });
        m_items.push_back(a);
    }
    // The panel is refreshed because the list gives the names it shows.
    updatePanel();
}

void EncodingController::applyLanguage()
{
    if (m_form)
        m_form->applyCaptions(*m_lang);
    m_panel->setToolTip(text(txt::RereadAs));
    updatePanel();
}

bool EncodingController::rereadSpans(ui::EditorView &e, QList<ByteRange> spans, int source, int newCodePage)
{
    const TextFormat format = e.format();
    // Both pages are checked before anything is read, so an unsupported page leaves the document
    // untouched.
    for (int page : {source, newCodePage}) {
        if (!isSupportedCodePage(page)) {
            report(prefs::formatMessage(text(txt::CodePageUnsupported), QString::number(page)));
            return false;
        }
    }
    if (e.isReadOnly())
        return false;
    // No spans means the whole document, from 0 to its length.
    if (spans.isEmpty())
        spans.push_back({0, e.length()});
    QList<TextEdit> edits;
    // All spans are converted before any edit is applied, so a failure in one span leaves the text
    // unchanged.
    for (const ByteRange &span : std::as_const(spans)) {
        QByteArray out;
        switch (rereadText(ui::textOf(e, {span.from, span.to}), format.codePage, source, &out)) {
        case RereadError::None:
            edits.push_back({span.from, span.to, out});
            break;
        case RereadError::NotUtf8:
            report(prefs::formatMessage(text(txt::NotInEncoding), m_list.nameOf(source)));
            return false;
        case RereadError::UnknownCodePage:
            report(prefs::formatMessage(text(txt::CodePageUnsupported), QString::number(format.codePage)));
            return false;
        }
    }
    // One undo step brings back both the text and the encoding it was read in.
    e.beginUndoAction();
    ui::applyEdits(e, edits);
    e.setFormatAsEdit(convertedFormat(format, newCodePage));
    e.endUndoAction();
    // The signal is emitted on the tabs so the status bar shows the new encoding.
    emit m_docs->statusChanged();
    return true;
}

void EncodingController::convertFromItem(int sourceCodePage)
{
    ui::EditorView *e = m_docs->currentEditor();
    if (!e)
        return;
    QList<ByteRange> spans;
    // Unlike convert, an empty selection here gives no spans, which rereadSpans takes as the whole
    // document.
    for (const ui::ByteSpan &s : ui::selectionSpans(*e))
        spans.push_back({s.from, s.to});
    rereadSpans(*e, spans, sourceCodePage, m_list.target().codePage);
}

void EncodingController::convert(int sourceCodePage, int targetCodePage, bool selectionOnly)
{
    ui::EditorView *e = m_docs->currentEditor();
    if (!e)
        return;
    QList<ByteRange> spans;
    if (selectionOnly) {
        for (const ui::ByteSpan &s : ui::selectionSpans(*e))
            spans.push_back({s.from, s.to});
        if (spans.isEmpty())
            return; // an empty selection converts to nothing
    }
    rereadSpans(*e, spans, sourceCodePage, targetCodePage);
}

void EncodingController::detect()
{
    ui::EditorView *e = m_docs->currentEditor();
    if (!e)
        return;
    // The text's bytes in the document's encoding.
    const int current = e->format().codePage;
    const QByteArray utf8 = e->documentBytes();
    // A document already in UTF-8 is passed as it is; otherwise its text is turned back into the
    // bytes of its code page before detection.
    const QByteArray bytes = current == kUtf8CodePage ? utf8 : fromUtf8(utf8, current);
    const EncodingEntry target = m_list.target();
    // The callback asks the user about the winning candidate; a result of 0 ends the command with
    // no change.
    const int page = DetectCyrillicCodePage(bytes, target.codePage, [&](const CyrillicCandidate &winner) {
        const QString question = detectionQuestion(text(txt::ConvertEncodingPrompt), QString::fromLatin1(winner.name),
                                                   target.name);
        return ui::askQuestion(messageParent(), question, true) == QMessageBox::Yes;
    });
    if (page == 0)
        return;
    // A result equal to the target or to UTF-8 only shows a message that the text is already in
    // that encoding.
    if (page == target.codePage || page == kUtf8CodePage) {
        ui::showInfo(messageParent(), prefs::formatMessage(text(txt::AlreadyInEncoding), m_list.nameOf(page)));
        return;
    }
    rereadSpans(*e, {}, page, target.codePage);
}

int EncodingController::codePageForOpening(const QByteArray &bytes, int fallbackCodePage)
{
    // Languages without Cyrillic detection answer 0, which makes the file be read in the fallback.
    if (!prefs::languageDetectsCyrillic(languageFolder()))
        return 0;
    const EncodingEntry target = m_list.target();
    return DetectCyrillicCodePage(bytes, target.codePage, [&](const CyrillicCandidate &winner) {
        // Reading the file in the page it is read in anyway needs no question.
        if (winner.codePage == fallbackCodePage)
            return false;
        const QString question = detectionQuestion(text(txt::ConvertEncodingPrompt), QString::fromLatin1(winner.name),
                                                   target.name);
        return ui::askQuestion(messageParent(), question, true) == QMessageBox::Yes;
    });
}

EncodingForm *EncodingController::form() const
{
    return m_form;
}

void EncodingController::showForm()
{
    // The form is created on the first call and reused after that; its callbacks lead back into
    // this controller.
    if (!m_form) {
        EncodingForm::Callbacks callbacks;
        callbacks.readList = [this] { return readList(true); };
        callbacks.convert = [this](int source, int target, bool selectionOnly) { convert(source, target, selectionOnly); };
        callbacks.report = [this](const QString &message) { ui::showWarning(messageParent(), message); };
        m_form = new EncodingForm(std::move(callbacks), *m_lang, m_window);
    }
    m_form->exec();
}

void EncodingController::updatePanel()
{
    ui::EditorView *e = m_docs->currentEditor();
    if (!e) {
        m_panel->clear();
        return;
    }
    const TextFormat &f = e->format();
    QString name = m_list.nameOf(f.codePage);
    // The name is the list's name for the code page, with " BOM" appended when the format has a
    // byte order mark.
    if (f.bom)
        name += QStringLiteral(" BOM");
    m_panel->setText(name);
}

void EncodingController::offerReread(const QPoint &globalPos)
{
    ui::EditorView *e = m_docs->currentEditor();
    if (!e)
        return;
    // The popup is rebuilt on every call, so it follows the current list and the current document.
    m_rereadMenu->clear();
    m_rereadMenu->addSection(text(txt::RereadAs));
    // Every encoding of the list, and the document's own when the list lacks it.
    QList<EncodingEntry> entries = m_list.entries;
    const int current = e->format().codePage;
    // The document's own page is added when the list lacks it, so the checked item always matches
    // the current encoding.
    if (std::none_of(entries.begin(), entries.end(), [&](const EncodingEntry &x) { return x.codePage == current; }))
        entries.push_back({current, m_list.nameOf(current)});
    for (const EncodingEntry &entry : std::as_const(entries)) {
        QAction *a = m_rereadMenu->addAction(QString(entry.name).replace(QLatin1Char('&'), QLatin1String("&&")));
        a->setObjectName(QStringLiteral("Reread%1").arg(entry.codePage));
        a->setCheckable(true);
        a->setChecked(entry.codePage == current);
        connect(a, &QAction::triggered, this, [this, page = entry.codePage] { reread(page); });
    }
    m_rereadMenu->popup(globalPos);
}

void EncodingController::reread(int codePage)
{
    ui::EditorView *e = m_docs->currentEditor();
    // Choosing the encoding the document already has does nothing.
    if (!e || e->format().codePage == codePage)
        return;
    // The same page serves as source and target, so the text is read again as codePage and the
    // format then names codePage.
    rereadSpans(*e, {}, codePage, codePage);
}

} // namespace qm::documents
