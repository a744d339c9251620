// The form-element dialog's eight elements: field values in, the exact markup out. Attributes are
// written in the listed order, each only when its field is not empty or its box is ticked. Core only.
#pragma once

#include "authoring/markup.h"

namespace qm::authoring {

struct FormFields {
    QString action{};
    QString name{};
    QString method{};  // "", "get", "post"
    QString enctype{};
};
// "<form …></form>" with the caret before "</form>".
Insertion formMarkup(const FormFields &f);

struct TextInputFields {
    QString value{};
    QString name{};
    QString size{};
    QString maxLength{};
    QString tabIndex{};
    bool readOnly = false;
    bool disabled = false;
};
Insertion textInputMarkup(const TextInputFields &f);

struct TextAreaFields {
    QString name{};
    QString rows{};
    QString cols{};
    QString tabIndex{};
    QString wrap{}; // "", "off", "virtual", "physical"
    bool readOnly = false;
    bool disabled = false;
};
Insertion textAreaMarkup(const TextAreaFields &f);

// The check box and the radio button share their fields; the value is written without quotes.
struct CheckFields {
    QString name{};
    QString value{};
    QString tabIndex{};
    bool checked = false;
};
Insertion checkBoxMarkup(const CheckFields &f);
Insertion radioMarkup(const CheckFields &f);

struct ButtonFields {
    QString name{};
    QString value{}; // written without quotes, even with a space in it
    QString tabIndex{};
    bool disabled = false;
};
Insertion buttonMarkup(const ButtonFields &f);

struct ImageButtonFields {
    QString name{};
    QString value{};
    QString tabIndex{};
    QString src{}; // the file field's text
    QString alt{};
    QString height{};
    QString width{};
    QString align{}; // "", "left", "right", "top", "middle", "bottom"
    bool disabled = false;
};
// The resolver turns the file field's text into the written path; src is written when the field is
// not empty.
Insertion imageButtonMarkup(const ImageButtonFields &f, const PathResolver &resolver = {});

struct FileInputFields {
    QString name{};
    QString size{};
    QString tabIndex{};
    QString accept{}; // written without quotes
};
Insertion fileInputMarkup(const FileInputFields &f);

} // namespace qm::authoring
