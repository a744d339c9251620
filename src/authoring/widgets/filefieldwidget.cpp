/*
 * Pairs an edit box with a '…' button in a margin-free row. text, setText and clear act only on
 * the edit. The button's click runs browse, which asks the context's chooser for a file and writes
 * the first path chosen into the edit, behind kFileScheme.
 */
#include "authoring/widgets/filefieldwidget.h"

#include "authoring/pathfield.h"
#include "authoring/widgets/tagdialog.h"
#include "prefs/languagetable.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace qm::authoring {

FileField::FileField(const TagDialogContext &ctx, bool imageField, const char *name, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_imageField(imageField), m_edit(new QLineEdit(this)),
      m_button(new QToolButton(this))
{
    setObjectName(QLatin1String(name));
    m_edit->setObjectName(QStringLiteral("FileName"));
    m_button->setObjectName(QStringLiteral("Button"));
    m_button->setText(QStringLiteral("…"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    connect(m_button, &QToolButton::clicked, this, &FileField::browse);
}

QString FileField::text() const
{
    return m_edit->text();
}

void FileField::setText(const QString &text)
{
    m_edit->setText(text);
}

void FileField::clear()
{
    m_edit->clear();
}

void FileField::browse()
{
    // Used when the context carries no language table, so fileFieldFilters always gets a table to
    // read.
    static const prefs::LanguageTable none;
    ui::FileRequest request;
    request.filters = fileFieldFilters(m_ctx.lang ? *m_ctx.lang : none, m_imageField);
    if (!request.filters.isEmpty())
        request.selectedFilter = request.filters.first();
    // If the context has no chooser, or nothing is picked, the list is empty and the edit keeps
    // its text.
    const QStringList chosen = m_ctx.chooseFile ? m_ctx.chooseFile(window(), request) : QStringList();
    if (!chosen.isEmpty())
        m_edit->setText(kFileScheme + chosen.first());
    emit browsed();
}

} // namespace qm::authoring
