/*
 * Drives the menu widgets without a window: a test lays a widget out, feeds it made-up input and
 * time steps, then reads its public fields. Draw does not paint text at once; it queues pointers
 * to the widget's own text objects on the Font, and DrawQueued consumes them later. Widgets must
 * therefore take their pointers off the queue before they replace that storage, which several
 * tests check. Lists and panels share the timing of held directions: a step at once, then repeats
 * after a delay that releasing the direction clears. HandleInput reports clicks and, for panels,
 * focus leaving at either end.
 */
#include "graphics/ui/MenuInput.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/ScrollList.h"
#include "graphics/ui/Slider.h"
#include "graphics/ui/TitleAnim.h"
#include "graphics/ui/WidgetSound.h"
#include "platform/Random.h"
#include "tests/graphics/text/FontTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns GL clip coordinates back into the 640 x 480 layout pixels: -1 gives 0, 0 gives 320 and 1
// gives 640.
float PixelX(float x) { return (x + 1.0f) * 320.0f; }
// Flips the axis as well, since layout y runs down from the top: clip 1 gives 0 and clip -1 gives
// 480.
float PixelY(float y) { return (1.0f - y) * 240.0f; }

// Positive x is right and positive y is down. The tests push a direction with 1000 or -1000 and
// release it with 0.
MenuInput Input(int x, int y, bool confirm)
{
    MenuInput input;
    input.x = static_cast<int16_t>(x);
    input.y = static_cast<int16_t>(y);
    input.confirm = confirm ? 1 : 0;
    return input;
}

// Counts the widget sounds instead of playing them, while it lives.
int g_SoundPlays = 0;

// The counter is a global because the installed lambda captures nothing, so two of these must not
// live at once. The constructor resets it, and the destructor takes the player out again even when
// a failed ASSERT leaves the test early.
class SoundCount {
public:
    SoundCount()
    {
        g_SoundPlays = 0;
        SetWidgetSoundPlayer([](Sound*) { ++g_SoundPlays; });
    }
    ~SoundCount() { SetWidgetSoundPlayer(nullptr); }
    int plays() const { return g_SoundPlays; }
};

}  // namespace

TEST(Button, LayoutOfTheSkinAndLabel)
{
    Button button;
    // The rectangle is 240 x 30. The skin reaches one height (30) past each side and half a height
    // (15) above and below, which makes it 300 x 60.
    button.Layout(200, 200, 440, 230);
    EXPECT_NEAR(PixelX(button.strip[0].x), 170, 1e-3);
    EXPECT_NEAR(PixelX(button.strip[6].x), 470, 1e-3);
    EXPECT_NEAR(PixelY(button.strip[0].y), 185, 1e-3);
    EXPECT_NEAR(PixelY(button.strip[1].y), 245, 1e-3);
    EXPECT_NEAR(PixelX(button.strip[2].x) - 170, 60, 1e-3);  // square caps
    EXPECT_NEAR(470 - PixelX(button.strip[4].x), 60, 1e-3);
    EXPECT_FLOAT_EQ(button.strip[2].s, 0.5f);
    EXPECT_FLOAT_EQ(button.strip[1].t, 1.0f);
    EXPECT_FLOAT_EQ(button.labelSize, 15);
    // Label positions count up from the bottom of the screen: the button's middle is at 215 from
    // the top, and 480 - 215 = 265. The text may use the width less one height, 240 - 30 = 210.
    EXPECT_FLOAT_EQ(button.labelY, 265);
    EXPECT_FLOAT_EQ(button.label.x, 320);
    EXPECT_FLOAT_EQ(button.labelWidth, 210);
    EXPECT_EQ(button.label.align, kAlignCentre);

    // Narrower than 10/3 of its height: smaller caps, inner s below 0.5.
    Button narrow;
    narrow.Layout(300, 200, 340, 230);
    EXPECT_LT(narrow.capInnerU[0], 0.5f);
    EXPECT_GT(narrow.capInnerU[0], 0.0f);
    // Both caps are cut by the same amount, so the right cap's inner edge mirrors the left one.
    EXPECT_FLOAT_EQ(narrow.capInnerU[1], 1.0f - narrow.capInnerU[0]);
    // The inner edges may meet but must not cross, or the middle part of the strip would fold
    // over.
    EXPECT_LE(narrow.strip[2].x, narrow.strip[4].x);
}

// A click needs two calls: one with confirm down, which moves a focused button to pressed, and a
// later one with confirm up, which returns true once. Buttons that are unfocused, disabled or
// still without a state ignore confirm.
TEST(Button, ClicksOnReleaseOnlyWhileFocused)
{
    Button button;
    EXPECT_FALSE(button.HandleInput(Input(0, 0, true)));  // state -1
    EXPECT_EQ(button.state, kButtonNone);
    button.Unfocus();
    EXPECT_FALSE(button.HandleInput(Input(0, 0, true)));
    EXPECT_EQ(button.state, kButtonUnfocused);
    // The focus arrives while confirm is held; its release clicks.
    button.Focus();
    EXPECT_FALSE(button.HandleInput(Input(0, 0, true)));
    EXPECT_EQ(button.state, kButtonPressed);
    EXPECT_TRUE(button.IsFocused());
    EXPECT_FALSE(button.HandleInput(Input(0, 0, true)));
    EXPECT_TRUE(button.HandleInput(Input(0, 0, false)));
    EXPECT_FALSE(button.HandleInput(Input(0, 0, false)));
    button.Disable();
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_FALSE(button.HandleInput(Input(0, 0, true)));
}

