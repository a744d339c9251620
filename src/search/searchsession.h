// Find and replace as the program keeps them for its whole run: the state of the search window's
// controls (SearchFields), the search mode, the last search text, the selected-text region and the
// option set the replace confirmation works with; the search step, the confirmation's buttons and the
// rules that fill the search window, all over a SearchBuffer. Core only: the windows copy their
// controls in and out and show what the outcome says.
#pragma once

#include "search/matcher.h"
#include "search/searchbuffer.h"

#include <QString>
#include <optional>

namespace qm::search {

// The search window's mode: None until it is first opened, then find or replace.
enum class Mode { None, Find, Replace };

// The search window's controls.
struct SearchFields {
    QString text;              // Edit1: the search text
    QString replacement;       // Edit2
    bool matchCase = false;    // CheckBox1
    bool wholeWord = false;    // CheckBox4
    bool regex = false;        // CheckBox5: the Perl-compatible engine
    bool backward = false;     // RadioButton2 (RadioButton1: forward)
    bool entireScope = false;  // RadioButton6 (RadioButton5: from the cursor)
    bool selectedText = false; // RadioButton4 (RadioButton3: global)

    Query query() const { return {text, regex ? Engine::Regex : Engine::Plain, matchCase, wholeWord}; }
};

// The option set of one search.
struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool backward = false;
    bool fromEdge = false;   // start at the text's first character (its end when backward), not at the selection
    bool replaceAll = false; // replace every match from the starting point on instead of selecting the next
};

struct Outcome {
    enum class Kind {
        Found,          // the match is selected
        Replaced,       // count matches were replaced
        NotFound,
        InvalidPattern, // the regular expression does not compile: errorText at errorOffset
        TooComplex,     // the regular-expression engine's step or time limit stopped it; nothing changed
    };
    Kind kind = Kind::NotFound;
    qsizetype count = 0;
    QString errorText;
    qsizetype errorOffset = -1;
};

// One search over the buffer. Without replaceAll it looks for the next match from the starting point
// (the selection's end forwards, its start backwards, or the text's edge) and selects it, the caret at
// the match's end forwards and at its start backwards. With replaceAll it finds every match from the
// starting point on in one pass, hands the buffer all the replacements as one set of changes and
// leaves the selection where it was (carried along with the text). An empty search text finds
// nothing; a wrong pattern or a stopped search changes nothing.
Outcome runSearch(SearchBuffer &buffer, const Query &query, const QString &replacement, const SearchOptions &options,
                  const Limits &limits = {});

// What the search window's filling rules look at when it becomes active.
struct ActivationInput {
    bool hasSelection = false;
    // The selected text; it may be left empty for a selection too long to be taken (more than 15
    // characters), so that a large selection need not be read.
    QString selectedText;
    bool selectionOverLines = false; // the selection holds a line break
    QString wordAtCaret;
    QString clipboard; // the clipboard's plain text
};

// What the window shows after the rules ran (the fields themselves are filled in place).
struct ActivationResult {
    bool actionEnabled = false;       // the action button: a search text is there
    bool selectedTextEnabled = false; // RadioButton4
    bool globalEnabled = false;       // RadioButton3
};

class SearchSession {
public:
    static constexpr qsizetype kLongestTakenSelection = 15; // characters
    static constexpr qsizetype kLongestTakenWord = 15;
    static constexpr qsizetype kLongestTakenClipboard = 20;

    Mode mode() const { return m_mode; }
    // The window is opened in a mode (Find or the replace command).
    void setMode(Mode mode) { m_mode = mode; }
    const QString &lastText() const { return m_lastText; }
    void setLastText(const QString &text) { m_lastText = text; }
    const SearchOptions &storedOptions() const { return m_stored; }
    void setLimits(const Limits &limits) { m_limits = limits; }

    // The search window became active: an empty search text is filled by the first rule that applies
    // (a selection of at most 15 characters, the word at the caret of at most 15, clipboard text of 1
    // to 20, the last search text); text with a line break is never taken. The scope: "Selected text"
    // can be chosen in find mode while there is a selection, and is chosen for a selection over
    // several lines; replacing always works on the whole text. The region of a selected-text search
    // starts over.
    ActivationResult activate(SearchFields &fields, const ActivationInput &input);

    // The search step of Find next and Find previous: the options from the fields, the selected-text
    // region, then one search. "Entire scope" is used once and switches the fields back to "From
    // cursor". In the selected-text scope the first search covers the whole selection and a match
    // reaching out of the selection the region began with counts as not found. When nothing is found
    // the selection is collapsed; when the pattern is wrong or a limit stopped the search it stays. In
    // replace mode a match stores the option set for the confirmation window (the caller shows it).
    Outcome step(SearchBuffer &buffer, SearchFields &fields, bool backward);
    // The action button: the step in the fields' direction; in find mode the search text then becomes
    // the last search text.
    Outcome actionButton(SearchBuffer &buffer, SearchFields &fields);

    // The replace confirmation's buttons: the search text and engine from the fields, match case,
    // whole word and direction from the stored option set. Replace puts the replacement (with group
    // references filled in for a regular expression) over the selected match, selects what it put
    // there and finds the next match behind it; Skip finds the next match; Replace all replaces every
    // match of the whole text as one change and collapses the selection.
    Outcome replaceAndFindNext(SearchBuffer &buffer, const SearchFields &fields);
    Outcome skip(SearchBuffer &buffer, const SearchFields &fields);
    Outcome replaceAll(SearchBuffer &buffer, const SearchFields &fields);

private:
    Query storedQuery(const SearchFields &fields) const;

    struct Region {
        qsizetype start = 0;
        qsizetype end = 0;
    };

    Mode m_mode = Mode::None;
    QString m_lastText;
    std::optional<Region> m_region;
    SearchOptions m_stored;
    Limits m_limits;
};

} // namespace qm::search
