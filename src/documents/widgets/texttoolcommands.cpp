/*
 * Carries out the text commands on the current document: line transforms, sorting, case and layout
 * changes, commenting, insertions, loading and saving lines, and statistics. Each command finds
 * the current editor through DocumentTabs and does nothing when there is none. The work on bytes
 * is done by functions of the documents namespace, which give TextEdit ranges that ui::applyEdits
 * puts into the editor. Settings come from MainIni and messages from the language table; both are
 * given at construction.
 */
#include "documents/widgets/texttoolcommands.h"

#include "app/mainini.h"
#include "documents/filetypes.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/editoredits.h"
#include "ui/editorview.h"
#include "ui/schemelexer.h"
#include "ui/messages.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <random>

namespace qm::documents {

// The window is the QObject parent; docs, ini and lang are kept as plain pointers.
TextToolCommands::TextToolCommands(QWidget *window, DocumentTabs *docs, app::MainIni *ini, prefs::LanguageTable *lang)
    : QObject(window)
    , m_window(window)
    , m_docs(docs)
    , m_ini(ini)
    , m_lang(lang)
{
}

ui::EditorView *TextToolCommands::editor() const
{
    return m_docs->currentEditor();
}

QString TextToolCommands::text(int n) const
{
    return m_lang->text(n);
}

void TextToolCommands::lineCommand(const LineTransform &transform)
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    const ui::ByteSpan sel = ui::mainSelection(*e);
    // The line function gets the whole text, the main selection's byte bounds and the document's
    // line end, and gives back one edit.
    ui::applyEdits(*e, {documents::lineCommand(e->documentBytes(), sel.from, sel.to, e->format().lineEnd, transform)});
}

void TextToolCommands::removeEmptyLines()
{
    lineCommand(documents::removeEmptyLines);
}

void TextToolCommands::trimLines()
{
    lineCommand(documents::trimLines);
}

void TextToolCommands::numberLines()
{
    lineCommand(documents::numberLines);
}

void TextToolCommands::sortLines(SortOrder order)
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    // The generator seeded at start-up seeds the shuffle.
    std::mt19937 random(unsigned(std::rand()));
    const ui::ByteSpan sel = ui::mainSelection(*e);
    ui::applyEdits(*e, {sortEdit(e->documentBytes(), sel.from, sel.to, e->format().lineEnd, {order, QLocale(), &random})});
}

void TextToolCommands::changeSelections(const std::function<QString(const QString &)> &change)
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    QList<TextEdit> edits;
    for (const ui::ByteSpan &s : ui::selectionSpans(*e))
        edits.push_back({s.from, s.to, change(QString::fromUtf8(ui::textOf(*e, s))).toUtf8()});
    if (!edits.isEmpty())
        ui::applyEdits(*e, edits);
}

void TextToolCommands::upperCase()
{
    changeSelections([](const QString &s) { return documents::upperCase(s, QLocale()); });
}

void TextToolCommands::lowerCase()
{
    changeSelections([](const QString &s) { return documents::lowerCase(s, QLocale()); });
}

void TextToolCommands::invertCase()
{
    changeSelections([](const QString &s) { return documents::invertCase(s); });
}

void TextToolCommands::repairLayout(LayoutRepair direction)
{
    changeSelections([direction](const QString &s) { return documents::repairLayout(s, direction); });
}

void TextToolCommands::commentOut()
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    const QString type = m_docs->currentType();
    const ui::ByteSpan sel = ui::mainSelection(*e);
    const QByteArray selected = ui::textOf(*e, sel);
    if (type == QLatin1String("web")) {
        // One undo step: the HTML comment, then, when it landed in a script, style, PHP or URL region,
        // its marks turned into "/*" and "*/".
        e->beginUndoAction();
        const QByteArray html = QByteArray(kWebCommentOpen) + selected + QByteArray(kWebCommentClose);
        if (ui::applyEdits(*e, {TextEdit{sel.from, sel.to, html}}) && e->schemeLexer()) {
            // s1 is the end of the inserted comment: a selection starting at byte 10 that becomes
            // 15 bytes of comment text ends at 25. The second step runs only when the first edit
            // went in and the editor has a scheme lexer.
            const qsizetype s1 = sel.from + html.size();
            ui::applyEdits(*e, webCommentEdits(*e->schemeLexer(), sel.from, s1));
        }
        e->endUndoAction();
        return;
    }
    const std::optional<CommentSyntax> syntax =
        type == QLatin1String(kUnknownType) ? std::nullopt : commentSyntax(type);
    if (!syntax) {
        ui::showInfo(m_window, text(txt::NotForThisType));
        return;
    }
    ui::applyEdits(*e, {TextEdit{sel.from, sel.to, syntax->before.toUtf8() + selected + syntax->after.toUtf8()}});
}