TEST(Button, TextIsCutAndLabelsAreSqueezedToFit)
{
    Button button;
    button.SetText(std::string(100, 'x').c_str());
    // The longest text kept is 63 characters; the rest is dropped without an error.
    EXPECT_EQ(std::string(button.GetText()).size(), 63u);

    Font font;
    GiveGlyphs(font, "ABCD", 32, 32);
    button.SetFont(&font);
    button.Layout(0, 0, 100, 20);  // labelWidth 80, label size 10: letters 10 wide
    button.SetText("ABCDABCDAB");  // 100 wide
    button.Draw(255, false);
    // The text is 20 too wide, and ten letters have nine gaps, so each gap gives up 20 / 9, about
    // 2.2.
    EXPECT_FLOAT_EQ(button.label.spacing, 20.0f / 9.0f);
    EXPECT_EQ(font.queueCount, 1);
    button.SetText("A");  // a single letter is never squeezed
    // Far too narrow for the letter, but one letter has no gap to take the excess from, and
    // sharing it over length - 1 would divide by zero.
    button.Layout(0, 0, 12, 20);
    button.Draw(255, false);
    EXPECT_FLOAT_EQ(button.label.spacing, 0.0f);
}

// No font is set, so Draw has to update the label's look without one. The second Draw argument
// turns the focus highlight off although the button keeps its focus.
TEST(Button, HighlightAndDisabledAlpha)
{
    Button button;
    button.Focus();
    button.Draw(200, false);
    EXPECT_EQ(button.label.wave, 1);
    EXPECT_EQ(button.label.colour.g, 133);
    button.Draw(200, true);
    EXPECT_EQ(button.label.wave, 0);
    EXPECT_EQ(button.label.colour.g, 250);
    button.Disable();
    button.Draw(201, false);
    // A disabled button is drawn at half alpha in whole numbers: 201 / 2 = 100.
    EXPECT_EQ(button.label.colour.a, 100);
    EXPECT_EQ(button.label.wave, 0);
}

TEST(FrameBox, GridAndStrip)
{
    // The vertices form a 4 x 4 grid numbered row by row. One strip covers the three bands by
    // going right, left and right again; at the turns 3, 7, 11 and 4, 8, 12 lie on one vertical
    // line and draw nothing. Its 22 indices make 20 triangles: 18 for the nine tiles and those two
    // empty ones.
    const uint8_t expected[22] = {0, 4, 1, 5, 2, 6, 3, 7, 11, 6, 10, 5, 9, 4, 8, 12, 9, 13, 10, 14, 11, 15};
    for (int i = 0; i < kFrameStripLength; ++i) EXPECT_EQ(kFrameStrip[i], expected[i]) << i;
    FrameBox frame;
    frame.Layout(100, 100, 300, 200, 32);
    // The outer edge lies half a corner outside; corner tiles are 32 x 32 pixels.
    EXPECT_NEAR(PixelX(frame.vertices[0].x), 84, 1e-3);
    EXPECT_NEAR(PixelY(frame.vertices[0].y), 84, 1e-3);
    EXPECT_NEAR(PixelX(frame.vertices[1].x), 116, 1e-3);
    EXPECT_NEAR(PixelY(frame.vertices[4].y), 116, 1e-3);
    EXPECT_NEAR(PixelX(frame.vertices[15].x), 316, 1e-3);
    EXPECT_NEAR(PixelY(frame.vertices[15].y), 216, 1e-3);
    // The inner grid lines sit at the middle of the image, so the corners take its four quarters
    // and the tiles between them stretch the middle line.
    EXPECT_FLOAT_EQ(frame.vertices[5].s, 0.5f);
    EXPECT_FLOAT_EQ(frame.vertices[10].t, 0.5f);
    EXPECT_FLOAT_EQ(frame.vertices[15].s, 1.0f);
}

// The window starts (rows - 1) / 2 above the cursor and is then moved to fit the list. Cursor 4
// with 5 rows gives 4 - 2 = 2, and cursor 5 with 4 rows gives 5 - 1 = 4, so an even window has the
// extra row below. The end is exclusive, and with fewer entries than rows it lies past the count:
// 4 entries in 6 rows give 0 to 6.
TEST(ScrollList, WindowKeepsTheCursorInTheMiddle)
{
    struct Case {
        int cursor, rows, count, first, end;
    };
    const Case cases[] = {
        {0, 5, 10, 0, 5}, {4, 5, 10, 2, 7}, {9, 5, 10, 5, 10}, {0, 6, 4, 0, 6}, {3, 6, 4, 0, 6}, {5, 4, 10, 4, 8},
    };
    for (const Case& c : cases) {
        int first, end;
        ScrollWindow(c.cursor, c.rows, c.count, first, end);
        EXPECT_EQ(first, c.first) << c.cursor << " " << c.rows << " " << c.count;
        EXPECT_EQ(end, c.end) << c.cursor << " " << c.rows << " " << c.count;
    }
}

