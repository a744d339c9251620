// Language placeholders of the snippet files: "{%langN%}" stands for line N (from 0) of a list of
// texts (the language file for symbol descriptions, "scripts.txt" for the script library). Core only.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qm::snippets {

// Gives line n of the texts, or nullopt when there is none.
using TextLookup = std::function<std::optional<QString>(int n)>;

// Replaces every "{%langN%}" (N decimal digits) with text N, in one pass: a text that itself holds a
// placeholder is put in as it is. A placeholder whose number has no text stays as written, so that
// a missing line shows instead of silently vanishing.
QString replaceLanguagePlaceholders(const QString &text, const TextLookup &lookup);
// The same over a list of lines.
QString replaceLanguagePlaceholders(const QString &text, const QStringList &lines);

} // namespace qm::snippets
