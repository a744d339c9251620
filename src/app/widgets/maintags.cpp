// The tag commands of the main window: the "HTML теги" menu items and the tag tool-bar buttons insert
// at once; the others open their tag dialog, created on first use and kept for the rest of the run.
#include "app/commandtable.h"
#include "app/mainini.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "authoring/tagcommands.h"
#include "authoring/colourmodels.h"
#include "authoring/widgets/colourpickerdialog.h"
#include "authoring/widgets/formdialog.h"
#include "authoring/widgets/imagelinkdialogs.h"
#include "authoring/widgets/rowcelldialogs.h"
#include "authoring/widgets/selectdialogs.h"
#include "authoring/widgets/tabledialog.h"
#include "authoring/widgets/textdialogs.h"
#include "documents/widgets/documenttabs.h"
#include "ui/editorbuffer.h"
#include "ui/editorview.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace qm::app {

// Each call builds a new set of callbacks. withBuffer calls its argument only when there is a
// current editor, wrapping that editor in a buffer for that one call. The inserter asks for the
// upper-case setting whenever it is called, so a change applies without rebuilding the context.
// With no editor, the code page is 65001.
authoring::TagDialogContext MainForm::tagDialogContext()
{
    authoring::TagDialogContext ctx;
    ctx.withBuffer = [this](const std::function<void(authoring::TextBuffer &)> &use) {
        if (ui::EditorView *e = currentEditor()) {
            ui::EditorBuffer buffer(*e);
            use(buffer);
        }
    };
    ctx.insert = authoring::bufferInserter(ctx.withBuffer, [this] { return m_ctx.ini->read(keys::UpperCaseTags); });
    ctx.documentPath = [this] { return currentPath(); };
    ctx.documentCodePage = [this] { return currentEditor() ? currentEditor()->format().codePage : 65001; };
    ctx.ini = m_ctx.ini;
    ctx.lang = m_ctx.lang;
    ctx.colors = &m_tagColours;
    ctx.tempFolder = m_ctx.folders.temp();
    ctx.tempFiles = m_ctx.tempFiles;
    return ctx;
}

namespace {

// The "#rrggbb" code around a position of the editor: the position of its "#", or -1.
long colourCodeAround(ui::EditorView &e, long position)
{
    using Sci = QsciScintillaBase;
    // A negative position, such as an unfound point, gives -1.
    if (position < 0)
        return -1;
    const long line = e.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long start = e.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long length = e.SendScintilla(Sci::SCI_LINELENGTH, static_cast<unsigned long>(line));
    // The buffer is zeroed with one spare byte, then cut down to exactly the line's bytes.
    QByteArray bytes(length + 1, '\0');
    e.SendScintilla(Sci::SCI_GETLINE, static_cast<unsigned long>(line), bytes.data());
    bytes.truncate(length);
    // The offset within the line is turned back into a document position. For a line starting at
    // 100 with the caret at 105, a "#" at offset 3 gives 103.
    const auto hash = authoring::colourCodeAt(bytes, position - start);
    return hash ? start + long(*hash) : -1;
}

} // namespace

authoring::TagDialog *MainForm::tagDialog(authoring::TagDialogKind kind)
{
    using K = authoring::TagDialogKind;
    // One dialog per kind, indexed by the kind's value. It is created on the first request and its
    // captions are set only then.
    auto &dialog = m_tagDialogs[int(kind)];
    if (!dialog) {
        const authoring::TagDialogContext ctx = tagDialogContext();
        switch (kind) {
        case K::Table: dialog = new authoring::TableDialog(ctx, this); break;
        case K::Row: dialog = new authoring::RowDialog(ctx, this); break;
        case K::Cell: dialog = new authoring::CellDialog(ctx, this); break;
        case K::Form: dialog = new authoring::FormDialog(ctx, this); break;
        case K::Image: dialog = new authoring::ImageDialog(ctx, this); break;
        case K::Link: dialog = new authoring::LinkDialog(ctx, this); break;
        case K::Select: dialog = new authoring::SelectDialog(ctx, this); break;
        case K::UrlEncoder: dialog = new authoring::UrlEncoderDialog(ctx, this); break;
        case K::Text: dialog = new authoring::TextTagDialog(ctx, this); break;
        case K::Marquee: dialog = new authoring::MarqueeDialog(ctx, this); break;
        case K::Body: dialog = new authoring::BodyDialog(ctx, this); break;
        case K::Colour: {
            auto *picker = new authoring::ColourPickerDialog(ctx, this);
            picker->setBringToFront([this] { bringToForeground(); });
            dialog = picker;
            break;
        }
        // Any kind not listed here gives nullptr, and nothing is cached for it.
        default: return nullptr;
        }
        dialog->applyCaptions(*m_ctx.lang);
    }
    return dialog;
}

