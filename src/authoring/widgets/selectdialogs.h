// The drop-down list dialog (items added one by one) and the URL encoder (encodes and decodes the
// document's own bytes and puts the result straight into the document, staying open).
#pragma once

#include "authoring/selectmarkup.h"
#include "authoring/widgets/tagdialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace qm::authoring {

class SelectDialog : public TagDialog {
    Q_OBJECT
public:
    explicit SelectDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    SelectFields fields() const;
    // Appends the item field's text to the list when it is not empty, and empties the field.
    void addItem();

protected:
    void reset() override;
    void onInsert() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_name, *m_size, *m_item;
    QCheckBox *m_multiple;
    QListWidget *m_items;
};

class UrlEncoderDialog : public TagDialog {
    Q_OBJECT
public:
    explicit UrlEncoderDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    QPlainTextEdit *input() const { return m_input; }
    QPlainTextEdit *result() const { return m_result; }
    void encode();
    void decode();

protected:
    void reset() override;
    void onInsert() override;

private:
    int codePage() const;

    QPlainTextEdit *m_input, *m_result;
};

} // namespace qm::authoring
