// The date-and-time window (TDateForm), modal: the formats of "date.ini" applied to the current
// moment, a double click or "Вставить" inserting the full text and closing, copying to the
// clipboard, adding, changing and deleting formats; the list is written back when the window closes
// (by any of its ways).
#pragma once

#include "app/appfolders.h"
#include "authoring/widgets/tagdialog.h"
#include "snippets/dateformats.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::snippets {

class DateForm : public QDialog {
    Q_OBJECT
public:
    // now gives the moment the formats are applied to; locale names the month and day names.
    DateForm(const app::AppFolders &folders, const prefs::LanguageTable *lang, authoring::BufferAccess withBuffer,
             std::function<QDateTime()> now, std::function<QLocale()> locale, QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);
    const QStringList &patterns() const { return m_list.patterns; }
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild(int select);
    int selected() const;
    QString fullText(int index) const;
    std::optional<QString> askPattern(int title, int prompt, const QString &preset);
    void add();
    void change();
    void remove();
    void insert();
    void copy();

    app::AppFolders m_folders;
    const prefs::LanguageTable *m_lang;
    authoring::BufferAccess m_withBuffer;
    std::function<QDateTime()> m_now;
    std::function<QLocale()> m_locale;
    DateFormatList m_list;
    QDateTime m_moment; // the moment the list shows
    bool m_loaded = false; // the list was read from the file: closing writes it back
    QListWidget *m_view = nullptr;    // ListBox1
};

} // namespace qm::snippets
