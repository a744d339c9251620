// Fuzz target: completion lists. The input holds a flags byte, then the display file, the insert file,
// the word typed so far and a language file, apart by 0xF5 bytes. The list keeps one entry per display
// line; filtering shows only entries whose word starts with the typed word; an item's text is one
// line without control characters.
#include "app/datafile.h"
#include "documents/completion/completionlist.h"
#include "fuzzinput.h"
#include "prefs/languagetable.h"

using namespace qm::documents::completion;
using qm::fuzz::shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qm::fuzz::FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    const QString display = qm::app::decodeDataText(in.until(qm::fuzz::kPieceSeparator), 1251);
    const QString insert = qm::app::decodeDataText(in.until(qm::fuzz::kPieceSeparator), 1251);
    const QString typed = QString::fromUtf8(in.until(qm::fuzz::kPieceSeparator));
    qm::prefs::LanguageTable lang;
    lang.setText(qm::app::decodeDataText(in.rest(), 1251));

    ListFiles files;
    files.placeholders = flags & 1;
    files.upperCase = flags & 2;
    LoadOptions options;
    options.upperCaseTags = flags & 4;
    options.lang = flags & 8 ? &lang : nullptr;
    const CompletionList list = listFromTexts(files, display, insert, options);

    const std::vector<int> visible = matchingEntries(list, typed);
    const int width = wordColumnWidth(list, visible);
    FUZZ_CHECK(width >= 2 && width <= 28, "the word column is 2 to 28 wide", QString::number(width));
    int last = -1;
    for (int i : visible) {
        FUZZ_CHECK(i > last && i < int(list.entries.size()), "shown entries are list entries in order");
        last = i;
        const ListEntry &e = list.entries[std::size_t(i)];
        FUZZ_CHECK(!e.word().isEmpty() && e.word().startsWith(typed, Qt::CaseInsensitive),
                   "a shown entry starts with the typed word", shown(e.word()) + QLatin1Char(' ') + shown(typed));
        const QString item = itemText(e, width);
        for (QChar c : item)
            FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7F, "an item has no control characters", shown(item));
    }
    return 0;
}
