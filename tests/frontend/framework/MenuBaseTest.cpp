/*
 * Checks the building blocks that menu screens share, each on local objects and without a running
 * menu. Help lines and titles go from an ini section built in memory into the fixed text fields of
 * a screen that does nothing itself. Raw controller state is merged into menu input, and that kind
 * of input then drives a button column frame by frame, where the cursor, the repeat timer and the
 * enabled buttons decide each move. The last test covers the result with which a screen tells what
 * comes next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/framework/ButtonColumn.h"
#include "frontend/framework/MenuBase.h"
#include "graphics/ui/Button.h"
#include "shell/ini/IniFile.h"
#include "shell/input/ControllerState.h"

namespace {

// Only gives the inherited loading functions an object to work on. The tests pass their texts
// straight to those functions, so Init can stay empty.
class BlankScreen : public MenuBase {
public:
    void Init(Font*, IniFile*) override {}
    MenuUpdateResult Update(float, const MenuInput&, SoundSource*) override { return MenuUpdateResult::Stay(); }
    void Draw(uint8_t, Font*) override {}
    void Release() override {}
};

TEST(MenuBaseTest, HelpLinesFollowTheirGlyphKeys)
{
    // In a key such as HELP21 the first digit is the line and the second the part: 1 for the
    // glyph, 2 for the text.
    IniFile texts;
    texts.AddSection("SCREEN");
    texts.AddKey("HELP11", "B");  // line 1: button glyph, no text key
    texts.AddKey("HELP21", "lever");
    texts.AddKey("HELP22", "Move");
    texts.AddKey("HELP31", "x");  // another letter: no glyph
    texts.AddKey("HELP32", "Plain");
    texts.AddKey("HELP41", "none");
    texts.AddKey("HELP42", "Never shown");
    texts.AddSection("EMPTY");

    BlankScreen screen;
    screen.LoadHelpLines(&texts, "SCREEN");
    // A line is glyph, space, text. A missing text key reads as ERRORE, an unknown glyph name
    // leaves just the space, and "none" empties the line even though it has a text.
    EXPECT_STREQ(screen.helpLines[0], "] ERRORE");
    EXPECT_STREQ(screen.helpLines[1], "} Move");
    EXPECT_STREQ(screen.helpLines[2], " Plain");
    EXPECT_STREQ(screen.helpLines[3], "");

    // Loaded into the same screen, so the lines of the previous section must be cleared. Without a
    // glyph key a line stays empty and shows no error text.
    screen.LoadHelpLines(&texts, "EMPTY");
    for (const char* line : screen.helpLines) EXPECT_STREQ(line, "");
}

TEST(MenuBaseTest, HelpLinesAndTitleAreCutToTheirFields)
{
    const std::string longText(100, 'a');  // a key value holds at most 101 characters
    IniFile texts;
    texts.AddSection("S");
    texts.AddKey("HELP11", "U");
    texts.AddKey("HELP12", longText.c_str());
    texts.AddKey("TITLE", "A TITLE THAT IS FAR TOO LONG FOR ITS BAND");
    BlankScreen screen;
    screen.LoadHelpLines(&texts, "S");
    // One glyph, one space and the 100 characters of the text.
    EXPECT_EQ(std::strlen(screen.helpLines[0]), 102u);
    EXPECT_EQ(screen.helpLines[0][0], '{');
    screen.LoadTitle(&texts, "S", "TITLE");
    // The title has 41 characters, of which 24 remain. A missing title key gives ERROR, not the
    // ERRORE of the help lines.
    EXPECT_EQ(std::strlen(screen.title), 24u);
    screen.LoadTitle(&texts, "S", "MISSING");
    EXPECT_STREQ(screen.title, "ERROR");
}

TEST(MenuBaseTest, MergedInputTakesAxesPastTheThresholdAndEitherButton)
{
    // A button of -1 means that none is pressed.
    struct Case {
        int x, y;
        int button;
        int16_t wantX, wantY;
        uint8_t confirm, back;
    };
    // The threshold is strict: 128 gives 0, while 129 already gives the full 1000. Buttons 0 and 9
    // confirm, 1 and 8 go back, and 2 does neither.
    const Case cases[] = {
        {128, -128, -1, 0, 0, 0, 0},
        {129, -129, -1, 1000, -1000, 0, 0},
        {-1000, 1000, 0, -1000, 1000, 1, 0},
        {0, 0, 9, 0, 0, 1, 0},
        {0, 0, 1, 0, 0, 0, 1},
        {0, 0, 8, 0, 0, 0, 1},
        {0, 0, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ControllerState pad;
        pad.x = c.x;
        pad.y = c.y;
        if (c.button >= 0) pad.button[c.button] = 0x80;
        MenuInput input;
        MergeMenuInput(input, pad);
        EXPECT_EQ(input.x, c.wantX);
        EXPECT_EQ(input.y, c.wantY);
        EXPECT_EQ(input.confirm, c.confirm);
        EXPECT_EQ(input.back, c.back);
    }
    // The axes are not added up, which would give 0 here: -500 first sets -1000, then 500 replaces
    // it with 1000.
    ControllerState left, right;
    left.x = -500;
    right.x = 500;
    MenuInput input;
    MergeMenuInput(input, left);
    MergeMenuInput(input, right);
    EXPECT_EQ(input.x, 1000) << "a later controller overwrites an earlier one";
}

TEST(MenuBaseTest, ButtonColumnRepeatsEveryStepAndStopsAtTheLastEnabled)
{
    Button buttons[4];
    Button* column[4] = {&buttons[0], &buttons[1], &buttons[2], &buttons[3]};
    buttons[3].Disable();
    ButtonColumn rule;
    rule.FocusOn(column, 4, 0);

    MenuInput down;
    down.y = 1000;
    const float dt = 0.01f;
    int moves = 0;
    float firstMoves[3] = {};
    for (int frame = 0; frame * dt < 0.5f; ++frame) {
        // A move is noticed by comparing the cursor before and after the update, and is dated with
        // the time at which its frame began, so the first one falls at 0.
        const int before = rule.cursor;
        rule.Update(dt, down, column, 4, nullptr);
        if (rule.cursor != before && moves < 3) firstMoves[moves] = frame * dt;
        if (rule.cursor != before) ++moves;
    }
    EXPECT_EQ(rule.cursor, 2) << "the disabled last button is never reached";
    EXPECT_EQ(moves, 2);
    EXPECT_FLOAT_EQ(firstMoves[0], 0.0f);
    EXPECT_NEAR(firstMoves[1], 0.21f, dt + 1e-4f);
    EXPECT_TRUE(buttons[2].HasFocus());
    EXPECT_FALSE(buttons[1].HasFocus());
    EXPECT_FALSE(buttons[3].IsEnabled());

    MenuInput rest;
    // A single frame of 0.01 s could not run the timer down by itself; the centred axis clears it.
    // That is why the upward press below moves in its first frame.
    rule.Update(dt, rest, column, 4, nullptr);
    EXPECT_FLOAT_EQ(rule.repeatTimer, 0.0f) << "releasing the axis lets the next press act at once";
    MenuInput up;
    up.y = -1000;
    rule.Update(dt, up, column, 4, nullptr);
    EXPECT_EQ(rule.cursor, 1);
}

TEST(MenuBaseTest, ButtonColumnRepeatTimingOnAFullColumn)
{
    Button buttons[6];
    Button* column[6];
    for (int i = 0; i < 6; ++i) column[i] = &buttons[i];
    ButtonColumn rule;
    rule.FocusOn(column, 6, 0);
    MenuInput down;
    down.y = 1000;
    for (int frame = 0; frame < 50; ++frame) rule.Update(0.01f, down, column, 6, nullptr);
    EXPECT_EQ(rule.cursor, 3) << "moves at 0, 0.21 and 0.42 s of a 0.5 s hold";
    buttons[0].Disable();
    rule.FocusOn(column, 6, 1);
    MenuInput up;
    up.y = -1000;
    // The hold above made its last move at 0.42 s and ended at 0.5 s, so the repeat delay may
    // still be running. Without this reset the cursor could stay at 1 because of the timer and not
    // because of the disabled button.
    rule.repeatTimer = 0.0f;
    rule.Update(0.01f, up, column, 6, nullptr);
    EXPECT_EQ(rule.cursor, 1) << "a disabled first button is not accepted";
}

TEST(MenuBaseTest, UpdateResultTellsItsKinds)
{
    EXPECT_TRUE(MenuUpdateResult::Stay().IsStay());
    EXPECT_TRUE(MenuUpdateResult::Leave().IsLeave());
    EXPECT_TRUE(MenuUpdateResult::CloseOverlay().IsCloseOverlay());
    // A local object, so the result must only pass the pointer on and not delete it. Whoever takes
    // a screen from Next() has to see to its deletion.
    BlankScreen next;
    const MenuUpdateResult result(&next);
    EXPECT_EQ(result.Next(), &next);
    EXPECT_EQ(MenuUpdateResult::Leave().Next(), nullptr);
}

}  // namespace