void MainForm::editColourCode()
{
    ui::EditorView *e = currentEditor();
    // The code under the pointer when the editor's menu opened, else the one at the caret.
    long hash = m_menuColourCode;
    m_menuColourCode = -1;
    // The remembered position must still start a code. The code is searched for one character
    // after the "#", and it must lead back to the same "#"; otherwise the caret is used instead.
    if (e && hash >= 0 && colourCodeAround(*e, hash + 1) != hash)
        hash = -1;
    if (e && hash < 0)
        hash = colourCodeAround(*e, e->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    if (!e || hash < 0)
        return;
    // Selects the seven characters "#rrggbb"; for a "#" at 103 that is 103 to 110. The 8-byte
    // buffer holds them plus the terminator, and mid(1, 6) drops the "#".
    e->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(hash), hash + 7);
    QByteArray code(8, '\0');
    e->SendScintilla(QsciScintillaBase::SCI_GETSELTEXT, 0UL, code.data());
    // The cast holds because the Colour kind is always created as a ColourPickerDialog.
    if (auto *picker = static_cast<authoring::ColourPickerDialog *>(tagDialog(authoring::TagDialogKind::Colour)))
        picker->openToReplace(QString::fromLatin1(code.mid(1, 6)));
}

void MainForm::offerColourEditing()
{
    // "Редактировать цвет" and its separator show only over a "#rrggbb" code.
    m_menuColourCode = -1;
    if (ui::EditorView *e = currentEditor()) {
        // The point where the editor's menu was asked for is mapped into the viewport, and only a
        // position close to text is taken.
        const QPoint p = e->viewport()->mapFromGlobal(m_editorMenuPoint);
        const long position = e->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                               static_cast<unsigned long>(p.x()), p.y());
        m_menuColourCode = colourCodeAround(*e, position);
    }
    const bool show = m_menuColourCode >= 0;
    // The item and the separator named "N64Separator" are shown or hidden together.
    if (QAction *a = m_commands->action(QStringLiteral("N64")))
        a->setVisible(show);
    if (QMenu *menu = m_commands->menu(QString::fromLatin1(kEditorMenu)))
        for (QAction *a : menu->actions())
            if (a->isSeparator() && a->objectName() == QLatin1String("N64Separator"))
                a->setVisible(show);
}

void MainForm::openTagDialog(authoring::TagDialogKind kind)
{
    using K = authoring::TagDialogKind;
    // The table grid is a popup, not a tag dialog. It is made once with the inserter and opened at
    // the mouse pointer.
    if (kind == K::TableGrid) {
        if (!m_tableGrid) {
            m_tableGrid = new authoring::TableGridPopup(tagDialogContext().insert, this);
            m_tableGrid->applyCaptions(*m_ctx.lang);
        }
        m_tableGrid->popUp(QCursor::pos());
        return;
    }
    authoring::TagDialog *dialog = tagDialog(kind);
    if (!dialog)
        return;
    // The colour picker opens to insert a new code instead of running modally.
    if (kind == K::Colour)
        static_cast<authoring::ColourPickerDialog *>(dialog)->openToInsert();
    else
        dialog->exec();
}

void MainForm::registerTagHandlers()
{
    // Registered before the loop, so the loop below leaves N64 alone.
    m_commands->setHandler(QStringLiteral("N64"), [this] { editColourCode(); });
    // Colour names for the colour fields of the dialogs, read once.
    m_tagColours.lists = authoring::ColorLists::load(m_ctx.folders.data());
    CommandSet &c = *m_commands;
    QStringList names = c.actions().keys();
    names << c.buttonNames();
    // Covers both action names and button names. A name that already has a handler keeps it, so
    // handlers registered earlier win.
    for (const QString &name : std::as_const(names)) {
        if (c.hasHandler(name))
            continue;
        const authoring::TagDialogKind kind = authoring::tagDialogFor(name);
        if (kind != authoring::TagDialogKind::None && authoring::opensModeless(name)) {
            c.setHandler(name, [this, kind] {
                if (authoring::TagDialog *d = tagDialog(kind)) {
                    // Modeless dialogs are shown non-modal and brought to the front each time,
                    // instead of being run with exec.
                    d->setWindowModality(Qt::NonModal);
                    d->show();
                    d->raise();
                    d->activateWindow();
                }
            });
            continue;
        }
        if (kind != authoring::TagDialogKind::None) {
            c.setHandler(name, [this, kind] { openTagDialog(kind); });
            continue;
        }
        // Tag items and tag buttons insert at once.
        if (!authoring::isTagCommand(name))
            continue;
        // The name is captured by value. The upper-case setting is read on each run, and focus
        // returns to the editor afterwards.
        c.setHandler(name, [this, name] {
            ui::EditorView *e = currentEditor();
            if (!e)
                return;
            ui::EditorBuffer buffer(*e);
            authoring::runTagCommand(name, buffer, m_ctx.ini->read(keys::UpperCaseTags));
            e->setFocus();
        });
    }
}

} // namespace qm::app