TEST(ScrollList, DrawQueuesTheWindowWithHighlightAndDimming)
{
    Font font;
    GiveGlyphs(font, "e", 10, 10);
    ScrollList list;
    // Eight entries, of which the first three can be selected. A second argument of 0, as in other
    // tests, makes them all selectable.
    list.Init(8, 3);
    list.SetFont(&font);
    list.Layout(100, 100, 300, 300, 20, 5);
    for (int i = 0; i < 8; ++i) list.SetEntryText(i, ("e" + std::to_string(i)).c_str());
    // Valid indices are 0 to 7, so this call must change nothing.
    list.SetEntryText(8, "out of range");
    // The 200-pixel height less 10 is shared by five rows: 190 / 5 = 38. The row's y counts up
    // from the bottom of the screen, where the list's top edge is at 480 - 100 = 380.
    EXPECT_FLOAT_EQ(list.rowSize, 38.0f);
    EXPECT_FLOAT_EQ(list.rowObjects[0].y, 380 - 38 - 5);
    list.SetCursor(2);
    list.Draw(200);
    EXPECT_EQ(list.firstShown, 0);
    EXPECT_EQ(list.endShown, 5);
    ASSERT_EQ(font.queueCount, 5);
    EXPECT_STREQ(font.queue[2]->text, "e2");
    EXPECT_EQ(font.queue[2]->wave, 1);
    EXPECT_EQ(font.queue[2]->colour.r, 251);
    EXPECT_EQ(font.queue[1]->colour.a, 200);
    EXPECT_EQ(font.queue[3]->colour.a, 100);  // beyond the selectable entries
    EXPECT_STREQ(list.GetCursorText(), "e2");
    list.state = kButtonDisabled;
    font.ClearQueue();
    list.Draw(200);
    EXPECT_EQ(font.queue[1]->colour.a, 100);
    // Both dimmings apply, one after the other: 200 to 100 for the disabled list, then to 50 for
    // an entry that cannot be selected.
    EXPECT_EQ(font.queue[3]->colour.a, 50);
}

TEST(ScrollList, TakesFocusAndDisablesLikeAButtonAndTheFocusMovesAcrossBoth)
{
    Button play, quit;
    ScrollList teams;
    teams.Init(8, 0);
    // Buttons and lists share the WidgetFocus base, so one array can mix them. MoveWidgetFocus
    // takes the current index and a direction, moves the focus to the next enabled widget and
    // returns its index.
    WidgetFocus* widgets[] = {&play, &teams, &quit};
    play.Focus();
    EXPECT_EQ(MoveWidgetFocus(widgets, 3, 0, 1), 1);
    EXPECT_TRUE(teams.IsFocused());
    EXPECT_EQ(play.state, kButtonUnfocused);
    EXPECT_EQ(MoveWidgetFocus(widgets, 3, 1, 1), 2);
    EXPECT_TRUE(quit.IsFocused());
    EXPECT_FALSE(teams.IsFocused());
    teams.Disable();
    EXPECT_FALSE(teams.IsEnabled());
    EXPECT_EQ(MoveWidgetFocus(widgets, 3, 2, -1), 0);  // over the disabled list
    EXPECT_EQ(MoveWidgetFocus(widgets, 3, 0, -1), 2);  // wraps
    // A disabled list keeps its cursor.
    teams.HandleInput(0.1f, Input(0, 1000, false), nullptr);
    EXPECT_EQ(teams.GetCursor(), 0);
    teams.Focus();
    teams.HandleInput(0.1f, Input(0, 1000, false), nullptr);
    EXPECT_EQ(teams.GetCursor(), 1);
}

// 127 is the largest signed byte, so a window kept in one would go wrong from here on. Cursor 130
// shows 128 to 133, and cursor 249 is held at the end with 245 to 250.
TEST(ScrollList, ALongListKeepsItsWindowPastTheHundredTwentySeventhEntry)
{
    Font font;
    GiveGlyphs(font, "e", 10, 10);
    ScrollList list;
    list.Init(250, 0);
    list.SetFont(&font);
    list.Layout(100, 100, 300, 300, 20, 5);
    for (int cursor : {130, 200, 249}) {
        list.SetCursor(cursor);
        font.ClearQueue();
        list.Draw(255);
        int first, end;
        ScrollWindow(cursor, 5, 250, first, end);
        EXPECT_EQ(list.firstShown, first) << cursor;
        EXPECT_EQ(list.endShown, end) << cursor;
        EXPECT_GE(list.firstShown, 125);
    }
}

