#include "ui/schemelexer.h"

#include "ui/colors.h"

#include <QApplication>
#include <QPalette>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace qm::ui {

using namespace documents::colouring;

namespace {
constexpr int kMaxStyles = 128;
constexpr int kFirstReserved = 32; // 32–39 are Scintilla's own styles
constexpr int kAfterReserved = 40;
// The most text whose styles are written at once (more only for a longer line).
constexpr std::size_t kStyleRunBytes = std::size_t(1) << 20;
// The text styled per step while the program is otherwise idle, and the pause after an edit before
// that styling goes on.
constexpr std::size_t kIdleStepBytes = std::size_t(2) << 20;
constexpr int kIdleAfterEditMs = 500;

// A colour of the colour files as painted: system colours take the palette's matching role; "none" and
// "default" stand for the colour the text would have without its own, given as fallback.
QColor paintColour(std::uint32_t c, const QColor &fallback)
{
    if (c == app::kColorNone || c == app::kColorDefault)
        return fallback;
    return ui::toQColor(c);
}
} // namespace

SchemeLexer::SchemeLexer(QObject *parent)
    : QsciLexerCustom(parent)
    , m_font(QStringLiteral("Monospace"), 10)
{
    m_font.setStyleHint(QFont::TypeWriter);
    buildStyleTable();
    applyStyles();
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &SchemeLexer::styleAhead);
}

const char *SchemeLexer::language() const
{
    return "Quillmere";
}

QString SchemeLexer::schemeName() const
{
    return documents::colouring::schemeName(m_scheme);
}

void SchemeLexer::setScheme(const QString &name)
{
    setScheme(schemeFromName(name).value_or(SchemeId::None));
}

void SchemeLexer::setScheme(SchemeId scheme)
{
    if (scheme == SchemeId::Url)
        scheme = SchemeId::None;
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    buildStyleTable();
    applyStyles();
    restyleAll();
}

void SchemeLexer::setColourSchemes(const ColourSchemes &colours)
{
    m_colours = colours;
    applyStyles();
}

void SchemeLexer::setBaseFont(const QFont &font)
{
    m_font = font;
    applyStyles();
}

void SchemeLexer::buildStyleTable()
{
    m_styleClass.assign(kMaxStyles, {Region::Base, TokenClass::Default});
    m_styleUsed.assign(kMaxStyles, false);
    int next = 0;
    auto add = [&](Region r, TokenClass c) {
        if (next == kFirstReserved)
            next = kAfterReserved;
        if (next >= kMaxStyles)
            return;
        m_palette.byRegion[int(r)][int(c)] = TokenCode(next);
        m_styleClass[std::size_t(next)] = {r, c};
        m_styleUsed[std::size_t(next)] = true;
        ++next;
    };
    for (auto &row : m_palette.byRegion)
        std::fill(std::begin(row), std::end(row), TokenCode(0));
    if (m_scheme == SchemeId::None) {
        add(Region::Base, TokenClass::Default);
        return;
    }
    for (Region r : schemeRegions(m_scheme)) {
        const SchemeId inner = regionScheme(m_scheme, r);
        for (const ClassDefault &d : schemeClasses(inner))
            add(r, d.cls);
        if (m_scheme == SchemeId::Web && r != Region::Base && !schemeUses(inner, TokenClass::Marker))
            add(r, TokenClass::Marker);
        // Classes a region does not list fall back to its Default style.
        const TokenCode regionDefault = m_palette.byRegion[int(r)][int(TokenClass::Default)];
        for (int c = 0; c < kTokenClassCount; ++c)
            if (!schemeUses(inner, TokenClass(c)) && !(m_scheme == SchemeId::Web && c == int(TokenClass::Marker)))
                m_palette.byRegion[int(r)][c] = regionDefault;
    }
}

TextStyle SchemeLexer::lookOf(int style) const
{
    if (style < 0 || style >= kMaxStyles || !m_styleUsed[std::size_t(style)])
        style = 0;
    const auto [r, c] = m_styleClass[std::size_t(style)];
    return m_colours.style(m_scheme == SchemeId::None ? SchemeId::Html : m_scheme, r,
                           m_scheme == SchemeId::None ? TokenClass::Default : c);
}

void SchemeLexer::applyStyles()
{
    setDefaultColor(defaultColor(0));
    setDefaultPaper(defaultPaper(0));
    setDefaultFont(m_font);
    for (int s = 0; s < kMaxStyles; ++s) {
        if (!m_styleUsed[std::size_t(s)])
            continue;
        setColor(defaultColor(s), s);
        setPaper(defaultPaper(s), s);
        setFont(defaultFont(s), s);
    }
}

