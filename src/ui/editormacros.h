// An editor as a macro recorder sees it (macros::MacroTarget over an EditorView): the component's
// macro notifications and the editor's own reported commands turned into events under our fixed
// command numbers, and events carried out again. Positions in events are columns and lines counted
// in characters from 1, so a macro plays the same in any document.
#pragma once

#include "macros/editorcommand.h"
#include "macros/recorder.h"

#include <QObject>
#include <vector>

namespace qm::ui {

class EditorView;

class EditorMacros : public QObject, public macros::MacroTarget {
    Q_OBJECT
public:
    // The editor's target, made on first use; it lives as long as the editor.
    static EditorMacros *of(EditorView *editor);
    EditorView *editor() const { return m_editor; }

    void startRecording(EventSink sink) override;
    void stopRecording() override;
    void beginPlayback() override;
    void play(const macros::MacroEvent &event) override;
    void endPlayback() override;

    // Whether a plain command can be carried out here (every one of the table must).
    static bool canPlay(macros::EditorCommand command);

private:
    explicit EditorMacros(EditorView *editor);
    void onComponentCommand(unsigned int message, unsigned long wParam, void *lParam);
    void lineBreakPiece(const QString &text);
    void typeCharacter(const QString &text);

    EditorView *m_editor;
    EventSink m_sink;
};

// An event for a command at a position of the editor (a byte offset), and the offset of an event's
// column and line, kept inside the document (past a line's end is its end, past the last line the last).
macros::MacroEvent positionEvent(EditorView &editor, std::uint16_t command, long position);
long positionOf(EditorView &editor, std::int32_t column, std::int32_t line);

// Reports events for what the caller is about to do in the editor, holding back the component's own
// notifications until the step ends (see EditorView::beginMacroStep).
class MacroStep {
public:
    MacroStep(EditorView &editor, const std::vector<macros::MacroEvent> &events);
    ~MacroStep();
    MacroStep(const MacroStep &) = delete;
    MacroStep &operator=(const MacroStep &) = delete;

private:
    EditorView &m_editor;
};

} // namespace qm::ui