TEST(ScrollList, HeldDirectionRepeatsEveryTwentyOneHundredths)
{
    ScrollList list;
    list.Init(8, 3);
    const MenuInput down = Input(0, 1000, false);
    list.HandleInput(0.016f, down, nullptr);
    EXPECT_EQ(list.GetCursor(), 1);  // at once
    list.HandleInput(0.1f, down, nullptr);
    EXPECT_EQ(list.GetCursor(), 1);
    // The two calls add up to 0.2 seconds, just short of the delay; the 0.02 that follows passes
    // it.
    list.HandleInput(0.1f, down, nullptr);
    EXPECT_EQ(list.GetCursor(), 1);
    list.HandleInput(0.02f, down, nullptr);
    EXPECT_EQ(list.GetCursor(), 2);
    for (int i = 0; i < 30; ++i) list.HandleInput(0.05f, down, nullptr);
    EXPECT_EQ(list.GetCursor(), 2);  // stops at the last selectable entry
    list.HandleInput(0.016f, Input(0, 0, false), nullptr);
    // Releasing the direction clears the delay, so the next push acts at once instead of waiting
    // for the rest of it.
    EXPECT_FLOAT_EQ(list.repeatTimer, 0.0f);
    list.HandleInput(0.016f, Input(0, -1000, false), nullptr);
    EXPECT_EQ(list.GetCursor(), 1);
}

TEST(ScrollList, OneClickPerCursorMove)
{
    SoundCount sounds;
    ScrollList list;
    list.Init(8, 3);
    const MenuInput down = Input(0, 1000, false);
    int moves = 0;
    // Two seconds of holding leave time for many repeats, but the list stops after two moves, and
    // the refused ones must stay silent. The null passed to HandleInput does not stop the player
    // from being called.
    for (int frame = 0; frame < 40; ++frame) {
        const int before = list.GetCursor();
        list.HandleInput(0.05f, down, nullptr);
        moves += list.GetCursor() - before;
    }
    EXPECT_EQ(moves, 2);  // held at the last selectable entry
    EXPECT_EQ(sounds.plays(), 2);
    list.HandleInput(0.05f, Input(0, 0, false), nullptr);
    list.HandleInput(0.05f, Input(0, -1000, false), nullptr);
    EXPECT_EQ(list.GetCursor(), 1);
    EXPECT_EQ(sounds.plays(), 3);
}

TEST(ScrollList, SetCursorStopsAtTheLastSelectableEntry)
{
    ScrollList list;
    list.Init(8, 3);
    struct Case {
        int index, cursor;
    };
    // The cases build on each other: the cursor is already at 2 when -1 arrives, and -1 must not
    // move it to the first entry.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{6, 2}, Case{200, 2}, Case{-1, 2}}) {
        list.SetCursor(c.index);
        EXPECT_EQ(list.GetCursor(), c.cursor) << c.index;
    }
}

// The font queue holds plain pointers to the list's row objects and, through them, to the entry
// texts. Init replaces the entries and Layout the rows, so both must first remove the list's own
// pointers and leave those of others in place.
TEST(ScrollList, RebuildingTakesTheRowsOffTheFontQueue)
{
    Font font;
    GiveGlyphs(font, "e", 10, 10);
    TextObject other;
    other.text = "e";
    ScrollList list;
    list.Init(4, 0);
    list.SetFont(&font);
    list.Layout(100, 100, 300, 300, 20, 3);
    for (int i = 0; i < 4; ++i) list.SetEntryText(i, "e");
    font.Queue(&other);
    list.Draw(255);
    // Three visible rows and the foreign text object.
    ASSERT_EQ(font.queueCount, 4);
    list.Init(6, 0);  // new entry storage: the queued rows pointed into the old
    ASSERT_EQ(font.queueCount, 1);
    EXPECT_EQ(font.queue[0], &other);
    list.Draw(255);
    EXPECT_EQ(font.queueCount, 4);
    list.Layout(100, 100, 300, 300, 20, 5);  // new row objects
    EXPECT_EQ(font.queueCount, 1);
    list.Draw(255);
    font.DrawQueued();  // every queued pointer is live (the sanitizer build checks)
    EXPECT_EQ(font.queueCount, 0);
}

TEST(ScrollList, EmptyListTakesNoInputAndDrawsNothing)
{
    Font font;
    ScrollList list;
    list.Init(0, 0);
    list.SetFont(&font);
    list.Layout(0, 0, 100, 100, 10, 4);
    list.HandleInput(0.1f, Input(0, 1000, false), nullptr);
    EXPECT_EQ(list.GetCursor(), 0);
    // Cursor 0 names no entry in an empty list, so the text is an empty string that callers can
    // read, not null.
    EXPECT_STREQ(list.GetCursorText(), "");
    list.SetCursor(3);
    EXPECT_EQ(list.GetCursor(), 0);
    list.Draw(255);
    EXPECT_EQ(font.queueCount, 0);
}

