// The editor's colouring: a QScintilla custom lexer that styles text through the colouring core's
// line lexers, keeping one end state per line so that an edit re-lexes from the changed line until a
// line ends in its old state. It maps (region, class) of the current scheme to Scintilla style numbers
// (below 128, never 32–39) and gives those styles the colours of the colour files.
//
// It is also the token model of the document it colours (LexedLines), for the bracket matcher and
// whatever else asks what token stands at a position.
#pragma once

#include "documents/colouring/colourfile.h"
#include "documents/colouring/lexing.h"

#include <Qsci/qscilexercustom.h>
#include <QFont>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

namespace qm::ui {

class SchemeLexer : public QsciLexerCustom, public documents::colouring::LexedLines {
    Q_OBJECT
public:
    using SchemeId = documents::colouring::SchemeId;
    using Region = documents::colouring::Region;
    using TokenClass = documents::colouring::TokenClass;

    explicit SchemeLexer(QObject *parent = nullptr);

    // A scheme by its file-type name ("web", "css" …); an empty or unknown name colours nothing.
    void setScheme(const QString &name);
    void setScheme(SchemeId scheme);
    QString schemeName() const;

    // The colours of every scheme, as read from the colour files; applied at once.
    void setColourSchemes(const documents::colouring::ColourSchemes &colours);
    const documents::colouring::ColourSchemes &colourSchemes() const { return m_colours; }
    // The font of all styles; bold, italic, underline and strike-through come from the colours.
    void setBaseFont(const QFont &font);

    // The style number of a token of the current scheme (a class the region does not use gets the
    // region's Default style).
    int styleOf(Region region, TokenClass cls) const;
    // The region and class a style number stands for, or nullopt for a number the scheme does not use.
    std::optional<std::pair<Region, TokenClass>> classOfStyle(int style) const;

    // Forgets every line state and restyles what is shown: for when the editor was given another document
    // (the lexer follows edits, not document switches).
    void restyleAll();

    // Lines lexed so far (for tests of incremental colouring).
    long long linesLexed() const { return m_linesLexed; }
    void resetLinesLexed() { m_linesLexed = 0; }

    // QsciLexer
    const char *language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;
    void setEditor(QsciScintilla *editor) override;

    // LexedLines: valid while attached to an editor.
    SchemeId scheme() const override { return m_scheme; }
    int lineCount() const override;
    int lineAt(std::size_t pos) const override;
    std::size_t lineStart(int line) const override;
    QByteArrayView lineText(int line) const override;
    documents::colouring::LineState lineStartState(int line) const override;

private:
    void onModified(int position, int modificationType, const char *text, int length, int linesAdded, int line,
                    int foldNow, int foldPrev, int token, int annotationLinesAdded);
    void buildStyleTable();
    void applyStyles();
    // One step of styling the lines after the last known one, while the program is idle.
    void styleAhead();
    documents::colouring::TextStyle lookOf(int style) const;
    // Lexes and styles lines first … last as the line-state walk decides. Const because the token queries
    // (const) must bring the styles up to date before they answer; the states are the styles' cache.
    void styleLines(int first, int last) const;
    bool statesMatchEditor() const;
    // The editor announces an edit only before it happens (see EditorView); its line count is known
    // once it is done, so the line states learn of it at the next announcement or question.
    void applyPendingEdit() const;

    SchemeId m_scheme = SchemeId::None;
    documents::colouring::ColourSchemes m_colours;
    documents::colouring::Palette m_palette{};
    std::vector<std::pair<Region, TokenClass>> m_styleClass; // by style number
    std::vector<bool> m_styleUsed;
    QFont m_font;
    mutable documents::colouring::LineStateTable m_states;
    mutable std::vector<char> m_buffer;
    mutable long long m_linesLexed = 0;
    struct PendingEdit {
        int line = -1;             // the edit's first line; −1: none pending
        int lastLineBefore = 0;    // the line holding the first byte after the edit, before it
        std::size_t endAfter = 0;  // the position of that byte once the edit is done
    };
    mutable PendingEdit m_pending;
    QMetaObject::Connection m_modified;
    QTimer m_idle; // the next step of styling ahead
};

} // namespace qm::ui
