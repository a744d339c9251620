// The tag commands of the "HTML теги" menu and the five tag tool-bar pages: each puts its exact text
// into the document through InsertText, wrapping or replacing the selection. Also which command
// opens which tag dialog, for the main window's wiring. Core only.
#pragma once

#include "authoring/textbuffer.h"

#include <QString>

namespace qm::authoring {

// A menu item captioned with a pair of tags ("<b></b>"): the selection is wrapped in the two tags and
// the caret ends before the closing tag. Every "&" (accelerator mark) is removed from the caption
// first. The selection goes back as it was, never upper-cased.
void insertcl(TextBuffer &buffer, const QString &caption, bool upperCaseTags);
// A menu item captioned with a single tag ("<br>"): the caption replaces the selection.
void Onecl(TextBuffer &buffer, const QString &caption, bool upperCaseTags);

// Opening text, the selection as it was, closing text; the caret ends `back` characters before the
// end of the closing text.
void wrapSelection(TextBuffer &buffer, const QString &opening, const QString &closing, int back,
                   bool upperCaseTags);

// Runs the tag command of a menu item or a tag tool button by its component name: the tag items of
// the "HTML теги" menu and of the headings and line-break drop-downs ("btag1", "h1tag2", "brtag2";
// their captions come from the command table), the buttons p1, b1, i1, u1, tr2, td2, th2,
// ToolButton54/56/58/60, square, disc, circle, ToolButton23, text6, hidden6, checkbox6, button6,
// reset6, submit6, ToolButton28, ToolButton18, ToolButton24, ToolButton40, ToolButton42, textarea6,
// ToolButton41 (FieldSet), ToolButton69, ToolButton71, ToolButton35 (&nbsp;), and the menu item Ntub1
// (the Flash block). False, and nothing done, for any other name.
bool runTagCommand(const QString &commandName, TextBuffer &buffer, bool upperCaseTags);
// Whether runTagCommand knows the name.
bool isTagCommand(const QString &commandName);

// The dialogs that menu items and tool buttons open instead of inserting at once.
enum class TagDialogKind {
    None,
    Table,      // N26, ToolButton66
    TableGrid,  // ToolButton21, on mouse release
    Row,        // N27, ToolButton29
    Cell,       // N52, ToolButton27
    Form,       // Formtags1, ToolButton11
    Image,      // Image1
    Link,       // Link1, ToolButton67
    Select,     // N50
    UrlEncoder, // URLDeEncoder1
    Colour,     // Coloradjuster1, ToolButton73
    Text,       // Texttags1, ToolButton20 (without blocking the main window)
    Marquee,    // Nonstandarttags1
    Body,       // Body1
};
TagDialogKind tagDialogFor(const QString &commandName);
// Whether the command shows its dialog without blocking the main window.
bool opensModeless(const QString &commandName);

} // namespace qm::authoring
