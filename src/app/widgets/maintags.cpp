// The tag commands of the main window: the "HTML теги" menu items and the tag tool-bar buttons insert
// at once; the others open their tag dialog, created on first use and kept for the rest of the run.
#include "app/mainini.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "authoring/tagcommands.h"
#include "authoring/widgets/formdialog.h"
#include "authoring/widgets/imagelinkdialogs.h"
#include "authoring/widgets/rowcelldialogs.h"
#include "authoring/widgets/selectdialogs.h"
#include "authoring/widgets/tabledialog.h"
#include "documents/widgets/documenttabs.h"
#include "ui/editorbuffer.h"
#include "ui/editorview.h"

#include <QCursor>
#include <QToolButton>

namespace qm::app {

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
    return ctx;
}

void MainForm::openTagDialog(authoring::TagDialogKind kind)
{
    using K = authoring::TagDialogKind;
    if (kind == K::TableGrid) {
        if (!m_tableGrid) {
            m_tableGrid = new authoring::TableGridPopup(tagDialogContext().insert, this);
            m_tableGrid->applyCaptions(*m_ctx.lang);
        }
        m_tableGrid->popUp(QCursor::pos());
        return;
    }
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
        default: return;
        }
        dialog->applyCaptions(*m_ctx.lang);
    }
    dialog->exec();
}

void MainForm::registerTagHandlers()
{
    // Colour names for the colour fields of the dialogs, read once.
    m_tagColours.lists = authoring::ColorLists::load(m_ctx.folders.data());
    CommandSet &c = *m_commands;
    QStringList names = c.actions().keys();
    names << c.buttonNames();
    for (const QString &name : std::as_const(names)) {
        if (c.hasHandler(name))
            continue;
        const authoring::TagDialogKind kind = authoring::tagDialogFor(name);
        if (kind != authoring::TagDialogKind::None) {
            c.setHandler(name, [this, kind] { openTagDialog(kind); });
            continue;
        }
        // Tag items and tag buttons insert at once.
        if (!authoring::isTagCommand(name))
            continue;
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
