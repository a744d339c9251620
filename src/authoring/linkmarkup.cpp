#include "authoring/linkmarkup.h"

#include "authoring/pathfield.h"

namespace qm::authoring {

Insertion imageMarkup(const ImageFields &f, const PathResolver &resolver)
{
    const QString path = resolvePath(resolver, f.src);
    // src and alt are always quoted, even when empty. The size, border, spacing and align values
    // are written bare, e.g. height "20" gives " height=20".
    return {QStringLiteral("<img src=\"") + path + QLatin1Char('"') + quotedAttr("name", f.name)
                + QStringLiteral(" alt=\"") + f.alt + QLatin1Char('"') + bareAttr("height", f.height)
                + bareAttr("width", f.width) + bareAttr("border", f.border) + bareAttr("vspace", f.vspace)
                + bareAttr("hspace", f.hspace) + bareAttr("align", f.align) + QLatin1Char('>'),
            0};
}

Insertion linkMarkup(const LinkFields &f, const PathResolver &resolver)
{
    QString href = resolvePath(resolver, f.address);
    if (href == f.address && !f.protocol.isEmpty())
        href = f.protocol + href;
    return {QStringLiteral("<a href=\"") + href + QStringLiteral("\" name=\"") + f.name + QLatin1Char('"')
                + quotedAttr("target", f.target) + QLatin1Char('>') + f.text + QStringLiteral("</a>"),
            0};
}

BrowsedLink linkAfterBrowse(const QString &fieldText)
{
    const QString address = stripFileScheme(fieldText);
    // An empty address leaves the protocol empty, which means the dialog keeps its current
    // protocol.
    return {address, address.isEmpty() ? QString() : kFileScheme};
}

Insertion flashObject()
{
    // The lines are joined by CR LF, and InsertText converts them to the buffer's line end.
    return {QStringLiteral(
                "<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" "
                "codebase=\"http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=5,0,0,0\">\r\n"
                "  <param name=movie value=\"\">\r\n"
                "  <param name=quality value=high>\r\n"
                "  <embed src=\"\" quality=high "
                "pluginspage=\"http://www.macromedia.com/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash\" "
                "type=\"application/x-shockwave-flash\"></embed>\r\n"
                "</object>"),
            0};
}

} // namespace qm::authoring