TEST(Slider, HeldRightOnManyValuesRepeatsAboutEveryTenthOfASecond)
{
    Slider slider;
    slider.Init(21, 1);
    // The text shows the value times 5, and a last argument of 0 leaves out the maximum: value 1
    // reads as 5.
    slider.SetNumeric(5, 0, 0);
    slider.Focus();
    const MenuInput right = Input(1000, 0, false);
    slider.HandleInput(0.016f, right, nullptr);
    EXPECT_EQ(slider.GetValue(), 1);
    EXPECT_STREQ(slider.ValueText(), "5");
    int steps = 1;
    // 62 frames of 0.016 make 0.992 seconds. With the first step counted, 8 to 10 steps are
    // allowed, because the repeats fall on whole frames.
    for (int frame = 0; frame < 62; ++frame) {  // one second more
        const int before = slider.GetValue();
        slider.HandleInput(0.016f, right, nullptr);
        steps += slider.GetValue() - before;
    }
    EXPECT_GE(steps, 8);
    EXPECT_LE(steps, 10);
    EXPECT_STREQ(slider.ValueText(), (std::to_string(steps * 5)).c_str());
}

// With as few as four values a held direction does not repeat: the slider stays in its stepping
// state until the direction is released.
TEST(Slider, FewValuesStepOncePerPressAndStopAtTheEnds)
{
    Slider slider;
    slider.Init(4, 0);
    for (int i = 0; i < 4; ++i) slider.SetValueName(i, ("v" + std::to_string(i)).c_str());
    slider.Focus();
    slider.HandleInput(0.016f, Input(-1000, 0, false), nullptr);
    EXPECT_EQ(slider.GetValue(), 0);
    EXPECT_EQ(slider.state, kSliderFocused);
    // 0.8 seconds of holding, long enough for several repeats on a slider with many values, still
    // gives one step.
    for (int i = 0; i < 50; ++i) slider.HandleInput(0.016f, Input(1000, 0, false), nullptr);
    EXPECT_EQ(slider.GetValue(), 1);
    EXPECT_EQ(slider.state, kSliderSteppingRight);
    slider.HandleInput(0.016f, Input(0, 0, false), nullptr);
    // Two of the five presses lead from 1 to 3; the other three are refused at the end.
    for (int press = 0; press < 5; ++press) {
        slider.HandleInput(0.016f, Input(1000, 0, false), nullptr);
        slider.HandleInput(0.016f, Input(0, 0, false), nullptr);
    }
    EXPECT_EQ(slider.GetValue(), 3);
    EXPECT_STREQ(slider.ValueText(), "v3");
    slider.SetValue(9);  // out of range: unchanged
    EXPECT_EQ(slider.GetValue(), 3);
    slider.Unfocus();
    slider.HandleInput(0.016f, Input(-1000, 0, false), nullptr);
    EXPECT_EQ(slider.GetValue(), 3);
}

// A refused step leaves the slider focused instead of stepping, and that keeps it silent.
TEST(Slider, AtItsEndsAStepIsRefusedWithoutASound)
{
    SoundCount sounds;
    Slider slider;
    slider.Init(2, 1);
    slider.Focus();
    slider.HandleInput(0.016f, Input(-1000, 0, false), nullptr);
    EXPECT_EQ(slider.GetValue(), 0);
    EXPECT_EQ(slider.state, kSliderFocused);
    EXPECT_EQ(sounds.plays(), 0);
    slider.HandleInput(0.016f, Input(1000, 0, false), nullptr);
    EXPECT_EQ(sounds.plays(), 1);  // one step, one sound
    slider.HandleInput(0.016f, Input(0, 0, false), nullptr);
    slider.HandleInput(0.016f, Input(1000, 0, false), nullptr);
    EXPECT_EQ(slider.GetValue(), 1);
    EXPECT_EQ(sounds.plays(), 1);
}

// The queued label points into the slider's name storage. Init and SetNumeric both change that
// text, so both have to take the label off the queue before a later DrawQueued could follow an old
// pointer.
TEST(Slider, InitAgainTakesTheValueTextOffTheFontQueue)
{
    Font font;
    GiveGlyphs(font, "ab", 10, 10);
    Slider slider;
    slider.Init(3, 1);
    slider.SetFont(&font);
    slider.Layout(100, 100, 300, 120);
    slider.Draw(255);
    ASSERT_EQ(font.queueCount, 1);
    slider.Init(5, 1);  // new name storage
    EXPECT_EQ(font.queueCount, 0);
    slider.Draw(255);
    slider.SetNumeric(1, 0, 0);
    EXPECT_EQ(font.queueCount, 0);
    slider.Draw(255);
    font.DrawQueued();
}

