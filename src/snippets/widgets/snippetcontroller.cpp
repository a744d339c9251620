/*
 * Creates each of the three snippet dialogs on first request, parented to the main window, and
 * shows them modally with exec. The dialogs are held in QPointers, so if one is deleted, the next
 * request builds a new one with the current captions. applyLanguage recaptions only the dialogs
 * that already exist; the rest take their captions when created.
 */
#include "snippets/widgets/snippetcontroller.h"

#include "prefs/languagetable.h"
#include "snippets/widgets/dateform.h"
#include "snippets/widgets/scriptform.h"
#include "snippets/widgets/symbolform.h"

#include <QWidget>

namespace qm::snippets {

SnippetController::SnippetController(QWidget *window, SnippetContext ctx)
    : QObject(window)
    , m_window(window)
    , m_ctx(std::move(ctx))
{
    // Without an injected clock, the date form uses the current local date and time.
    if (!m_ctx.now)
        m_ctx.now = [] { return QDateTime::currentDateTime(); };
}

SymbolForm *SnippetController::symbolForm()
{
    if (!m_symbols) {
        m_symbols = new SymbolForm(m_ctx.folders, m_ctx.lang, m_ctx.withBuffer, m_window);
        m_symbols->applyCaptions(*m_ctx.lang);
    }
    return m_symbols;
}

DateForm *SnippetController::dateForm()
{
    if (!m_date) {
        // The date form calls this on every format, so a language change takes effect without
        // rebuilding the form. An empty locale code falls back to the system locale.
        auto locale = [this] {
            QString name = m_ctx.languageName();
            if (name.isEmpty())
                name = QString::fromUtf8(prefs::kDefaultLanguage);
            const QString code = prefs::languageLocale(m_ctx.folders.language(name));
            return code.isEmpty() ? QLocale::system() : QLocale(code);
        };
        m_date = new DateForm(m_ctx.folders, m_ctx.lang, m_ctx.withBuffer, m_ctx.now, locale, m_window);
        m_date->applyCaptions(*m_ctx.lang);
    }
    return m_date;
}

ScriptForm *SnippetController::scriptForm()
{
    if (!m_scripts) {
        m_scripts = new ScriptForm({m_ctx.folders, m_ctx.lang, m_ctx.languageName, m_ctx.withBuffer, m_ctx.tempFiles,
                                    m_ctx.colours},
                                   m_window);
        m_scripts->applyCaptions(*m_ctx.lang);
    }
    return m_scripts;
}

void SnippetController::showSymbols()
{
    // exec blocks until the dialog is closed.
    symbolForm()->exec();
}

void SnippetController::showDate()
{
    dateForm()->exec();
}

void SnippetController::showScripts()
{
    scriptForm()->exec();
}

void SnippetController::applyLanguage()
{
    if (m_symbols)
        m_symbols->applyCaptions(*m_ctx.lang);
    if (m_date)
        m_date->applyCaptions(*m_ctx.lang);
    if (m_scripts)
        m_scripts->applyCaptions(*m_ctx.lang);
}

} // namespace qm::snippets
