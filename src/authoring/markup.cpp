/*
 * Holds the attribute writers and path resolution that the tag builders share. Each writer returns
 * an empty string for an empty value, so builders can join them without any checks.
 */
#include "authoring/markup.h"

#include "authoring/colorfield.h"
#include "authoring/pathfield.h"

namespace qm::authoring {

QString resolvePath(const PathResolver &resolver, const QString &fieldText)
{
    return resolver ? resolver(fieldText) : stripFileScheme(fieldText);
}

QString bareAttr(const char *name, const QString &value)
{
    // The value goes in without quotes or escaping, e.g. ("width", "50") gives " width=50".
    return value.isEmpty() ? QString() : QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
}

QString quotedAttr(const char *name, const QString &value)
{
    return value.isEmpty() ? QString()
                           : QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
}

QString colorAttr(const char *name, const QString &colorText)
{
    // The colour text goes through colorValue first; an empty result writes nothing.
    return bareAttr(name, colorValue(colorText));
}

QString flagAttr(const char *name, bool set)
{
    return set ? QLatin1Char(' ') + QLatin1String(name) : QString();
}

} // namespace qm::authoring
