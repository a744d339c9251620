// The preferences show each scheme's sample text so that a class can be picked with the caret: every
// class the scheme lists must appear in it, or that class could only be chosen from the list.
#include "documents/colouring/colouredtext.h"
#include "documents/colouring/sampletexts.h"

#include <gtest/gtest.h>
#include <set>

using namespace qm::documents::colouring;

TEST(SampleTexts, EverySchemeWithAColourFileShowsEachOfItsClasses)
{
    for (const SchemeId scheme : schemesWithColourFiles()) {
        const QByteArray text = sampleText(scheme);
        ASSERT_FALSE(text.isEmpty()) << schemeName(scheme).toStdString();
        ColouredText doc(scheme, text);
        std::set<TokenClass> seen;
        for (const char code : doc.codes())
            seen.insert(codeClass(TokenCode(code)));
        std::string missing;
        for (const ClassDefault &c : schemeClasses(scheme))
            if (!seen.count(c.cls))
                (missing += " ") += tokenClassName(c.cls);
        EXPECT_TRUE(missing.empty()) << schemeName(scheme).toStdString() << " lacks" << missing;
    }
    for (const SchemeId scheme : {SchemeId::None, SchemeId::Web, SchemeId::Url})
        EXPECT_TRUE(sampleText(scheme).isEmpty());
}
