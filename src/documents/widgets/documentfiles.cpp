// The file commands of the document tabs: open by path, the open and save dialogs, save all, reload,
// recent files, dropped files and preview copies.
#include "documents/widgets/documenttabs.h"

#include "app/mainini.h"
#include "documents/documentfile.h"
#include "documents/recentfiles.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::documents {

bool DocumentTabs::openByPath(const QString &path)
{
    ui::EditorView *e = currentEditor();
    if (!e)
        return false;
    // The text streams straight into the editor. What the tab held comes back if the open fails or
    // the user declines a file with giant lines (an untouched tab holds nothing to keep).
    const QByteArray previous = e->length() > 0 ? e->documentBytes() : QByteArray();
    const bool wasModified = e->isModified();
    // A document shown read-only (its long lines broken) takes the new text and becomes editable
    // unless the open fails.
    const bool wasReadOnly = e->isReadOnly();
    e->setReadOnly(false);
    // The colouring is chosen before the text arrives: giving a lexer to an editor that already holds
    // a large text would colour all of it at once instead of what is shown.
    const QString previousScheme = m_currentType == QLatin1String(kUnknownType) ? QString() : m_currentType;
    if (m_ctx.colours)
        e->setScheme(chooseTypeByName(fileTypes(), path, *m_ctx.lang).scheme, *m_ctx.colours);
    const documents::TextSink editorSink = e->textSink();
    LongestLine longest;
    bool begun = false;
    const TextSink sink{[&](qint64 expected) {
                            longest = {};
                            begun = true;
                            editorSink.begin(expected);
                        },
                        [&](const char *data, qsizetype size) {
                            longest.feed(data, size);
                            editorSink.append(data, size);
                        }};
    const int fallback = fallbackCodePage();
    LoadResult r = streamDocument(path, fallback, sink);
    if (r.ok() && !begun) {
        editorSink.begin(0); // an empty file: nothing was streamed, the old text must still go
        begun = true;
    }
    if (begun)
        e->finishLoad();
    auto restore = [&] {
        if (m_ctx.colours)
            e->setScheme(previousScheme, *m_ctx.colours);
        if (begun) { // else nothing reached the editor
            e->setDocumentBytes(previous);
            if (wasModified) {
                // The restored text is still unsaved work: an edit that changes nothing marks it so.
                e->beginUndoAction();
                e->insertAt(QStringLiteral(" "), 0, 0);
                e->SendScintilla(QsciScintilla::SCI_DELETERANGE, 0L, 1L);
                e->endUndoAction();
            }
        }
        e->setReadOnly(wasReadOnly);
    };
    if (!r.ok()) {
        restore();
        QString message = text(txt::FileNotFound);
        if (r.error != LoadError::Missing)
            message = QDir::toNativeSeparators(path) + QStringLiteral("\n") + r.errorText;
        else
            message += QStringLiteral("\n") + QDir::toNativeSeparators(path);
        report(message);
        return false;
    }
    if (r.text.format.codePage != kUtf8CodePage) {
        // Read again in the code page the bytes suggest, when the language asks for detection. The
        // fallback page holds every byte, so its text gives the file's bytes back exactly.
        const QByteArray bytes = fromUtf8(e->documentBytes(), fallback);
        const int page = codePageFor(bytes);
        if (page != fallback) {
            e->setDocumentBytes(toUtf8(bytes, page));
            r.text.format.codePage = page;
        }
    }
    if (longest.longest() > kGiantLineBytes) {
        const QString question = prefs::formatMessage(
            text(txt::GiantLine), {QDir::toNativeSeparators(path), QLocale().toString(longest.longest())});
        if (ui::askQuestion(window(), question) != QMessageBox::Yes) {
            restore();
            return false;
        }
    }
    showLongLineBar(e, QString());
    if (longest.longest() > kGiantLineBytes) {
        // The editor needs seconds to lay out such a line, at every caret move and keystroke on it:
        // it shows the text with its long lines broken, read-only, since saving would change the file.
        e->setDocumentBytes(breakLongLines(e->documentBytes(), kLinePieceBytes, lineBreak(r.text.format.lineEnd)));
        e->setReadOnly(true);
        showLongLineBar(e, prefs::formatMessage(text(txt::LongLinesBroken),
                                                {QDir::toNativeSeparators(path), QLocale().toString(longest.longest()),
                                                 QLocale().toString(kLinePieceBytes)}));
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    e->setFormat(r.text.format);
    const int index = currentIndex();
    setTabText(index, QFileInfo(absolute).fileName());
    m_vars.currentDocument().path = absolute;
    setFileTypeByName(absolute); // records the extension the tab switch then reads
    tabSwitch();
    e->setModified(false);
    recordInHistory(*m_ctx.ini, absolute);
    emit statusChanged();
    return true;
}

int DocumentTabs::fallbackCodePage() const
{
    return prefs::languageCodePage(m_ctx.folders.language(m_ctx.ini->read(app::keys::Language)));
}

int DocumentTabs::codePageFor(const QByteArray &bytes) const
{
    const int fallback = fallbackCodePage();
    const int page = m_chooseCodePage ? m_chooseCodePage(bytes, fallback) : 0;
    // Only a single-byte page reads every byte; UTF-8 was tried before the fallback.
    return page > 0 && page != kUtf8CodePage && isSupportedCodePage(page) ? page : fallback;
}

void DocumentTabs::showLongLineBar(ui::EditorView *editor, const QString &message)
{
    QWidget *page = editor->parentWidget();
    auto *layout = page ? qobject_cast<QVBoxLayout *>(page->layout()) : nullptr;
    if (!layout)
        return;
    delete page->findChild<QFrame *>(QStringLiteral("LongLineBar"), Qt::FindDirectChildrenOnly);
    if (message.isEmpty())
        return;
    auto *bar = new QFrame(page);
    bar->setObjectName(QStringLiteral("LongLineBar"));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::ToolTipBase);
    auto *row = new QHBoxLayout(bar);
    auto *label = new QLabel(message, bar);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::ToolTipText);
    row->addWidget(label, 1);
    auto *edit = new QPushButton(text(txt::EditBrokenLines), bar);
    edit->setObjectName(QStringLiteral("EditBrokenLines"));
    row->addWidget(edit);
    connect(edit, &QPushButton::clicked, this, [this, editor] {
        // The text as shown becomes the document; it differs from the file, so it is unsaved work.
        editor->setReadOnly(false);
        editor->beginUndoAction();
        editor->insertAt(QStringLiteral(" "), 0, 0);
        editor->SendScintilla(QsciScintilla::SCI_DELETERANGE, 0L, 1L);
        editor->endUndoAction();
        showLongLineBar(editor, QString());
        emit statusChanged();
    });
    layout->insertWidget(0, bar);
}