QString SchemeLexer::description(int style) const
{
    if (style < 0 || style >= kMaxStyles || !m_styleUsed[std::size_t(style)])
        return QString();
    const auto [r, c] = m_styleClass[std::size_t(style)];
    const std::string_view n = tokenClassName(c);
    const QString cls = QString::fromLatin1(n.data(), qsizetype(n.size()));
    if (m_scheme != SchemeId::Web || r == Region::Base)
        return cls;
    return documents::colouring::schemeName(regionScheme(m_scheme, r)) + QLatin1Char(':') + cls;
}

// A class without a colour of its own takes the scheme's Default colour, and Default takes the editor's.
QColor SchemeLexer::defaultColor(int style) const
{
    const QColor base = paintColour(lookOf(0).foreground, QApplication::palette().color(QPalette::Text));
    return paintColour(lookOf(style).foreground, base);
}

QColor SchemeLexer::defaultPaper(int style) const
{
    const QColor base = paintColour(lookOf(0).background, QApplication::palette().color(QPalette::Base));
    return paintColour(lookOf(style).background, base);
}

QFont SchemeLexer::defaultFont(int style) const
{
    const int flags = lookOf(style).flags;
    QFont f = m_font;
    f.setBold(flags & Bold);
    f.setItalic(flags & Italic);
    f.setUnderline(flags & Underline);
    f.setStrikeOut(flags & StrikeOut);
    return f;
}

int SchemeLexer::styleOf(Region region, TokenClass cls) const
{
    return m_palette.byRegion[int(region)][int(cls)];
}

std::optional<std::pair<SchemeLexer::Region, SchemeLexer::TokenClass>> SchemeLexer::classOfStyle(int style) const
{
    if (style < 0 || style >= kMaxStyles || !m_styleUsed[std::size_t(style)])
        return std::nullopt;
    return m_styleClass[std::size_t(style)];
}

void SchemeLexer::setEditor(QsciScintilla *ed)
{
    QObject::disconnect(m_modified);
    QsciLexerCustom::setEditor(ed);
    if (ed)
        m_modified = connect(ed, &QsciScintillaBase::SCN_MODIFIED, this, &SchemeLexer::onModified);
    m_pending = {};
    m_states.reset(ed ? lineCount() : 0, initialState(m_scheme));
}

void SchemeLexer::restyleAll()
{
    QsciScintilla *ed = editor();
    if (!ed)
        return;
    m_pending = {};
    m_states.reset(lineCount(), initialState(m_scheme));
    // Everything is unstyled now; the next paint asks for what it shows, the rest follows when idle.
    ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0ul, 0l);
    ed->viewport()->update();
    m_idle.start(0);
}

void SchemeLexer::styleAhead()
{
    // A line's colours depend on every line before it: a jump far ahead (Ctrl+End) would lex all of
    // them at once. Styling ahead of the view in steps while nothing else happens spares that wait.
    QsciScintilla *ed = editor();
    if (!ed || m_scheme == SchemeId::None)
        return;
    applyPendingEdit();
    if (!statesMatchEditor())
        m_states.reset(lineCount(), initialState(m_scheme));
    const int count = lineCount();
    const int first = m_states.firstUnknownLine();
    if (first >= count)
        return;
    const long styledTo = ed->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    styleLines(first, lineAt(lineStart(first) + kIdleStepBytes));
    // The editor keeps its own mark of how far the text is styled; where it was further on, it stays.
    if (styledTo > ed->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED))
        ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(styledTo), 0l);
    if (m_states.firstUnknownLine() < count)
        m_idle.start(0);
}

void SchemeLexer::onModified(int position, int modificationType, const char *, int length, int, int, int, int, int,
                             int)
{
    if (!(modificationType & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE)))
        return;
    applyPendingEdit(); // the edit announced before this one is done now
    QsciScintilla *ed = editor();
    int line = lineAt(std::size_t(position));
    // A "\r" just before the edit may pair with a "\n" the edit brings or takes away.
    if (line > 0 && std::size_t(position) == lineStart(line) &&
        ed->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, static_cast<unsigned long>(position - 1)) == '\r')
        --line;
    // The lines the edit touches run from `line` to the line holding the first byte after it: before
    // the edit the byte at `position` (insertion) or after the deleted text, once it is done the byte
    // after the inserted text or at `position` (deletion).
    if (m_scheme != SchemeId::None)
        m_idle.start(kIdleAfterEditMs); // styling ahead waits for a pause in typing
    const bool insertion = modificationType & QsciScintillaBase::SC_MOD_BEFOREINSERT;
    const std::size_t end = std::size_t(position) + std::size_t(std::max(length, 0));
    m_pending = {line, lineAt(insertion ? std::size_t(position) : end), insertion ? end : std::size_t(position)};
}

void SchemeLexer::applyPendingEdit() const
{
    if (m_pending.line < 0)
        return;
    m_states.noteEdit(m_pending.line, m_pending.lastLineBefore - m_pending.line,
                      lineAt(m_pending.endAfter) - m_pending.line);
    m_pending = {};
    if (!statesMatchEditor())
        m_states.reset(lineCount(), initialState(m_scheme));
}

