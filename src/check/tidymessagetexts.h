// The message texts of the HTML check in the user's language: the language folder's "tidy.txt", one
// printf-style format a line, each line tied to HTML Tidy messages by their stable keys
// (tidyGetMessageKey). A few lines are words that Tidy puts inside the arguments of other messages.
// A line that is missing, or whose conversions do not fit its message's arguments, is not used:
// that message keeps Tidy's own English text. Lines 0-92 are the file's first set; the lines after
// them cover the messages newer Tidy releases added. Core only: Qt Core and libtidy.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace qm::check {

inline constexpr int kTidyTextLines = 127;
// The lines every tidy.txt has had. A file written before the later lines existed simply ends here:
// the messages of its absent later lines stay in Tidy's English without a complaint about the file.
inline constexpr int kTidyTextFirstLines = 93;

// What one line of tidy.txt is for.
struct TidyTextUse {
    enum Kind {
        Unused,         // a message the installed Tidy no longer reports
        Message,        // the format of the messages named by keys
        ArgumentWord,   // a word Tidy writes into string arguments (keys[0] names Tidy's English word)
        EncodingAction, // the same, only as the first argument of the character-encoding messages
    };
    Kind kind = Unused;
    const char *keys[2] = {nullptr, nullptr};
};

// Line i of tidy.txt is for kTidyTextUses[i].
extern const TidyTextUse kTidyTextUses[kTidyTextLines];

class TidyMessageTexts {
public:
    // No lines: every message in Tidy's English.
    TidyMessageTexts();
    // The lines of a tidy.txt (more than kTidyTextLines are ignored).
    explicit TidyMessageTexts(QStringList lines);
    // Reads a tidy.txt; a file that cannot be read gives no lines. *read (when given) tells which.
    // (In tidytextsfile.cpp, outside the helper program.)
    static TidyMessageTexts load(const QString &path, int fallbackCodePage, bool *read = nullptr);

    // The format for a message key; nullptr when that message has no usable line.
    const QString *format(const char *key) const;
    // The line number behind format(key), or −1.
    int lineOf(const char *key) const;
    // The user's word for a string argument Tidy filled with one of its own words ("plain text"),
    // or the argument as it is. argIndex counts from 0 within the message key.
    QString argument(const char *key, int argIndex, const QString &arg) const;

    // Lines (from 0) that are used but unusable: missing (one of the first kTidyTextFirstLines), or
    // not fitting their messages. Found when the lines are given; markUnusable adds more.
    const QList<int> &unusableLines() const { return m_unusable; }
    // Stops using a line (its format failed on a real message); false when it was already unused.
    bool markUnusable(int line);
    int lineCount() const { return int(m_lines.size()); }
    // The lines as given (at most kTidyTextLines); with unusableLines() they rebuild these texts.
    const QStringList &lines() const { return m_lines; }

private:
    void check();

    QStringList m_lines;
    std::vector<bool> m_usable; // per line
    QList<int> m_unusable;
    // Tidy's own English words of the ArgumentWord and EncodingAction lines, with their line.
    struct Word {
        QString english;
        int line;
        bool encodingAction;
    };
    std::vector<Word> m_words;
};

// Line numbers for a person reading the file, counted from 1, with runs joined: "5, 7-9".
QString lineRanges(const QList<int> &zeroBasedLines);

} // namespace qm::check
