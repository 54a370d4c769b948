/*
 * Feeds characters and window messages straight to the window code, with a null window, and checks
 * the table of typed characters, the close request and the texts for slow machines. The table,
 * g_GameState and the message queue are shared, so each test clears or drains what it uses.
 */
#include "shell/display/MainWindow.h"
#include "app/WinMain.h"

#include "shell/GameState.h"

#include <gtest/gtest.h>

TEST(MainWindow, TypedCharactersSetTheirUpperCaseEntry)
{
    struct Case {
        int typed;
        int entry;
    };
    // Accented letters follow the Latin-1 layout, where upper case lies 32 below lower case: 233
    // becomes 201. An entry of -1 means the character is not accepted.
    const Case cases[] = {
        {'a', 'A'}, {'Z', 'Z'}, {233, 201}, {255, 223}, {'\\', '\\'}, {'7', '7'}, {' ', ' '},
        {8, 8}, {13, 13}, {27, 27}, {'[', -1}, {163, -1}, {'#', -1}, {'_', -1}, {171, -1}, {187, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedCharEntry(static_cast<uint8_t>(c.typed)), c.entry) << c.typed;
}

TEST(MainWindow, CharMessagesFillTheTableAndCloseIsIgnoredOutsidePlay)
{
    memset(g_TypedChars, 0, sizeof g_TypedChars);
    MainWindowProc(nullptr, {WindowMessageKind::Char, 'e'});
    MainWindowProc(nullptr, {WindowMessageKind::Char, '['});
    EXPECT_EQ(g_TypedChars['E'], 1);
    EXPECT_EQ(g_TypedChars['['], 0);
    EXPECT_EQ(MainWindowProc(nullptr, {WindowMessageKind::Close, 0}), 0);
    EXPECT_FALSE(PeekWindowMessage());
}

TEST(MainWindow, CloseDuringAMatchOrADrillQuits)
{
    for (uint8_t id : {kStateInGame, kStateTraining}) {
        GameState play;
        play.id = id;
        g_GameState = &play;
        EXPECT_EQ(MainWindowProc(nullptr, {WindowMessageKind::Close, 0}), 0);
        // Reset before the assertions, because a failed one leaves the test and play is about to
        // go out of scope.
        g_GameState = nullptr;
        WindowMessage quit;
        ASSERT_TRUE(PeekWindowMessage());
        // Reading the quit message also takes it off the queue, so the second state starts with an
        // empty one.
        EXPECT_FALSE(GetWindowMessage(quit)) << "the close request ends the main loop";
    }
}

TEST(MainWindow, SorryTextsByLowestBit)
{
    // Of several bits the lowest decides: 3 is 1 + 2 and gives the text for 1, while 6 is 2 + 4
    // and gives the text for 2.
    EXPECT_EQ(SlowMachineMessage(0), nullptr);
    EXPECT_STREQ(SlowMachineMessage(3), "Very old computer");
    EXPECT_STREQ(SlowMachineMessage(2), "Very low memory");
    EXPECT_STREQ(SlowMachineMessage(4), "It is not a 3D card");
    EXPECT_STREQ(SlowMachineMessage(6), "Very low memory");
    EXPECT_STREQ(SlowMachineMessage(8), "Slow machine");
    EXPECT_STREQ(SlowMachineMessage(0x100), "Slow machine");
}