TEST(Slider, NumericTextWithMaximumAndEmptySlider)
{
    Slider slider;
    slider.Init(19, 1);
    slider.SetNumeric(1, 0, 18);
    slider.SetValue(7);
    // A last SetNumeric argument other than 0 is added after a slash.
    EXPECT_STREQ(slider.ValueText(), "7/18");

    Font font;
    Slider empty;
    empty.Init(0, 1);
    empty.SetFont(&font);
    // The empty slider can hold the focus, but it has no value to step to and no text to queue.
    empty.Focus();
    empty.HandleInput(0.1f, Input(1000, 0, false), nullptr);
    EXPECT_EQ(empty.GetValue(), 0);
    EXPECT_EQ(empty.state, kSliderFocused);
    empty.Draw(255);
    EXPECT_EQ(font.queueCount, 0);
}

// bounce runs from 0, centred, to 1, fully toward the arrow, at 10 per second, so 0.05 seconds
// moves it by 0.5. While the slider is stepping it is pushed outward; after the release it comes
// back and rests at 0.
TEST(Slider, TextBouncesTowardTheArrowAndBack)
{
    Font font;
    GiveGlyphs(font, "ab", 10, 10);
    Slider slider;
    slider.Init(3, 1);
    slider.SetValueName(0, "ab");
    slider.SetValueName(1, "ab");
    slider.SetFont(&font);
    slider.Layout(100, 100, 300, 120);  // text size 10, label limit 170
    slider.Focus();
    slider.Draw(255);
    EXPECT_FLOAT_EQ(slider.label.x, 200 - 10);  // at rest: centred
    slider.HandleInput(0.016f, Input(1000, 0, false), nullptr);
    // This first call just starts the movement; the next one moves the text.
    slider.Animate(0.05f);
    EXPECT_EQ(slider.bounceDir, 1);
    slider.Animate(0.05f);
    EXPECT_FLOAT_EQ(slider.bounce, 0.5f);
    slider.Animate(0.1f);  // past 1: held there and turned back
    EXPECT_FLOAT_EQ(slider.bounce, 1.0f);
    slider.Draw(255);
    // The text is 20 wide, so its left edge rests at 190; full bounce moves it 20 to the right.
    EXPECT_FLOAT_EQ(slider.label.x, 200 + 10);
    slider.HandleInput(0.016f, Input(0, 0, false), nullptr);
    EXPECT_EQ(slider.state, kSliderFocused);
    slider.Animate(0.05f);  // still pushing outward: held at 1 and turned
    EXPECT_FLOAT_EQ(slider.bounce, 1.0f);
    slider.Animate(0.05f);
    EXPECT_FLOAT_EQ(slider.bounce, 0.5f);
    // 0.5 - 0.6 would be below 0, so the value is held at 0 and the direction cleared; otherwise
    // the text would swing past its centre.
    slider.Animate(0.06f);  // crosses 0: at rest
    EXPECT_FLOAT_EQ(slider.bounce, 0.0f);
    EXPECT_EQ(slider.bounceDir, 0);
}

namespace {

// Layout creates the row widgets, so the sliders can be given their values only after it.
void MakePanel(ListOptions& panel, Font& font, bool buttons, int rows, int visible)
{
    panel.Init(static_cast<uint8_t>(rows), buttons);
    panel.SetFont(&font);
    panel.Layout(100, 100, 500, 300, 20, static_cast<uint8_t>(visible));
    for (int row = 0; row < rows; ++row) {
        if (buttons) continue;
        panel.GetSlider(row)->Init(3, 1);
    }
}

}  // namespace

TEST(ListOptions, WindowArrowsAndThumbOnTheLastRow)
{
    Font font;
    ListOptions panel;
    // Five visible rows share the panel's 200 pixels, 40 each. Row 3 is the first one shown below,
    // so its slider is placed as if it were row 0.
    MakePanel(panel, font, false, 8, 5);
    panel.SetFocusRow(7);
    int first, end;
    panel.VisibleRows(first, end);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(end, 8);
    panel.Draw(255, true);
    EXPECT_FLOAT_EQ(panel.thumb[0].y, panel.thumbBottom + panel.thumbHalf);
    ASSERT_EQ(font.queueCount, 5 * 2);  // each row's label and slider value
    // The default label text is compared exactly, odd spelling included.
    EXPECT_STREQ(font.queue[0]->text, "not initializate");
    // Widgets are placed by their visible position.
    EXPECT_NEAR(panel.GetSlider(3)->textY, 480 - (100 + 0.1f * 40 + 40 * 10 / 12.0f / 2), 1e-3);
}