void DocumentTabs::openFiles(const QStringList &paths)
{
    setUpdatesEnabled(false);
    for (const QString &p : paths) {
        if (canAddNewTab())
            newTab();
        openByPath(p);
    }
    setUpdatesEnabled(true);
}

void DocumentTabs::openDialog()
{
    ui::FileRequest request;
    request.filters = qtFilters(dialogFilter(fileTypes(), *m_ctx.lang));
    if (!currentPath().isEmpty())
        request.directory = QFileInfo(currentPath()).absolutePath();
    const QStringList files = m_chooseFiles(window(), request);
    if (!files.isEmpty())
        openFiles(files);
}

bool DocumentTabs::writeDocument(ui::EditorView *editor, const QString &path, bool keepName)
{
    TextFormat format = editor->format();
    QByteArray bytes = editor->documentBytes();
    SaveResult r = saveDocument(path, bytes, format);
    if (r.error == SaveError::Unmappable) {
        // Never replace a character silently: offer UTF-8, which holds every character, or cancel.
        const QString ch = QString::fromUcs4(&r.unmappable.character, 1);
        const QString question = prefs::formatMessage(text(txt::UnmappableCharacter),
                                                      {QString::fromLatin1(codePageName(format.codePage)), ch,
                                                       QString::number(r.unmappable.line)});
        if (ui::askQuestion(window(), question) != QMessageBox::Yes)
            return false;
        format.codePage = kUtf8CodePage;
        r = saveDocument(path, bytes, format);
        if (r.ok() && !keepName)
            editor->setFormat(format);
    }
    if (!r.ok()) {
        report(prefs::formatMessage(text(txt::SaveFailed), QDir::toNativeSeparators(path)) + QStringLiteral("\n\n") + r.errorText);
        return false;
    }
    return true;
}

bool DocumentTabs::save()
{
    if (currentPath().isEmpty())
        return saveAs();
    ui::EditorView *e = currentEditor();
    if (!writeDocument(e, currentPath(), false))
        return false;
    e->setModified(false);
    emit statusChanged();
    return true;
}

