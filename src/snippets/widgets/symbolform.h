// The HTML symbol picker (TSymbolForm), modal: a category list sorted by caption, a picture of 6 x 7
// cells drawn from "symbols.ini", an enlarged view and the description of the cell under the mouse;
// a click on a cell puts "&#code;" into the document and the window stays open for more.
#pragma once

#include "app/appfolders.h"
#include "authoring/widgets/tagdialog.h"
#include "snippets/symboltable.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::snippets {

// The picture: every cell's character drawn by the program, the grey grid over it.
class SymbolPicture : public QWidget {
    Q_OBJECT
public:
    explicit SymbolPicture(QWidget *parent = nullptr);
    void setCodes(std::array<int, kSymbolColumns * kSymbolRows> codes);
    int code(SymbolCell cell) const { return cell.valid() ? m_codes[std::size_t(cell.row * kSymbolColumns + cell.column)] : kEmptySymbolCode; }
    QSize sizeHint() const override;

signals:
    void hovered(qm::snippets::SymbolCell cell);
    void clicked(qm::snippets::SymbolCell cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::array<int, kSymbolColumns * kSymbolRows> m_codes{};
};

// The enlarged cell: its character drawn large in a 40 x 40 box.
class SymbolZoom : public QWidget {
    Q_OBJECT
public:
    explicit SymbolZoom(QWidget *parent = nullptr);
    void setCode(int code);
    int code() const { return m_code; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_code = kEmptySymbolCode;
};

class SymbolForm : public QDialog {
    Q_OBJECT
public:
    SymbolForm(const app::AppFolders &folders, const prefs::LanguageTable *lang, authoring::BufferAccess withBuffer,
               QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);
    // The section of the category chosen.
    int section() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void categoryChosen();
    void cellHovered(SymbolCell cell);
    void cellClicked(SymbolCell cell);

    app::AppFolders m_folders;
    const prefs::LanguageTable *m_lang;
    authoring::BufferAccess m_withBuffer;
    SymbolTable m_table;
    QComboBox *m_categories = nullptr; // ComboBox1; each entry's data is its section
    SymbolPicture *m_picture = nullptr;
    SymbolZoom *m_zoom = nullptr;
    QLabel *m_description = nullptr;   // Label1
};

} // namespace qm::snippets
