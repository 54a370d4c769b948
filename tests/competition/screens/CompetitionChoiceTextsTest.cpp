// Every text of the competition choice and entry screens and of the competitions'
// message boxes is in the installed english.ini, drawable, within its field and
// within its room on screen.
#include "competition/screens/choice/CompetitionChoiceTexts.h"
#include "tests/competition/screens/CompetitionScreenFixture.h"

#include <cstring>

namespace {

using CompetitionChoiceTextsTest = CompetitionScreenTest;

}  // namespace

TEST_F(CompetitionChoiceTextsTest, EveryTextIsInstalledDrawableAndFitsItsRoom)
{
    const Font& font = *kit.GetFont();
    for (const ChoiceTextKey& key : CompetitionChoiceTextKeys()) {
        SCOPED_TRACE(std::string(key.section) + "/" + key.key);
        const char* text = kit.Texts()->GetValue(key.section, key.key);
        ASSERT_NE(text, nullptr);
        EXPECT_LE(static_cast<int>(strlen(text)), key.characters) << text;
        for (const char* c = text; *c; ++c) EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(*c))) << *c;
        if (key.width == 0) {
            EXPECT_TRUE(strchr("BbLlSsUu", text[0])) << text;
            continue;
        }
        // A help line loaded from its glyph key shows the glyph's picture and a blank first.
        const bool helpText = strncmp(key.key, "HELP", 4) == 0;
        const std::string shown = helpText ? std::string("] ") + text : text;
        EXPECT_LE(font.TextWidth(shown.c_str(), key.size), key.width) << shown;
    }
}