void TextToolCommands::duplicateLine()
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    const long caret = e->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // The line is found from the caret rather than the selection, and the caret keeps its place
    // after the edit.
    ui::applyEdits(*e, {documents::duplicateLine(e->documentBytes(), caret, e->format().lineEnd)},
                   ui::CaretAfterEdits::Unchanged);
}

void TextToolCommands::insert(const QByteArray &utf8)
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    const ui::ByteSpan sel = ui::mainSelection(*e);
    ui::applyEdits(*e, {TextEdit{sel.from, sel.to, utf8}});
}

void TextToolCommands::insertLineNumber()
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    const long line = e->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                       e->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    // Scintilla's line index starts at zero; lineNumberText turns it into text according to the
    // two settings.
    insert(lineNumberText(int(line), m_ini->read(app::keys::LinesFromZero), m_ini->read(app::keys::LeadingZeros)).toUtf8());
}

void TextToolCommands::insertFileName(bool withPath)
{
    const QString path = m_docs->currentPath();
    // A document without a file has no name: the selection is not replaced by nothing.
    if (path.isEmpty())
        return;
    // With withPath the full path goes in with the platform's separators; otherwise only the file
    // name does.
    insert((withPath ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName()).toUtf8());
}

void TextToolCommands::insertRandomNumber(int below)
{
    // below has to be positive; for 100 the number lies between 0 and 99.
    insert(QByteArray::number(std::rand() % below));
}

void TextToolCommands::loadFromFile()
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    ui::FileRequest request;
    request.filters = qtFilters(text(txt::AllFilesFilter));
    const QStringList chosen = m_docs->chooseFiles(request);
    if (chosen.isEmpty())
        return;
    const QString path = chosen.first();
    const int fallback = m_docs->fallbackCodePage();
    // The chosen file is loaded as a document would be, with the tab's fallback code page.
    LoadResult r = loadDocument(path, fallback);
    if (!r.ok()) {
        ui::showError(m_window, prefs::formatMessage(text(txt::FileUnreadable), QDir::toNativeSeparators(path))
                                    + QLatin1Char('\n') + r.errorText);
        return;
    }
    QByteArray utf8 = std::move(r.text.utf8);
    // A file that was not read as UTF-8 is checked again: its text is turned back into bytes of
    // the fallback page, and when codePageFor picks another page, those bytes are decoded in that
    // page instead.
    if (r.text.format.codePage != kUtf8CodePage) {
        const QByteArray bytes = fromUtf8(utf8, fallback);
        if (const int page = m_docs->codePageFor(bytes); page != fallback)
            utf8 = toUtf8(bytes, page);
    }
    // linesToInsert fits the text to the document's line end before it replaces the main
    // selection.
    insert(linesToInsert(std::move(utf8), e->format().lineEnd));
}

void TextToolCommands::saveToFile()
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    ui::FileRequest request;
    request.mode = ui::FileRequest::Mode::Save;
    request.filters = qtFilters(text(txt::AllFilesFilter));
    const QStringList chosen = m_docs->chooseFiles(request);
    if (chosen.isEmpty())
        return;
    const QString path = chosen.first();
    const ui::ByteSpan sel = ui::mainSelection(*e);
    // A non-empty main selection is saved on its own; otherwise the whole text is saved.
    const QByteArray lines =
        linesToSave(sel.to > sel.from ? ui::textOf(*e, sel) : e->documentBytes(), e->format().lineEnd);
    // The lines are written as the document would be: its encoding and its line ends.
    TextFormat format = e->format();
    SaveResult r = saveDocument(path, lines, format);
    // When the code page cannot hold a character, a question names the page, the character and its
    // line. Yes saves again as UTF-8; any other answer stops without a message.
    if (r.error == SaveError::Unmappable) {
        const QString question = prefs::formatMessage(
            text(txt::UnmappableCharacter), {QString::fromLatin1(codePageName(format.codePage)),
                                             QString::fromUcs4(&r.unmappable.character, 1), QString::number(r.unmappable.line)});
        if (ui::askQuestion(m_window, question) != QMessageBox::Yes)
            return;
        format.codePage = kUtf8CodePage;
        r = saveDocument(path, lines, format);
    }
    // Any other failure, including a failed UTF-8 retry, is shown with the path and the error
    // text.
    if (!r.ok())
        ui::showError(m_window, prefs::formatMessage(text(txt::FileNotWritten), QDir::toNativeSeparators(path))
                                    + QStringLiteral("\n\n") + r.errorText);
}

void TextToolCommands::showStatistics()
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    // The counts come from the whole text, not the selection, and are worded in the current
    // language.
    ui::showInfo(m_window, statisticsReport(documentStatistics(e->documentBytes()), *m_lang));
}

} // namespace qm::documents