bool DocumentTabs::saveAs()
{
    const FileTypes types = fileTypes();
    ui::FileRequest request;
    request.mode = ui::FileRequest::Mode::Save;
    request.filters = qtFilters(dialogFilter(types, *m_ctx.lang));
    // The filter of the document's type is preselected (the first entry is all files).
    if (const FileType *t = types.byExtension(m_currentExtension); t && t->number < request.filters.size())
        request.selectedFilter = request.filters[t->number];
    request.fileName = currentPath();
    request.defaultSuffix = QString::fromLatin1(kDefaultSaveExtension);
    const QStringList chosen = m_chooseFiles(window(), request);
    if (chosen.isEmpty())
        return false;
    const QString path = QFileInfo(withDefaultExtension(chosen.first())).absoluteFilePath();
    ui::EditorView *e = currentEditor();
    if (!writeDocument(e, path, false))
        return false;
    setTabText(currentIndex(), QFileInfo(path).fileName());
    m_vars.currentDocument().path = path;
    e->setModified(false);
    setFileTypeByName(path);
    recordInHistory(*m_ctx.ini, path);
    emit statusChanged();
    return true;
}

void DocumentTabs::saveCopy()
{
    ui::FileRequest request;
    request.mode = ui::FileRequest::Mode::Save;
    request.filters = qtFilters(dialogFilter(fileTypes(), *m_ctx.lang));
    request.defaultSuffix = QString::fromLatin1(kDefaultSaveExtension);
    const QStringList chosen = m_chooseFiles(window(), request);
    if (!chosen.isEmpty())
        writeDocument(currentEditor(), withDefaultExtension(chosen.first()), true);
}

bool DocumentTabs::saveAll()
{
    QWidget *active = currentWidget();
    for (int i = count() - 1; i >= 0; --i) {
        ui::EditorView *e = editorAt(i);
        if (!e || !e->isModified())
            continue;
        setCurrentIndex(i);
        if (m_vars.at(i).path.isEmpty()) {
            QApplication::beep();
            QMessageBox box(QMessageBox::Question, text(txt::SaveChangesTitle) + QStringLiteral(" - ") + baseCaption(i),
                            text(txt::SaveChangesPrompt), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                            window());
            const int answer = box.exec();
            if (answer == QMessageBox::Cancel)
                return false;
            if (answer == QMessageBox::No)
                continue;
        }
        if (!save())
            return false;
    }
    setCurrentWidget(active);
    tabSwitch();
    return true;
}

void DocumentTabs::reload()
{
    if (currentPath().isEmpty())
        return;
    QMessageBox box(QMessageBox::Question, text(txt::ReloadTitle), text(txt::ReloadPrompt),
                    QMessageBox::Yes | QMessageBox::No, window());
    if (box.exec() != QMessageBox::Yes)
        return;
    openByPath(currentPath());
}

void DocumentTabs::openHistoryEntry(int slot)
{
    const QStringList history = loadHistory(*m_ctx.ini);
    if (slot < 0 || slot >= history.size())
        return;
    if (canAddNewTab())
        newTab();
    openByPath(history[slot]);
}

void DocumentTabs::dropFiles(const QStringList &paths)
{
    window()->raise();
    window()->activateWindow();
    if (paths.size() == 1) {
        openFiles(paths);
        return;
    }
    QMessageBox box(QMessageBox::Question, text(txt::DropManyFilesTitle), text(txt::DropManyFilesPrompt),
                    QMessageBox::Yes | QMessageBox::No, window());
    if (box.exec() == QMessageBox::Yes)
        openFiles(paths);
}

QString DocumentTabs::writePreviewCopy(int index, const QString &folder)
{
    ui::EditorView *e = editorAt(index);
    if (!e)
        return {};
    const QString extension = index == currentIndex() ? m_currentExtension : m_vars.at(index).extension;
    PreviewCopy copy = previewCopyPath(m_ctx.folders, m_vars.at(index).path, baseCaption(index), extension);
    if (!folder.isEmpty()) // a copy in the server's folder is always deleted at exit
        copy = {folder + previewCopyName(m_vars.at(index).path, baseCaption(index), extension), true};
    if (copy.listAsTemporary)
        m_ctx.tempFiles->add(copy.path);
    else
        QDir().mkpath(m_ctx.folders.temp()); // the working folder may have been removed meanwhile
    SaveOptions options;
    options.replaceUnmappable = true;
    const SaveResult r = saveDocument(copy.path, e->documentBytes(), e->format(), options);
    if (!r.ok()) {
        report(QDir::toNativeSeparators(copy.path) + QStringLiteral("\n") + r.errorText);
        return {};
    }
    return copy.path;
}

} // namespace qm::documents