bool SchemeLexer::statesMatchEditor() const
{
    return m_states.lineCount() == lineCount();
}

void SchemeLexer::styleText(int start, int end)
{
    if (!editor())
        return;
    applyPendingEdit();
    if (!statesMatchEditor())
        m_states.reset(lineCount(), initialState(m_scheme));
    const int first = lineAt(std::size_t(start));
    const int last = lineAt(std::size_t(end > start ? end - 1 : start));
    styleLines(first, std::max(first, last));
}

void SchemeLexer::styleLines(int first, int last) const
{
    QsciScintilla *ed = editor();
    const int count = lineCount();
    if (count == 0 || first >= count)
        return;
    last = std::min(last, count - 1);
    // The walk needs the state before its first line.
    while (first > 0 && !m_states.known(first - 1))
        --first;
    const std::size_t rangeStart = lineStart(first);
    const std::size_t rangeEnd = last + 1 < count
                                     ? lineStart(last + 1)
                                     : std::size_t(ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    const std::size_t length = rangeEnd - rangeStart;
    const char *text = reinterpret_cast<const char *>(ed->SendScintilla(
        QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(rangeStart), long(length)));
    if (!text && length > 0)
        return;

    // Styles are written in runs of consecutive lexed lines, a run at most a buffer long (a few lines
    // more than kStyleRunBytes): a long walk neither fills nor keeps a buffer the size of the text.
    std::size_t runStart = 0, runEnd = 0; // offsets within the range; the buffer holds the run
    bool inRun = false;
    auto flush = [&] {
        if (inRun && runEnd > runStart) {
            ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(rangeStart + runStart), 0l);
            ed->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<uintptr_t>(runEnd - runStart),
                              m_buffer.data());
        }
        inRun = false;
    };

    int splitterLine = first;
    LineSplitter splitter(text, length);
    std::size_t splitterBase = 0; // offset of the splitter's text within the range
    auto lexOne = [&](int line, LineState startState) {
        if (line != splitterLine) {
            splitterBase = lineStart(line) - rangeStart;
            splitter = LineSplitter(text + splitterBase, length - splitterBase);
            splitterLine = line;
        }
        LineSpan span;
        splitter.next(&span);
        ++splitterLine;
        const std::size_t from = splitterBase + span.start;
        const std::size_t contentEnd = splitterBase + span.contentEnd;
        const std::size_t to = splitterBase + span.end;
        if (inRun && to - runStart > kStyleRunBytes)
            flush();
        if (!inRun) {
            runStart = from;
            inRun = true;
            if (m_buffer.size() < std::max(to - from, kStyleRunBytes))
                m_buffer.resize(std::max(to - from, kStyleRunBytes));
        }
        if (m_buffer.size() < to - runStart)
            m_buffer.resize(to - runStart);
        TokenCode *run = reinterpret_cast<TokenCode *>(m_buffer.data());
        const LineState endState =
            lexLine(m_scheme, text + from, contentEnd - from, startState, run + (from - runStart), m_palette);
        std::fill(run + (contentEnd - runStart), run + (to - runStart),
                  m_palette.byRegion[int(stateRegion(m_scheme, endState))][0]);
        runEnd = to;
        return endState;
    };
    m_linesLexed += m_states.walk(first, last, lexOne, [&](int) { flush(); });
    flush();
    // Every line up to the range end is styled now, lexed or found up to date.
    ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(rangeEnd), 0l);
}

int SchemeLexer::lineCount() const
{
    return editor() ? int(editor()->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)) : 0;
}

int SchemeLexer::lineAt(std::size_t pos) const
{
    return editor() ? int(editor()->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                  static_cast<unsigned long>(pos)))
                    : 0;
}

std::size_t SchemeLexer::lineStart(int line) const
{
    return editor() ? std::size_t(editor()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                          static_cast<unsigned long>(line)))
                    : 0;
}

QByteArrayView SchemeLexer::lineText(int line) const
{
    QsciScintilla *ed = editor();
    if (!ed)
        return {};
    const std::size_t start = lineStart(line);
    const std::size_t end =
        std::size_t(ed->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)));
    if (end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(ed->SendScintilla(
        QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), long(end - start)));
    return QByteArrayView(p, qsizetype(end - start));
}

LineState SchemeLexer::lineStartState(int line) const
{
    if (!editor() || line <= 0)
        return m_states.initial();
    applyPendingEdit();
    if (!statesMatchEditor())
        m_states.reset(lineCount(), initialState(m_scheme));
    const int first = m_states.firstUnknownLine();
    if (first <= line - 1)
        styleLines(first, line - 1);
    return m_states.startState(line);
}

} // namespace qm::ui
