/*
 * Builds the form dialog's element markup by concatenating attributes onto an opening tag. Input
 * elements share inputOf for the quoted type and closed for the final ">", while form and textarea
 * write their own closing tags.
 */
#include "authoring/formmarkup.h"

namespace qm::authoring {

namespace {

QString inputOf(const char *type)
{
    // The type is always quoted, giving for example <input type="text".
    return QStringLiteral("<input type=\"") + QLatin1String(type) + QLatin1Char('"');
}

Insertion closed(QString text)
{
    // 0 places the caret right after the ">".
    return {text + QLatin1Char('>'), 0};
}

Insertion checkMarkup(const char *type, const CheckFields &f)
{
    // The check box and the radio button differ only in the type word passed here.
    return closed(inputOf(type) + quotedAttr("name", f.name) + bareAttr("value", f.value)
                  + bareAttr("tabindex", f.tabIndex) + flagAttr("checked", f.checked));
}

} // namespace

Insertion formMarkup(const FormFields &f)
{
    return {QStringLiteral("<form") + quotedAttr("action", f.action) + quotedAttr("name", f.name)
                + quotedAttr("method", f.method) + quotedAttr("enctype", f.enctype) + QStringLiteral("></form>"),
            7};
}

Insertion textInputMarkup(const TextInputFields &f)
{
    return closed(inputOf("text") + quotedAttr("value", f.value) + quotedAttr("name", f.name)
                  + bareAttr("size", f.size) + bareAttr("maxlength", f.maxLength) + bareAttr("tabindex", f.tabIndex)
                  + flagAttr("readonly", f.readOnly) + flagAttr("disabled", f.disabled));
}

Insertion textAreaMarkup(const TextAreaFields &f)
{
    return {QStringLiteral("<textarea") + quotedAttr("name", f.name) + bareAttr("rows", f.rows)
                + bareAttr("cols", f.cols) + bareAttr("tabindex", f.tabIndex) + bareAttr("wrap", f.wrap)
                + flagAttr("readonly", f.readOnly) + flagAttr("disabled", f.disabled) + QStringLiteral("></textarea>"),
            0};
}

Insertion checkBoxMarkup(const CheckFields &f)
{
    return checkMarkup("checkbox", f);
}

Insertion radioMarkup(const CheckFields &f)
{
    return checkMarkup("radio", f);
}

Insertion buttonMarkup(const ButtonFields &f)
{
    return closed(inputOf("button") + quotedAttr("name", f.name) + bareAttr("value", f.value)
                  + bareAttr("tabindex", f.tabIndex) + flagAttr("disabled", f.disabled));
}

Insertion imageButtonMarkup(const ImageButtonFields &f, const PathResolver &resolver)
{
    const QString path = resolvePath(resolver, f.src);
    QString t = inputOf("image") + quotedAttr("name", f.name) + quotedAttr("value", f.value)
                + bareAttr("tabindex", f.tabIndex);
    // The test is on the field's text, not on the resolved path, and src is quoted here directly
    // rather than through quotedAttr.
    if (!f.src.isEmpty())
        t += QStringLiteral(" src=\"") + path + QLatin1Char('"');
    return closed(t + quotedAttr("alt", f.alt) + bareAttr("height", f.height) + bareAttr("width", f.width)
                  + bareAttr("align", f.align) + flagAttr("disabled", f.disabled));
}

Insertion fileInputMarkup(const FileInputFields &f)
{
    return closed(inputOf("file") + quotedAttr("name", f.name) + bareAttr("size", f.size)
                  + bareAttr("tabindex", f.tabIndex) + bareAttr("accept", f.accept));
}

} // namespace qm::authoring
