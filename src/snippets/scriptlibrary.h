// The script library: the catalogue "scripts/cat.ini" (categories, sub-categories and the script
// files they name) and the script files (a snippet with numbered parameters "#%1", "#%2", …, their
// defaults, labels and choices, and the browsers the script works in). Core only; files are read
// through a function so that the tests and the fuzz target need no folder.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>

namespace qm::snippets {

// Counts read from the files are taken up to these limits, so a damaged file cannot make the window
// build millions of nodes or rows.
inline constexpr int kMaxCatalogueCount = 1000;
inline constexpr int kMaxScriptParameters = 99;

// A node of the library's tree: a category, a sub-category or a script (the only kind with a path).
struct ScriptNode {
    QString title;
    QString path; // the script file, relative to the "scripts" folder; empty for the other nodes
    QList<ScriptNode> children;
};

using FileReader = std::function<std::optional<QString>(const QString &relativePath)>;

// The tree of the catalogue's text: the key names of section "categories" in file order; under each,
// its sub-categories 1..numb (titles with language placeholders replaced) and under each of those its
// scripts prefix + k + ".ini", titled by their "descr" (a script file that cannot be read shows its
// file name).
QList<ScriptNode> readCatalogue(const QString &catalogueText, const FileReader &readScript,
                                const QStringList &languageLines);

struct ScriptParameter {
    int number = 0;
    QString defaultValue; // as written, placeholders not replaced
    QString label;
    QString style;        // empty: free text; "pick": one of picks; anything else: no row
    QStringList picks;
};

struct ScriptFile {
    QString title;
    QStringList lines;             // the snippet's lines, each without its first character (a marker)
    std::optional<int> count;      // key "count" of "vars", when present and a number
    QList<ScriptParameter> parameters; // 1..count, or 1 alone when count is missing
    std::array<bool, 5> browsers{}; // the script works in browser 1..5
};

ScriptFile parseScriptFile(const QString &text);

// A row of the property list: the parameter it edits, its label and value, and for a pick its choices.
struct ParameterRow {
    int number = 0;
    QString label;
    QString value;
    bool pick = false;
    QStringList picks;
};

struct ScriptView {
    QList<ParameterRow> rows;
    QString text; // the snippet with its parameters filled in, lines joined with "\n"
};

// What the window shows when the script is chosen: a row for each parameter whose default (after its
// placeholders) is not empty and whose style is empty or "pick", and the snippet filled in with the
// defaults of every parameter that has one (those without a row too).
ScriptView showScript(const ScriptFile &file, const QStringList &languageLines);

// The snippet again after a row was edited: each row's value goes to the parameter of its own
// number, so the rows and the markers stay paired when some parameters have no row. Parameters
// without a row keep their default; one whose default is empty keeps its marker.
QString regenerateScript(const ScriptFile &file, const QList<ParameterRow> &rows, const QStringList &languageLines);

// Puts the values into the text in one pass: "#%" followed by digits is the marker of the longest
// leading number that has a value ("#%10" is parameter 10 when there is one, else parameter 1
// followed by "0"). Text that comes from a value is never scanned again, and a marker of a number
// without a value stays as written.
QString applyParameters(const QString &text, const std::map<int, QString> &values);

} // namespace qm::snippets
