// Reading a language folder's tidy.txt through the language-file reader. Kept apart from
// tidymessagetexts.cpp so that the check's helper program, which only runs Tidy, does not take in
// the reader and the settings code behind it. Core only: Qt Core.
#include "check/tidymessagetexts.h"

#include "prefs/languagetable.h"

namespace qm::check {

TidyMessageTexts TidyMessageTexts::load(const QString &path, int fallbackCodePage, bool *read)
{
    prefs::LanguageTable table;
    const bool ok = table.load(path, fallbackCodePage);
    if (read)
        *read = ok;
    QStringList lines;
    for (int i = 0; i < table.count(); ++i)
        lines << table.text(i);
    return TidyMessageTexts(std::move(lines));
}

} // namespace qm::check