TEST(ListOptions, ScrollArrowsShowWhereRowsAreHiddenAndLookPressedOnlyAfterAStep)
{
    Font font;
    ListOptions panel;
    MakePanel(panel, font, true, 8, 5);
    struct Case {
        int focus;
        bool up, down;
    };
    // With five of eight rows shown, focus 7 gives rows 3 to 7, focus 0 gives 0 to 4 and focus 4
    // gives 2 to 6, which hides rows at both ends.
    for (const Case& c : {Case{7, true, false}, Case{0, false, true}, Case{4, true, true}}) {
        panel.SetFocusRow(c.focus);
        panel.Draw(255, false);
        EXPECT_EQ(panel.upArrowShown, c.up) << c.focus;
        EXPECT_EQ(panel.downArrowShown, c.down) << c.focus;
        font.ClearQueue();
    }
    // All five rows fit, so neither arrow has anything to point at.
    ListOptions all;
    MakePanel(all, font, true, 5, 5);
    all.SetFocusRow(2);
    all.Draw(255, false);
    EXPECT_FALSE(all.upArrowShown || all.downArrowShown);
    font.ClearQueue();

    // The pressed look is the lower half of the image (t from 0.5).
    auto downPressed = [&] { return panel.downArrow[0].t >= 0.5f; };
    auto upPressed = [&] { return panel.upArrow[1].t >= 0.5f; };
    panel.SetFocusRow(2);
    panel.HandleInput(0.1f, Input(0, 1000, false), nullptr, false, false);  // a step down
    panel.Draw(255, false);
    EXPECT_TRUE(downPressed());
    font.ClearQueue();
    panel.Unfocus();
    panel.SetFocusRow(2);
    panel.Focus();  // the repeat waits, but no arrow was used
    panel.Draw(255, false);
    EXPECT_FALSE(downPressed());
    EXPECT_FALSE(upPressed());
    font.ClearQueue();
}

// The last two HandleInput arguments allow the focus to leave upward and downward. The result is 0
// unless a button was clicked or the focus left. After leaving, the focus row is one outside the
// rows, -1 or the row count, and no widget has the focus.
TEST(ListOptions, LeavingAtTheEndsAndClicks)
{
    Font font;
    ListOptions panel;
    MakePanel(panel, font, true, 3, 3);
    panel.SetFocusRow(0);
    panel.Focus();
    EXPECT_EQ(panel.GetButton(0)->state, kButtonFocused);
    EXPECT_STREQ(panel.GetButton(0)->GetText(), "not Initiliazate");
    const MenuInput down = Input(0, 1000, false);
    // Focus sets the repeat delay: the held direction does not move at once.
    EXPECT_EQ(panel.HandleInput(0.1f, down, nullptr, false, true), 0);
    EXPECT_EQ(panel.GetFocusRow(), 0);
    // 0.1 + 0.12 passes the delay that Focus set, so the held direction now moves one row.
    EXPECT_EQ(panel.HandleInput(0.12f, down, nullptr, false, true), 0);
    EXPECT_EQ(panel.GetFocusRow(), 1);
    EXPECT_EQ(panel.GetButton(0)->state, kButtonUnfocused);
    EXPECT_EQ(panel.GetButton(1)->state, kButtonFocused);
    // The release clears the repeat delay, so the next push works even with a time step of 0.
    panel.HandleInput(0.0f, Input(0, 0, false), nullptr, false, true);
    panel.HandleInput(0.0f, down, nullptr, false, true);
    EXPECT_EQ(panel.GetFocusRow(), 2);
    panel.HandleInput(0.0f, Input(0, 0, false), nullptr, false, false);
    // Without leave-down the focus stays on the last row.
    EXPECT_EQ(panel.HandleInput(0.0f, down, nullptr, false, false), 0);
    EXPECT_EQ(panel.GetFocusRow(), 2);
    panel.HandleInput(0.0f, Input(0, 0, false), nullptr, false, true);
    EXPECT_EQ(panel.HandleInput(0.0f, down, nullptr, false, true), kOptionsLeftDown);
    EXPECT_EQ(panel.GetFocusRow(), 3);
    EXPECT_EQ(panel.GetButton(2)->state, kButtonUnfocused);
    EXPECT_EQ(panel.GetFocusedButton(), nullptr);

    // Back from above: confirm pressed and released on row 0 clicks on the release.
    panel.SetFocusRow(0);
    panel.Focus();
    EXPECT_EQ(panel.HandleInput(0.0f, Input(0, 0, true), nullptr, true, true), 0);
    EXPECT_EQ(panel.HandleInput(0.0f, Input(0, 0, false), nullptr, true, true), kOptionsClicked);
    panel.HandleInput(0.0f, Input(0, 0, false), nullptr, true, true);
    EXPECT_EQ(panel.HandleInput(0.0f, Input(0, -1000, false), nullptr, true, true), kOptionsLeftUp);
    EXPECT_EQ(panel.GetFocusRow(), -1);
    panel.Unfocus();
    // Unfocus must not bring the focus row back into the panel.
    EXPECT_EQ(panel.GetFocusRow(), -1);
}

TEST(ListOptions, SliderRowsTakeLeftAndRightAndEmptyPanelsNothing)
{
    Font font;
    ListOptions panel;
    MakePanel(panel, font, false, 2, 2);
    panel.SetFocusRow(1);
    panel.Focus();
    panel.HandleInput(0.016f, Input(1000, 0, false), nullptr, true, true);
    EXPECT_EQ(panel.GetSlider(1)->GetValue(), 1);
    EXPECT_EQ(panel.GetSlider(0)->GetValue(), 0);
    // A panel holds either sliders or buttons; asking for the other kind gives null.
    EXPECT_EQ(panel.GetButton(0), nullptr);

    ListOptions empty;
    MakePanel(empty, font, true, 0, 3);
    // Down and confirm together, with leaving allowed both ways, still report nothing, since an
    // empty panel has no row to leave or click.
    EXPECT_EQ(empty.HandleInput(0.1f, Input(0, 1000, true), nullptr, true, true), 0);
    empty.Draw(255, true);
    EXPECT_EQ(font.queueCount, 0);
}

