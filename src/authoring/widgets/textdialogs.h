// The text dialog (formatted text with a live preview, and lists built item by item), the body
// dialog (page colours, picture, margins) and the marquee dialog (with a live preview). The markup
// is authoring/textmarkup.h and authoring/bodymarkup.h; these windows only move values.
#pragma once

#include "authoring/bodymarkup.h"
#include "authoring/textmarkup.h"
#include "authoring/widgets/tagdialog.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace qm::authoring {

class ColorField;
class FileField;
class MarkupPreview;

class TextTagDialog : public TagDialog {
    Q_OBJECT
public:
    explicit TextTagDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang) override;

    TextFields textFields() const;
    ListFields listFields() const;
    MarkupPreview *preview() const { return m_preview; }
    // Takes a font from the font dialog: its face (when listed), its size in points as px, and
    // its underline, bold, italic and strike-through.
    void applyFont(const QFont &font);
    // Appends the item field's text to the list when it is not empty, and empties the field.
    void addItem();

protected:
    void reset() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void display();
    void fillStyles();
    void updateStartEnabled();
    ListKind kind() const;

    const prefs::LanguageTable *m_lang = nullptr;
    QTabWidget *m_pages;
    QWidget *m_textPage, *m_listPage;
    // Text page.
    QLineEdit *m_text, *m_size;
    QComboBox *m_face, *m_unit;
    ColorField *m_colour;
    QCheckBox *m_bold, *m_italic, *m_underline, *m_strike, *m_super, *m_sub;
    QRadioButton *m_align[4];
    QButtonGroup *m_alignGroup;
    MarkupPreview *m_preview;
    bool m_previewOn = false;
    // List page.
    QComboBox *m_kind, *m_style;
    QLineEdit *m_start, *m_item;
    QCheckBox *m_compact;
    QListWidget *m_items;
};

class BodyDialog : public TagDialog {
    Q_OBJECT
public:
    explicit BodyDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    BodyFields fields() const;

protected:
    void reset() override;
    void onInsert() override;

private:
    struct Swatch {
        QPushButton *button;
        QLabel *sample; // none for the background
        Rgb colour;
    };
    void chooseSwatch(Swatch &swatch);
    void paintSwatches();

    Swatch m_swatches[5]; // text, link, alink, vlink, background
    QFrame *m_sample;
    QCheckBox *m_usePicture, *m_scrollBars;
    FileField *m_picture;
    QLineEdit *m_margins[6]; // left, top, right, bottom, height, width
};

class MarqueeDialog : public TagDialog {
    Q_OBJECT
public:
    explicit MarqueeDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang) override;
    MarqueeFields fields() const;
    MarkupPreview *preview() const { return m_preview; }

protected:
    void reset() override;
    void onInsert() override;

private:
    void refreshPreview();

    const prefs::LanguageTable *m_lang = nullptr;
    MarkupPreview *m_preview;
    QLineEdit *m_text;
    QRadioButton *m_behaviour[3];
    QRadioButton *m_direction[4];
    QComboBox *m_loop, *m_heightUnit, *m_widthUnit;
    ColorField *m_colour;
    QLineEdit *m_scrollAmount, *m_scrollDelay, *m_height, *m_width, *m_vspace, *m_hspace;
    bool m_previewOn = false;
};

} // namespace qm::authoring
