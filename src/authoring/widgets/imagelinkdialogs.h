// The image and link dialogs. The image dialog reads the picture's size from the file after each
// browse; the link dialog starts with the editor's selection as its text.
#pragma once

#include "authoring/linkmarkup.h"
#include "authoring/widgets/tagdialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace qm::authoring {

class FileField;

class ImageDialog : public TagDialog {
    Q_OBJECT
public:
    explicit ImageDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang) override;
    ImageFields fields() const;
    FileField *pictureField() const { return m_src; }

protected:
    void reset() override;
    void onInsert() override;

private:
    void readSize();

    FileField *m_src;
    QLineEdit *m_height, *m_width, *m_vspace, *m_hspace, *m_name, *m_border, *m_alt;
    QComboBox *m_align;
    QGroupBox *m_sizes;
    QLabel *m_pathLabel, *m_heightLabel, *m_widthLabel, *m_vspaceLabel, *m_hspaceLabel, *m_alignLabel, *m_nameLabel,
        *m_borderLabel, *m_altLabel;
};

class LinkDialog : public TagDialog {
    Q_OBJECT
public:
    explicit LinkDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang) override;
    LinkFields fields() const;
    FileField *addressField() const { return m_address; }

protected:
    void reset() override;
    void onInsert() override;

private:
    void afterBrowse();

    QLineEdit *m_text, *m_name;
    QComboBox *m_protocol, *m_target;
    FileField *m_address;
    QLabel *m_textLabel, *m_addressLabel, *m_nameLabel;
};

} // namespace qm::authoring
