// The HTML check's options: what the options dialog holds, the Tidy options it gives (the fixed ones
// first, then one control after another), and how the document's encoding and the chosen output
// encoding become Tidy's character encodings and the result's text format. Core only: Qt Core.
#pragma once

#include "documents/documentfile.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace qm::check {

// The options dialog's controls, named after what they do. Check boxes start unchecked.
struct TidyFormValues {
    // Size.
    bool clean = false;                     // CheckBox1
    bool dropEmptyParas = false;            // CheckBox2
    bool hideComments = false;              // CheckBox3
    bool word2000 = false;                  // CheckBox5
    // Attributes.
    bool altTextOn = false;                 // CheckBox6
    QString altText;                        // Edit1
    bool uppercaseAttributes = false;       // CheckBox7
    bool replaceColor = false;              // CheckBox9
    bool dropProprietaryAttributes = false; // CheckBox14
    int repeatedAttributes = 1;             // ComboBox1: 0 keep the first, 1 keep the last
    // Tags.
    bool encloseText = false;               // CheckBox10
    bool joinClasses = false;               // CheckBox12
    bool joinStyles = false;                // CheckBox13
    bool uppercaseTags = false;             // CheckBox15
    bool dropFontTags = false;              // CheckBox16
    bool hideEndtags = false;               // CheckBox17
    // HTML entities.
    bool numericEntities = false;           // CheckBox19
    bool keepAmpersands = false;            // CheckBox21: do not write & as &amp;
    bool quoteMarks = false;                // CheckBox22
    bool keepNbsp = false;                  // CheckBox23: do not write non-breaking spaces as &nbsp;
    // Layout.
    bool indent = false;                    // CheckBox34
    QString indentSpaces;                   // Edit2
    bool breakBeforeBr = false;             // CheckBox33
    bool indentAttributes = false;          // CheckBox4
    QString wrapAt;                         // Edit3
    // Input and output.
    bool inputXml = false;                  // CheckBox25
    QString outputEncoding = QStringLiteral("raw"); // ComboBox3's text
    int outputAs = 0;                       // ComboBox2: 0 (or −1) nothing, 1 HTML, 2 XHTML, 3 XML
};

// The output encodings the dialog offers, in its order.
inline constexpr const char *kOutputEncodings[] = {"raw", "ascii", "latin0", "latin1", "utf8",
                                                   "iso2022", "mac", "win1252", "ibm858"};

// One Tidy option as it is set: by its configuration name, as an integer, a switch or a text.
struct TidySetting {
    enum class Kind { Int, Bool, Text };
    QByteArray name;
    Kind kind = Kind::Text;
    QByteArray value; // Int: decimal; Bool: "yes" or "no"; Text: the text (UTF-8)

    bool operator==(const TidySetting &o) const { return name == o.name && kind == o.kind && value == o.value; }
};

struct TidySettings {
    std::vector<TidySetting> settings;
    // False when a number field holds something that is not an integer (notANumber: that text);
    // the check does not run then.
    bool valid = true;
    QString notANumber;
};

// The options of one run: wrap 0, write-back and doctype auto first, then each control in turn.
// Hiding optional end tags is "omit-optional-tags" (formerly "hide-endtags"); "drop-font-tags" is
// set as it always was, though the installed Tidy no longer knows it and leaves it out.
// Edit2 gives indent-spaces on every run (2 when empty); Edit3 gives wrap only when filled; alt-text
// is set only while CheckBox6 is checked and Edit1 is not empty.
TidySettings tidySettings(const TidyFormValues &v);

// How the text travels through Tidy. Tidy always reads the document as UTF-8 (the editor's own
// bytes), whatever the document's code page, so that every character reaches Tidy as itself and
// comes back unchanged. The result is decoded from the output encoding; its text format is the one
// it is saved in.
struct EncodingPlan {
    QByteArray inputEncoding = "utf8";
    // What Tidy writes: the chosen encoding, except that "raw" (bytes as they came) becomes UTF-8,
    // which gives the characters of a UTF-8 input back as they came.
    QByteArray outputEncoding;
    int outputCodePage = documents::kUtf8CodePage; // decodes Tidy's output
    // The result's format: "raw", "ascii" and "iso2022" (whose bytes every ASCII-based page reads
    // alike) keep the document's code page and mark; the others take their own code page.
    documents::TextFormat resultFormat;
};

EncodingPlan encodingPlan(const QString &chosenOutputEncoding, const documents::TextFormat &document);

// The settings with the plan's encodings in place: output-encoding takes the plan's value and
// input-encoding follows it.
std::vector<TidySetting> withEncodings(std::vector<TidySetting> settings, const EncodingPlan &plan);

} // namespace qm::check
