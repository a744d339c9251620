// The main window's commands that start a page from prepared text: the new-document window and the
// HTML head wizard, both modal, made on first use and kept for the rest of the run.
#include "app/widgets/mainform.h"
#include "authoring/widgets/htmlwizard.h"
#include "documents/widgets/documenttabs.h"
#include "documents/widgets/newdocdialog.h"
#include "ui/editorview.h"

namespace qm::app {

void MainForm::openNewDocumentDialog()
{
    if (!m_newDoc) {
        m_newDoc = new documents::NewDocDialog(m_ctx.folders, *m_ctx.lang, *m_docs, [this] { return m_languageName; }, this);
        m_newDoc->applyCaptions(*m_ctx.lang);
    }
    m_newDoc->exec();
}

void MainForm::openHeadWizard()
{
    if (!m_headWizard) {
        m_headWizard = new authoring::HtmlWizard(tagDialogContext(), this);
        m_headWizard->applyCaptions(*m_ctx.lang);
    }
    if (m_headWizard->exec() == QDialog::Accepted)
        if (ui::EditorView *e = currentEditor())
            e->setFocus();
}

} // namespace qm::app
