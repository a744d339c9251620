/*
 * Maps command names to the text each tag command puts into the document. runTagCommand tries the
 * pair buttons, then kButtons, then Ntub1, then any command-table item whose caption starts with
 * "<". isTagCommand accepts names in the same order. Tag text goes through InsertText with the
 * upper-case setting; the selection is put back with replaceSelection, and "&nbsp;" and the
 * FieldSet line breaks go in through insertDirect. tagDialogFor and opensModeless only look names
 * up and insert nothing.
 */
#include "authoring/tagcommands.h"

#include "app/commandtable.h"
#include "authoring/insertion.h"
#include "authoring/linkmarkup.h"

namespace qm::authoring {

namespace {

enum class Action {
    Wrap,     // opening, the selection, closing
    Replace,  // the text replaces the selection
    FieldSet, // the FieldSet button's own shape
    Direct,   // replaces the selection, never upper-cased
};

// One tool button. back is how far the caret steps back from the end of the closing text; closing
// is empty for Replace and Direct.
struct ButtonDef {
    const char *name;
    Action action;
    const char *opening; // or the whole text
    const char *closing;
    int back;
};

// Pair-tag buttons take their tag from the name without its last character ("p1" → p, "tr2" → tr).
constexpr const char *kPairButtons[] = {"p1", "b1", "i1", "u1", "tr2", "td2", "th2"};

// The div buttons step back 6, the length of "</div>", leaving the caret before it. The list
// buttons step back 0, so the caret ends after "</ul>" or "</ol>".
const ButtonDef kButtons[] = {
    {"ToolButton54", Action::Wrap, "<div align=\"left\">", "</div>", 6},
    {"ToolButton56", Action::Wrap, "<div align=\"center\">", "</div>", 6},
    {"ToolButton58", Action::Wrap, "<div align=\"right\">", "</div>", 6},
    {"ToolButton60", Action::Wrap, "<div style=\"text-align: justify\">", "</div>", 6},
    {"square", Action::Wrap, "<ul type=\"square\">\r\n", "</ul>", 0},
    {"disc", Action::Wrap, "<ul type=\"disc\">\r\n", "</ul>", 0},
    {"circle", Action::Wrap, "<ul type=\"circle\">\r\n", "</ul>", 0},
    {"ToolButton23", Action::Wrap, "<ol type=1>\r\n", "</ol>", 0},
    {"text6", Action::Replace, "<input type=\"text\" name=\"\" value=\"\">", "", 0},
    {"hidden6", Action::Replace, "<input type=\"hidden\" name=\"\" value=\"\">", "", 0},
    {"checkbox6", Action::Replace, "<input type=\"checkbox\" name=\"\" value=\"\">", "", 0},
    {"button6", Action::Replace, "<input type=\"button\" name=\"\" value=\"\">", "", 0},
    {"reset6", Action::Replace, "<input type=\"reset\" name=\"\" value=\"\">", "", 0},
    {"submit6", Action::Replace, "<input type=\"submit\" name=\"\" value=\"\">", "", 0},
    {"ToolButton28", Action::Replace, "<input type=\"password\" name=\"\">", "", 0},
    {"ToolButton18", Action::Replace, "<input type=\"radio\" name=\"\" value=\"\">", "", 0},
    {"ToolButton24", Action::Replace, "<select>\r\n</select>", "", 0},
    {"ToolButton40", Action::Replace, "<input type=\"image\" name=\"\" value=\"\" src=\"\" alt=\"\">", "", 0},
    {"ToolButton42", Action::Replace, "<input type=\"file\" name=\"\">", "", 0},
    {"textarea6", Action::Replace, "<textarea></textarea>", "", 0},
    {"ToolButton41", Action::FieldSet, "<fieldset>\r\n<legend></legend>", "</fieldset>", 0},
    {"ToolButton69", Action::Replace, "<hr>", "", 0},
    {"ToolButton71", Action::Replace, "<br>", "", 0},
    {"ToolButton35", Action::Direct, "&nbsp;", "", 0},
};

void fieldSet(TextBuffer &buffer, const QString &opening, const QString &closing, bool upperCaseTags)
{
    // With no selection, opening, a line break and closing go in as one text with the caret after
    // it.
    if (!buffer.hasSelection()) {
        InsertText(buffer, opening + QStringLiteral("\r\n") + closing, 0, upperCaseTags);
        return;
    }
    // Read first, because inserting the opening replaces the selection.
    const QString selection = buffer.selectedText();
    InsertText(buffer, opening, 0, upperCaseTags);
    // The selection keeps its own line breaks; only the two added ones follow the document.
    insertDirect(buffer, QStringLiteral("\r\n"));
    buffer.replaceSelection(selection);
    insertDirect(buffer, QStringLiteral("\r\n"));
    InsertText(buffer, closing, 0, upperCaseTags);
}

// The caption of a tag item of the command table ("<b></b>", "<br>"), or an empty string.
QString tagItemCaption(const QString &name)
{
    // Only Command items whose caption begins with "<" count, and the first matching name wins.
    for (const app::MenuItemDef &d : app::mainMenuItems())
        if (name == QLatin1String(d.name) && d.kind == app::ItemKind::Command && d.caption[0] == '<')
            return QString::fromUtf8(d.caption);
    return {};
}

} // namespace

void wrapSelection(TextBuffer &buffer, const QString &opening, const QString &closing, int back,
                   bool upperCaseTags)
{
    // Saved first because inserting the opening replaces it. It goes back through
    // replaceSelection, so it is never upper-cased.
    const QString selection = buffer.selectedText();
    InsertText(buffer, opening, 0, upperCaseTags);
    buffer.replaceSelection(selection);
    InsertText(buffer, closing, back, upperCaseTags);
}

void insertcl(TextBuffer &buffer, const QString &caption, bool upperCaseTags)
{
    const QString c = QString(caption).remove(QLatin1Char('&'));
    // The caption is split at its middle. For "<b></b>", c has 7 characters, h = 3, the opening is
    // "<b>", mid(3, 4) is "</b>", and back 4 puts the caret before "</b>".
    const qsizetype h = (c.size() - 1) / 2;
    wrapSelection(buffer, c.left(h), c.mid(h, h + 1), int(h + 1), upperCaseTags);
}

void Onecl(TextBuffer &buffer, const QString &caption, bool upperCaseTags)
{
    // Accelerator "&" marks are removed, and the caret stays after the inserted text.
    InsertText(buffer, QString(caption).remove(QLatin1Char('&')), 0, upperCaseTags);
}

bool isTagCommand(const QString &commandName)
{
    // Checks names in the same order as runTagCommand, so both accept exactly the same names.
    for (const char *pair : kPairButtons)
        if (commandName == QLatin1String(pair))
            return true;
    for (const ButtonDef &b : kButtons)
        if (commandName == QLatin1String(b.name))
            return true;
    return commandName == QLatin1String("Ntub1") || !tagItemCaption(commandName).isEmpty();
}

bool runTagCommand(const QString &commandName, TextBuffer &buffer, bool upperCaseTags)
{
    for (const char *pair : kPairButtons) {
        if (commandName != QLatin1String(pair))
            continue;
        // "tr2" gives "tr" and the closing "</tr>" of 5 characters, so back 5 leaves the caret
        // right before it.
        const QString tag = commandName.left(commandName.size() - 1);
        const QString closing = QStringLiteral("</") + tag + QLatin1Char('>');
        wrapSelection(buffer, QLatin1Char('<') + tag + QLatin1Char('>'), closing, int(closing.size()),
                      upperCaseTags);
        return true;
    }
    for (const ButtonDef &b : kButtons) {
        if (commandName != QLatin1String(b.name))
            continue;
        const QString opening = QString::fromUtf8(b.opening);
        const QString closing = QString::fromUtf8(b.closing);
        switch (b.action) {
        case Action::Wrap:
            wrapSelection(buffer, opening, closing, b.back, upperCaseTags);
            break;
        case Action::Replace:
            InsertText(buffer, opening, 0, upperCaseTags);
            break;
        case Action::FieldSet:
            fieldSet(buffer, opening, closing, upperCaseTags);
            break;
        case Action::Direct:
            insertDirect(buffer, opening);
            break;
        }
        return true;
    }
    if (commandName == QLatin1String("Ntub1")) {
        // Ntub1 inserts the Flash block built by flashObject().
        InsertText(buffer, flashObject(), upperCaseTags);
        return true;
    }
    const QString caption = tagItemCaption(commandName);
    if (caption.isEmpty())
        return false;
    // A caption containing "</" is a pair that wraps the selection; any other caption replaces it.
    if (caption.contains(QLatin1String("</")))
        insertcl(buffer, caption, upperCaseTags);
    else
        Onecl(buffer, caption, upperCaseTags);
    return true;
}

TagDialogKind tagDialogFor(const QString &commandName)
{
    // A linear lookup in a static table. A menu item and a tool button often share one dialog.
    static const struct {
        const char *name;
        TagDialogKind dialog;
    } kDialogs[] = {
        {"N26", TagDialogKind::Table},         {"ToolButton66", TagDialogKind::Table},
        {"ToolButton21", TagDialogKind::TableGrid},
        {"N27", TagDialogKind::Row},           {"ToolButton29", TagDialogKind::Row},
        {"N52", TagDialogKind::Cell},          {"ToolButton27", TagDialogKind::Cell},
        {"Formtags1", TagDialogKind::Form},    {"ToolButton11", TagDialogKind::Form},
        {"Image1", TagDialogKind::Image},
        {"Link1", TagDialogKind::Link},        {"ToolButton67", TagDialogKind::Link},
        {"N50", TagDialogKind::Select},
        {"URLDeEncoder1", TagDialogKind::UrlEncoder},
        {"Coloradjuster1", TagDialogKind::Colour}, {"ToolButton73", TagDialogKind::Colour},
        {"Texttags1", TagDialogKind::Text},    {"ToolButton20", TagDialogKind::Text},
        {"Nonstandarttags1", TagDialogKind::Marquee},
        {"Body1", TagDialogKind::Body},
    };
    for (const auto &d : kDialogs)
        if (commandName == QLatin1String(d.name))
            return d.dialog;
    // Any name not in the table gives None.
    return TagDialogKind::None;
}

bool opensModeless(const QString &commandName)
{
    // Only the tool button: the menu item Texttags1 opens the same text dialog but gets false
    // here.
    return commandName == QLatin1String("ToolButton20");
}

} // namespace qm::authoring
