// Every text of the network screens and of the chat and presence lines is in the
// installed english.ini, drawable by the font, and fits its room on screen.
#include "frontend/net/NetTextKeys.h"
#include "tests/frontend/MenuTestData.h"

#include <cstring>
#include <string>

using NetTextsTest = MenuTest;

TEST_F(NetTextsTest, EveryTextIsInstalledDrawableAndFitsItsRoom)
{
    for (const NetTextKey& key : NetTextKeys()) {
        SCOPED_TRACE(std::string(key.section) + "/" + key.key);
        const char* text = g_LanguageIni->GetValue(key.section, key.key);
        ASSERT_NE(text, nullptr);
        for (const char* c = text; *c; ++c) EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(*c))) << *c;
        if (key.size == 0) {
            EXPECT_TRUE(strcmp(text, "none") == 0 || strchr("BbLlSsUu", text[0])) << text;
            continue;
        }
        // A help line shows its glyph picture and a blank in front.
        const std::string shown = strncmp(key.key, "HELP", 4) == 0 ? std::string("] ") + text : std::string(text);
        EXPECT_LE(font.TextWidth(shown.c_str(), key.size), key.width) << shown;
        if (strcmp(key.key, "TITLE") == 0) EXPECT_LE(strlen(text), 24u);
    }
}