// Init sets the row count, but the widgets exist from the last Layout. Between the two calls the
// later rows have no widget, so the getters return null and input, animation and drawing have to
// step over them.
TEST(ListOptions, InitAgainWithMoreRowsThanWidgets)
{
    Font font;
    ListOptions panel;
    MakePanel(panel, font, false, 2, 2);
    panel.Init(5, false);  // the widgets of the last Layout are only two
    EXPECT_EQ(panel.rowCount, 5);
    EXPECT_NE(panel.GetSlider(1), nullptr);
    EXPECT_EQ(panel.GetSlider(2), nullptr);
    EXPECT_EQ(panel.GetSlider(4), nullptr);
    panel.SetFocusRow(4);
    panel.Focus();
    // Half a second outlasts the delay set by Focus, so both directions act on a row without a
    // widget.
    panel.HandleInput(0.5f, Input(1000, 1000, false), nullptr, true, true);
    panel.Animate(0.1f);
    panel.Draw(255, true);
    font.ClearQueue();
    panel.Layout(100, 100, 500, 300, 20, 3);
    EXPECT_NE(panel.GetSlider(4), nullptr);

    panel.Init(200, true);
    EXPECT_EQ(panel.rowCount, 127);  // the focus row is a signed byte
}

TEST(ListOptions, LayoutAgainTakesItsTextsOffTheFontQueue)
{
    Font font;
    GiveGlyphs(font, "not iazecI", 10, 10);
    ListOptions panel;
    MakePanel(panel, font, true, 3, 3);
    panel.Draw(255, false);
    ASSERT_EQ(font.queueCount, 6);  // labels and button texts
    panel.Layout(100, 100, 500, 300, 20, 2);
    // Layout replaces both the row labels and the buttons, so all six pointers have to go.
    EXPECT_EQ(font.queueCount, 0);
    panel.Draw(255, false);
    panel.Init(3, true);  // new label storage
    // Two visible rows had queued two labels and two button texts. Init replaces the label storage
    // but leaves the buttons alive until the next Layout, so their pointers are still valid for
    // DrawQueued.
    EXPECT_EQ(font.queueCount, 2);  // the buttons' own texts stay
    font.DrawQueued();
}

TEST(TitleAnim, InitRespawnsAtOnceAndUpdateGlides)
{
    SeedRandom(7);
    TitleAnim anim;
    anim.Init();
    EXPECT_FLOAT_EQ(anim.progress, 0.0f);
    // Start and target both lie on a circle of radius 3 around the origin, hence 9.
    EXPECT_NEAR(anim.previousX * anim.previousX + anim.previousZ * anim.previousZ, 9.0f, 1e-3f);
    EXPECT_GE(anim.previousZ, 0.0f);  // Init's point lies on the upper half
    EXPECT_NEAR(anim.x * anim.x + anim.z * anim.z, 9.0f, 1e-3f);
    // The two z values have opposite signs or one is zero, so the glide crosses to the other half.
    EXPECT_LE(anim.z * anim.previousZ, 0.0f);
    EXPECT_GE(anim.scale, 0.7f);
    EXPECT_LE(anim.scale, 1.3f);
    anim.Update(0.2f);
    // Progress runs at 2.25 per second: 0.2 gives 0.45, and 0.5 more would give 1.575, past the
    // end at 1.
    EXPECT_FLOAT_EQ(anim.progress, 0.45f);
    const float x = anim.x;
    anim.Update(0.5f);  // past the end: respawned
    // The part past 1 is not carried over. The old target becomes the new start, so the movement
    // has no jump.
    EXPECT_FLOAT_EQ(anim.progress, 0.0f);
    EXPECT_FLOAT_EQ(anim.previousX, x);
}

TEST(TitleAnim, RespawnCrossesTheCircle)
{
    // The fixed seed repeats the same random targets on each run, and 200 rounds try many of them.
    SeedRandom(3);
    for (int i = 0; i < 200; ++i) {
        TitleAnim anim;
        // Odd rounds start at (3, 0), where z has no sign and x must decide; even rounds start at
        // (1, -2), where z does.
        anim.x = (i % 2) ? 3.0f : 1.0f;
        anim.z = (i % 2) ? 0.0f : -2.0f;
        anim.Respawn();
        if (anim.previousZ != 0.0f) {
            EXPECT_LE(anim.z * anim.previousZ, 0.0f);
        } else if (anim.z != 0.0f) {
            // x = 3 gives z = 0: the x test decides.
            EXPECT_LE(anim.x * anim.previousX, 0.0f);
        }
    }
}
