// The network names screen: a row chosen takes typed characters in the order typed,
// up to its limit; Enter keeps the line (banned words masked, an empty line keeps the
// old name), Escape restores; back works only while no row is edited; the names reach
// the options when the screen is released.
#include "frontend/net/NetOptions.h"

#include "frontend/options/MenuOptions.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ListOptions.h"
#include "net/ChatFilter.h"
#include "shell/input/TypedQueue.h"
#include "shell/settings/GameOptions.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

constexpr float kFrame = 0.02f;
constexpr uint8_t kEnter = 13, kEscape = 27, kBackspace = 8;

class NetOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.Ok());
        g_GameOptions = InstalledGameOptions();
        std::snprintf(g_GameOptions.player, sizeof g_GameOptions.player, "MARA");
        std::snprintf(g_GameOptions.server, sizeof g_GameOptions.server, "BEACH");
        ClearTypedChars();
        screen.Init(kit.GetFont(), kit.Texts());
    }
    void TearDown() override { screen.Release(); }

    // Frames until one has looked at the input (the screen pauses 0.1 s after each look).
    MenuUpdateResult Frame(MenuInput input = MenuInput())
    {
        for (int i = 0; i < 20; ++i) {
            const bool paused = screen.delayTimer > 0.0f;
            screen.Tick(kFrame);
            const MenuUpdateResult result = screen.Update(kFrame, input, nullptr);
            if (!result.IsStay() || !paused) return result;
        }
        return MenuUpdateResult::Stay();
    }
    void Confirm()
    {
        MenuInput press;
        press.confirm = 1;
        Frame(press);
        Frame();  // the click comes on the release
    }
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c) PushTypedChar(static_cast<uint8_t>(*c));
        Frame();
    }
    // A key typed and let go (Enter and Escape are buttons too).
    void Key(uint8_t key)
    {
        PushTypedChar(key);
        Frame();
        Frame();
    }
    std::string Row(int row) { return screen.panel->GetButton(row)->GetText(); }

    MenuScreenKit kit;
    NetOptions screen;
};

}  // namespace

TEST_F(NetOptionsTest, TypedCharactersComeInTheOrderTypedUpToTheLimit)
{
    Confirm();
    ASSERT_TRUE(screen.editing);
    EXPECT_EQ(screen.savedText, std::string("MARA"));
    // Typed within one frame: kept in order, a doubled letter twice.
    Type("BAALL");
    EXPECT_STREQ(screen.editText, "BAALL");
    Key(kBackspace);
    EXPECT_STREQ(screen.editText, "BAAL");
    Type("ABCDEFGHIJKLMNOPQRST");  // 24 in all: the player name keeps 18
    EXPECT_EQ(std::strlen(screen.editText), 18u);
    EXPECT_EQ(std::string(screen.editText), "BAALABCDEFGHIJKLMN");
    Key(kEnter);
    EXPECT_FALSE(screen.editing);
    EXPECT_EQ(Row(0), "BAALABCDEFGHIJKLMN");
    screen.Release();
    EXPECT_STREQ(g_GameOptions.player, "BAALABCDEFGHIJKLMN");
    EXPECT_STREQ(g_GameOptions.server, "BEACH");
    // The next save writes them to gameopt.ini, and the next start reads them back.
    const GameOptions kept = g_GameOptions;
    LoadGameOptions();
    g_GameOptions = kept;
    ASSERT_TRUE(SaveGameOptions());
    g_GameOptions = GameOptions();
    LoadGameOptions();
    EXPECT_STREQ(g_GameOptions.player, "BAALABCDEFGHIJKLMN");
    EXPECT_STREQ(g_GameOptions.server, "BEACH");
}

TEST_F(NetOptionsTest, EnterWithNothingTypedOrEscapeKeepsTheOldName)
{
    Confirm();
    Key(kEnter);
    EXPECT_FALSE(screen.editing);
    EXPECT_EQ(Row(0), "MARA");
    Confirm();
    Type("ZED");
    Key(kEscape);
    EXPECT_FALSE(screen.editing);
    EXPECT_EQ(Row(0), "MARA");
}

