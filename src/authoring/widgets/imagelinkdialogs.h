// The image and link dialogs. The image dialog reads the picture's size from the file after each
// browse; the link dialog starts with the editor's selection as its text.
#pragma once

#include "authoring/linkmarkup.h"
#include "authoring/widgets/tagdialog.h"

class QComboBox;
class QLineEdit;

namespace qm::authoring {

class FileField;

class ImageDialog : public TagDialog {
    Q_OBJECT
public:
    explicit ImageDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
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
};

class LinkDialog : public TagDialog {
    Q_OBJECT
public:
    explicit LinkDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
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
};

} // namespace qm::authoring
