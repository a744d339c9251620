// The file field of the tag dialogs: an edit box for a path or an address and a browse button whose
// choice is written as "file://" + the path. An image field lists the picture types first.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace qm::authoring {

struct TagDialogContext;

class FileField : public QWidget {
    Q_OBJECT
public:
    FileField(const TagDialogContext &ctx, bool imageField, const char *name, QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);
    void clear();
    // The browse button: the open dialog, then browsed() whether or not a file was chosen.
    void browse();

signals:
    void browsed();

private:
    const TagDialogContext &m_ctx;
    bool m_imageField;
    QLineEdit *m_edit;
    QToolButton *m_button;
};

} // namespace qm::authoring
