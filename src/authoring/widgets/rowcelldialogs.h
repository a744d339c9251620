// The table row and cell dialogs: controls to RowFields / CellFields and their builders; both close
// after inserting, with the caret before the closing tag.
#pragma once

#include "authoring/rowcellmarkup.h"
#include "authoring/widgets/tagdialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qm::authoring {

class ColorField;
class FileField;

class RowDialog : public TagDialog {
    Q_OBJECT
public:
    explicit RowDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    RowFields fields() const;

protected:
    void reset() override;
    void onInsert() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ColorField *m_bgColor, *m_borderColor, *m_borderDark, *m_borderLight;
    QComboBox *m_align, *m_valign;
    QLineEdit *m_cells;
};

class CellDialog : public TagDialog {
    Q_OBJECT
public:
    explicit CellDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    CellFields fields() const;

protected:
    void reset() override;
    void onInsert() override;

private:
    QCheckBox *m_header, *m_noWrap;
    QLineEdit *m_width, *m_height, *m_colSpan, *m_rowSpan;
    ColorField *m_bgColor, *m_borderColor, *m_borderDark, *m_borderLight;
    FileField *m_background;
    QComboBox *m_align, *m_valign;
};

} // namespace qm::authoring
