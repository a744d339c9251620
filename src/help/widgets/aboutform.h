// The About window (TAboutForm), modal and slightly transparent: the product, its version, the maker,
// the web site and the e-mail address, both of which open with the desktop's handlers when clicked.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::help {

class LinkLabel;

inline constexpr char kMakerSite[] = "https://quillmere.org";
inline constexpr char kMakerEmail[] = "team@quillmere.org";

class AboutForm : public QDialog {
    Q_OBJECT
public:
    // openUrl opens an address with the desktop's handler (false when nothing could).
    AboutForm(std::function<bool(const QUrl &)> openUrl, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang);

private:
    std::function<bool(const QUrl &)> m_openUrl;
    LinkLabel *m_site = nullptr;    // LSiteName
    LinkLabel *m_email = nullptr;   // LEMail
};

} // namespace qm::help
