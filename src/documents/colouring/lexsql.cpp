// SQL in the Sybase / Transact-SQL dialect: -- and /* */ comments, 'strings' and "strings" over lines,
// [bracketed names], @variables and @@globals, keywords, types and functions without regard to case.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// The mode is the whole line state; it fits in two bits and run returns it directly.
enum Mode : LineState { Code, Comment, StrSq, StrDq };

constexpr ByteSet kOperators = ByteSet("+-*/%=<>!&|^~(),;.:");

const WordList &keywords()
{
    static const WordList w(
        "add all alter and any as asc authorization backup begin between break browse bulk by cascade case check "
        "checkpoint close clustered coalesce commit compute constraint continue create cross current current_date "
        "current_time current_timestamp current_user cursor database dbcc deallocate declare default delete deny desc "
        "disk distinct distributed drop dump else end errlvl escape except exec execute exists exit fetch file "
        "fillfactor for foreign freetext from full function go goto grant group having holdlock identity identity_insert "
        "if in index inner insert intersect into is join key kill left like lineno load merge national nocheck "
        "nonclustered not null nullif of off offsets on open option or order outer over percent plan primary print "
        "proc procedure public raiserror read readtext reconfigure references replication restore restrict return "
        "revoke right rollback rowcount rule save schema select session_user set setuser shutdown some statistics "
        "system_user table textsize then to top tran transaction trigger truncate union unique update use user "
        "values view waitfor when where while with writetext output returns nocount",
        WordList::IgnoreCase);
    return w;
}
const WordList &types()
{
    static const WordList w("bigint binary bit char date datetime decimal float image int integer money nchar "
                            "ntext numeric nvarchar real smalldatetime smallint smallmoney sysname text time "
                            "timestamp tinyint unichar univarchar unitext uniqueidentifier varbinary varchar",
                            WordList::IgnoreCase);
    return w;
}
const WordList &functions()
{
    static const WordList w(
        "abs avg ceiling char_length charindex convert count dateadd datediff datename datepart day db_name floor "
        "getdate isnull left len lower ltrim max min month object_id object_name patindex power replicate reverse "
        "round rtrim space str stuff substring sum upper user_name year cast round rand sqrt",
        WordList::IgnoreCase);
    return w;
}

class SqlLexer {
public:
    // Only the low two bits of st are read.
    SqlLexer(Scanner &sc, LineState st)
        : sc(sc)
        , mode(st & 3)
    {
    }

    LineState run()
    {
        sc.fillDefault();
        // A comment or string continued from the previous line is resumed first; false means it
        // covers this whole line, so the same mode is returned.
        if (mode == Comment && !comment())
            return mode;
        if ((mode == StrSq || mode == StrDq) && !string(mode == StrSq ? '\'' : '"', false))
            return mode;
        while (sc.more())
            step();
        return mode;
    }

private:
    bool comment()
    {
        const std::size_t end = sc.find("*/", sc.pos);
        if (end >= sc.size()) {
            sc.paintRest(TC::Comment);
            mode = Comment;
            return false;
        }
        sc.paintTo(end + 2, TC::Comment);
        mode = Code;
        return true;
    }

    // A string whose quote is doubled inside it ('it''s').
    bool string(char q, bool atQuote)
    {
        // atQuote skips the opening quote; a string continued from an earlier line starts at
        // sc.pos.
        std::size_t i = sc.pos + (atQuote ? 1 : 0);
        while (true) {
            i = sc.find(q, i);
            if (i >= sc.size()) {
                sc.paintRest(TC::String);
                mode = q == '\'' ? StrSq : StrDq;
                return false;
            }
            // A doubled quote is part of the text: in 'it''s' the search skips both quotes and
            // goes on to the final one.
            if (sc.at(i + 1) == static_cast<unsigned char>(q) && i + 1 < sc.size()) {
                i += 2;
                continue;
            }
            sc.paintTo(i + 1, TC::String);
            mode = Code;
            return true;
        }
    }

    void step()
    {
        const unsigned char c = sc.ch();
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
            return;
        }
        if (c == '-' && sc.next() == '-') {
            sc.paintRest(TC::Comment);
            return;
        }
        if (c == '/' && sc.next() == '*') {
            sc.paintTo(sc.pos + 2, TC::Comment);
            comment();
            return;
        }
        if (c == '\'' || c == '"') {
            string(char(c), true);
            return;
        }
        if (c == '[') {
            // A bracketed name runs to the first "]" or, without one, to the line end; it never
            // continues to the next line.
            const std::size_t close = sc.find(']', sc.pos);
            sc.paintTo(close < sc.size() ? close + 1 : close, TC::Identifier);
            return;
        }
        if (c == '@' && (chars::isWordStart(sc.next()) || sc.next() == '@')) {
            // "@@" names and "@" names are both painted as variables, their at-signs included.
            sc.paintTo(sc.skipWord(sc.pos + (sc.next() == '@' ? 2 : 1)), TC::Variable);
            return;
        }
        if (chars::isDigit(c) || (c == '.' && chars::isDigit(sc.next()))) {
            // "0x" literals take hex digits; other numbers go to scanPlainNumber.
            if (c == '0' && (sc.next() == 'x' || sc.next() == 'X'))
                sc.paintTo(sc.skipWhile(chars::kHexDigit, sc.pos + 2), TC::Number);
            else
                sc.paintTo(scanPlainNumber(sc, sc.pos), TC::Number);
            return;
        }
        // Words may start with "#" and contain "#" and "$", so "#tmp" is one word.
        if (chars::isWordStart(c) || c == '#') {
            const std::size_t end = sc.skipWhile(chars::kWord.with("#$"), sc.pos + 1);
            const std::string_view w = sc.slice(sc.pos, end);
            // Case-insensitive; keywords win over types and functions, so "LEFT", which is also in
            // the function list, is painted as a keyword.
            sc.paintTo(end, keywords().contains(w)    ? TC::Keyword
                            : types().contains(w)     ? TC::Type
                            : functions().contains(w) ? TC::Keyword2
                                                      : TC::Identifier);
            return;
        }
        if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        sc.forward();
    }

    Scanner &sc;
    LineState mode;
};
} // namespace

LineState lexSql(Scanner &sc, LineState st)
{
    return SqlLexer(sc, st).run();
}

} // namespace qm::documents::colouring::lexers
