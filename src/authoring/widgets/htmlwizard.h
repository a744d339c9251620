// The HTML head wizard (THTMLWizard): three pages of title, meta and HTTP-equivalent entries; "Далее
// >>" collects each page's text and the last one puts the whole "head" element in place of the
// selection, as built, without the upper-case setting. The tabs show the pages but cannot change the
// step. The texts and steps come from authoring/headwizard.h.
#pragma once

#include "authoring/headwizard.h"
#include "authoring/widgets/tagdialog.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace qm::authoring {

class HtmlWizard : public TagDialog {
    Q_OBJECT
public:
    HtmlWizard(const TagDialogContext &ctx, QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang) override;
    // The entries as they stand.
    HeadFields fields() const;

protected:
    void reset() override;

private:
    void next();
    void back();
    void showStep();
    void chooseWholePage(bool all);
    void applyNextCaption();

    HeadWizard m_wizard;
    const prefs::LanguageTable *m_lang = nullptr;
    QTabWidget *m_pages = nullptr;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_author = nullptr;
    QLineEdit *m_copyright = nullptr;
    QLineEdit *m_generator = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QPlainTextEdit *m_keywords = nullptr;
    QLineEdit *m_homePage = nullptr;
    QRadioButton *m_static = nullptr;
    QRadioButton *m_dynamic = nullptr;
    QRadioButton *m_linksYes = nullptr;
    QRadioButton *m_linksNo = nullptr;
    QRadioButton *m_documentYes = nullptr;
    QRadioButton *m_documentNo = nullptr;
    QRadioButton *m_indexAll = nullptr;
    QRadioButton *m_indexNothing = nullptr;
    QLineEdit *m_resourceType = nullptr;
    QRadioButton *m_cache[4] = {};
    QLineEdit *m_interval = nullptr;
    QLineEdit *m_url = nullptr;
    QLineEdit *m_charset = nullptr;
    QLineEdit *m_mime = nullptr;
    QLineEdit *m_language = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_back = nullptr;
};

} // namespace qm::authoring