TEST_F(NetOptionsTest, TheServerRowTakesNinetyEightAndBannedWordsAreMasked)
{
    MenuInput down;
    down.y = 1000;
    for (int i = 0; i < 30 && screen.panel->GetFocusRow() != 1; ++i) screen.Update(kFrame, down, nullptr);
    Frame();
    ASSERT_EQ(screen.panel->GetFocusRow(), 1);
    Confirm();
    ASSERT_TRUE(screen.editing);
    for (int i = 0; i < 11; ++i) Type("0123456789");
    EXPECT_EQ(std::strlen(screen.editText), 98u);
    Key(kEnter);
    EXPECT_EQ(std::strlen(screen.names[1]), 98u);  // the row's button shows what fits of it
    screen.Release();
    EXPECT_EQ(std::strlen(g_GameOptions.server), 98u);
    screen.Init(kit.GetFont(), kit.Texts());
    for (int i = 0; i < 30 && screen.panel->GetFocusRow() != 1; ++i) screen.Update(kFrame, down, nullptr);
    Frame();

    // A word of the installed filter (languages\other.ini) comes out as X letters.
    ChatFilter filter;
    filter.Load();
    ASSERT_GT(filter.WordCount(), 0u);
    char probe[16] = "DARN";
    filter.Mask(probe);
    ASSERT_STREQ(probe, "XXXX") << "the installed filter bans another word list";
    Confirm();
    Type("MY DARN BEACH");
    Key(kEnter);
    EXPECT_EQ(Row(1), "MY XXXX BEACH");
}

TEST_F(NetOptionsTest, BackLeavesOnlyWhenNoRowIsEditedAndTheCursorIsNeverKept)
{
    Confirm();
    Type("AB");
    // The cursor blinks on the row, never in the text.
    bool shown = false, hidden = false;
    for (int i = 0; i < 60; ++i) {
        screen.Update(kFrame, MenuInput(), nullptr);
        const std::string row = Row(0);
        if (row == "AB|") shown = true;
        if (row == "AB") hidden = true;
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
    EXPECT_STREQ(screen.editText, "AB");
    kit.DrawAndSave(screen, "net-options-editing");
    MenuInput back;
    back.back = 1;
    EXPECT_TRUE(Frame(back).IsStay());
    Key(kEnter);
    MenuUpdateResult result = Frame(back);
    ASSERT_NE(result.Next(), nullptr);
    EXPECT_EQ(typeid(*result.Next()), typeid(MenuOptions));
    delete result.Next();
}

TEST_F(NetOptionsTest, TheKeyThatEndsTheEditingNeitherStartsItAgainNorLeaves)
{
    // Enter is also the confirm button, Escape the back button: held on after the
    // editing ended, they do nothing until let go.
    MenuInput confirm;
    confirm.confirm = 1;
    MenuInput back;
    back.back = 1;
    Confirm();
    Type("AB");
    PushTypedChar(kEnter);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Frame(confirm).IsStay());
    Frame();
    EXPECT_FALSE(screen.editing);
    EXPECT_EQ(Row(0), "AB");
    Confirm();
    ASSERT_TRUE(screen.editing);
    PushTypedChar(kEscape);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Frame(back).IsStay());
    EXPECT_FALSE(screen.editing);
    Frame();
    MenuUpdateResult result = Frame(back);
    ASSERT_NE(result.Next(), nullptr);  // a new press of back leaves
    delete result.Next();
}

TEST_F(NetOptionsTest, ItsTextsFitTheirPlaces)
{
    kit.DrawAndSave(screen, "net-options");
    for (int row = 0; row < 2; ++row)
        for (const std::string& misfit : kit.ButtonMisfits(*screen.panel->GetButton(row), "row"))
            ADD_FAILURE() << misfit;
    for (const std::string& misfit : kit.RowLabelMisfits(*screen.panel, "NET")) ADD_FAILURE() << misfit;
    for (const std::string& misfit : kit.FrameMisfits(screen, "NET")) ADD_FAILURE() << misfit;
}
