// The table row and cell dialogs: controls to RowFields / CellFields and their builders; both close
// after inserting, with the caret before the closing tag.
#pragma once

#include "authoring/rowcellmarkup.h"
#include "authoring/widgets/tagdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace qm::authoring {

class ColorField;
class FileField;

class RowDialog : public TagDialog {
    Q_OBJECT
public:
    explicit RowDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang) override;
    RowFields fields() const;

protected:
    void reset() override;
    void onInsert() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ColorField *m_bgColor, *m_borderColor, *m_borderDark, *m_borderLight;
    QComboBox *m_align, *m_valign;
    QLineEdit *m_cells;
    QLabel *m_fillLabel, *m_fillColorLabel, *m_darkLabel, *m_cellsLabel, *m_lightLabel, *m_borderColorLabel,
        *m_alignLabel, *m_valignLabel;
    QGroupBox *m_alignGroup, *m_bordersGroup, *m_cellsGroup;
};

class CellDialog : public TagDialog {
    Q_OBJECT
public:
    explicit CellDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang) override;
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
    QLabel *m_pictureLabel, *m_colSpanLabel, *m_rowSpanLabel, *m_heightLabel, *m_fillLabel, *m_widthLabel,
        *m_fillColorLabel, *m_darkLabel, *m_lightLabel, *m_borderColorLabel, *m_alignLabel, *m_valignLabel;
    QGroupBox *m_attributes, *m_alignGroup, *m_bordersGroup;
};

} // namespace qm::authoring
