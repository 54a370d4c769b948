// Every text of the menus on the road to a match is in the installed english.ini,
// every character is one the font draws, and every text fits its box on screen.
#include "frontend/texts/MenuTextKeys.h"
#include "tests/frontend/MenuTestData.h"

#include <cstring>

namespace {

using MenuTextsTest = MenuTest;

// The room of a text in virtual pixels at its size (without the font's squeezing).
struct Room {
    float size;
    float width;
};

Room RoomOf(const MenuTextKey& key)
{
    // Help lines start at x 10, 200, 420 and 520; each ends where the next begins.
    static const float kHelpWidths[4] = {190, 220, 100, 120};
    switch (key.box) {
    // From x 30, with the leaves reaching 207 + w (w = width - 39) inside the screen;
    // the main menu's short of its logo at x 298.
    case TextBox::Title: return {38, strcmp(key.section, kMainMenuSection) == 0 ? 298.0f - 30 : 640.0f - 207 + 39};
    case TextBox::LargeButton: return {14.5f, 175 - 29};  // a 175 x 29 button less its caps
    case TextBox::SmallButton: return {15, 100 - 30};
    case TextBox::BoxLine: return {20, 400 - 40};       // inside the 400-pixel panel
    case TextBox::CentreLabel: return {40, 425 - 216};  // between the two logo frames
    case TextBox::HelpText: return {16, kHelpWidths[key.key[4] - '1']};
    default: return {0, 0};
    }
}

}  // namespace

TEST_F(MenuTextsTest, EveryTextIsInstalledDrawableAndFitsItsBox)
{
    // The button pictures that the help lines' glyph letters B, L, S and U stand for.
    for (char glyph : {']', '}', '[', '{'}) EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(glyph))) << glyph;
    for (const MenuTextKey& key : MenuTextKeys()) {
        SCOPED_TRACE(std::string(key.section) + "/" + key.key);
        const char* text = g_LanguageIni->GetValue(key.section, key.key);
        ASSERT_NE(text, nullptr);
        for (const char* c = text; *c; ++c) EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(*c))) << *c;
        if (key.box == TextBox::HelpGlyph) {
            EXPECT_TRUE(strcmp(text, "none") == 0 || strchr("BbLlSsUu", text[0])) << text;
            continue;
        }
        std::string shown = text;
        if (key.box == TextBox::HelpText) {
            // As the help line shows it: the glyph picture, a blank, the text.
            shown = std::string("] ") + text;
        }
        if (key.box == TextBox::Title) {
            EXPECT_LE(strlen(text), 24u);
        }
        if (key.box == TextBox::CentreLabel) {
            EXPECT_LE(strlen(text), 11u);
        }
        const Room room = RoomOf(key);
        EXPECT_LE(font.TextWidth(shown.c_str(), room.size), room.width) << shown;
    }
}
