// The controller assignment: the icons' places and slides, the pushes of each
// controller's own stick, the places' clashes, and what confirm and back need.
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/screens/SelectTraining.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/ui/ScrollList.h"
#include "tests/frontend/MenuTestData.h"

namespace {

// Gives the tests a clean link to return to and a live view of the match set-up. Push drives the
// screen through the global controller state, and the results are read back through slots.
class SelectControllersTest : public MenuTest {
protected:
    void TearDown() override
    {
        // An empty link takes CompetitionFake away again, so a competition installed by one test
        // does not reach the next.
        SetCompetitionLink(CompetitionLink());
        MenuTest::TearDown();
    }
    // Pushes controller i's stick for one frame, then lets the icon slide home.
    void Push(SelectControllers& screen, int controller, int x)
    {
        // The push goes into the controller's own state, while the MenuInput stays neutral. That
        // keeps it apart from the menu's up and down, which moves the team list in a drill.
        g_Controllers[controller].x = x;
        screen.Update(0.02f, MenuInput(), nullptr);
        g_Controllers[controller].x = 0;
        // 100 frames of 0.02 s are 2 s, and at the icon speed of 0.5 a second that covers 1.0
        // unit, enough for a move to the next column.
        for (int i = 0; i < 100; ++i) screen.Update(0.02f, MenuInput(), nullptr);
    }
    // Points into the global set-up, so it shows what the screen has written without being fetched
    // again.
    const uint8_t* slots = g_MatchSetup.controllers;
};

// A competition match between the entries of the teams in the set-up.
struct CompetitionFake {
    // Static because the lambdas in Install capture nothing and can reach only data that outlives
    // the call.
    static bool human[2];
    // One byte holds a side's two places: the low half is the first place, the high half the
    // second, and F is an empty place. 0x10 means controller 0 in the first and controller 1 in
    // the second.
    static uint8_t bytes[2];
    static void Install()
    {
        CompetitionLink link;
        link.kind = [] { return int32_t{1}; };
        link.hasCurrentDay = [] { return true; };
        link.sideIsHuman = [](int side) { return human[side]; };
        link.sideControllers = [](int side) { return bytes[side]; };
        link.setSideControllers = [](int side, uint8_t value) { bytes[side] = value; };
        SetCompetitionLink(link);
    }
};
// With both sides human the screen asks for a controller on each of them, which the sidesNeeded
// check of 2 relies on.
bool CompetitionFake::human[2] = {true, true};
uint8_t CompetitionFake::bytes[2] = {0xFF, 0xFF};

MenuInput Confirm()
{
    MenuInput input;
    input.confirm = 1;
    return input;
}

}  // namespace

TEST_F(SelectControllersTest, IconsStandBetweenTheTeamsOneBelowAnother)
{
    // With three icons the tops are 58.75 apart: 100 + 58.75 is 158.75, then 217.5 and 276.25.
    EXPECT_FLOAT_EQ(SelectControllers::IconTop(0, 3), 158.75f);
    EXPECT_FLOAT_EQ(SelectControllers::IconTop(1, 3), 217.5f);
    EXPECT_FLOAT_EQ(SelectControllers::IconTop(2, 3), 276.25f);
    g_MatchSetup.controllers[2] = 1;  // kept from the last match: keyboard 2 under team B
    SelectControllers* screen = Open(new SelectControllers);
    EXPECT_EQ(g_ResumeMenu, kNetMenuControllers);
    // Controller 0 holds no place in the set-up, so its icon starts in the middle.
    EXPECT_FLOAT_EQ(screen->iconX[0], screen->ColumnX(kColumnMiddle));
    EXPECT_FLOAT_EQ(screen->iconX[1], screen->ColumnX(kColumnB));
    EXPECT_TRUE(ColoursEqual(screen->iconColours[1], SlotColour(kSlotB0)));
    EXPECT_FLOAT_EQ(screen->iconSpeed, 0.5f);  // 80 pixels a second
    screen->Release();
    delete screen;
}

TEST_F(SelectControllersTest, PushesSlideIconsAcrossOneSideAtATime)
{
    // Team A has two places, so a third controller is needed to find both taken.
    g_ControllerCount = 3;
    g_ControllerKinds[2] = kControllerGame;
    SelectControllers* screen = Open(new SelectControllers);
    Push(*screen, 0, 1000);
    EXPECT_EQ(slots[kSlotB0], 0);
    EXPECT_FLOAT_EQ(screen->iconX[0], screen->ColumnX(kColumnB));
    // From team B a push to the left goes back to the middle, a second one to team A.
    Push(*screen, 0, -1000);
    // Going back to the middle must free the place, or the controller would hold one on both sides
    // after the next push.
    EXPECT_EQ(slots[kSlotB0], kComputerController);
    EXPECT_FLOAT_EQ(screen->iconX[0], screen->ColumnX(kColumnMiddle));
    Push(*screen, 0, -1000);
    EXPECT_EQ(slots[kSlotA0], 0);
    // A second controller takes team A's other place; a third finds none there.
    Push(*screen, 1, -1000);
    EXPECT_EQ(slots[kSlotA1], 1);
    Push(*screen, 2, -1000);
    // The refused push must leave both holders where they were and the third icon in the middle.
    EXPECT_EQ(slots[kSlotA0], 0);
    EXPECT_EQ(slots[kSlotA1], 1);
    EXPECT_FLOAT_EQ(screen->iconX[2], screen->ColumnX(kColumnMiddle));
    screen->Release();
    delete screen;
}

TEST_F(SelectControllersTest, SlidingIconsMoveAtTheirSpeedAndSnapHome)
{
    SelectControllers* screen = Open(new SelectControllers);
    const float middle = screen->ColumnX(kColumnMiddle), b = screen->ColumnX(kColumnB);
    g_Controllers[0].x = 1000;
    screen->Update(0.02f, MenuInput(), nullptr);
    g_Controllers[0].x = 0;
    screen->Update(0.1f, MenuInput(), nullptr);
    // 0.1 s at 0.5 a second is 0.05. The frame that took the push does not move the icon, or the
    // result would be 0.06.
    EXPECT_NEAR(screen->iconX[0], middle + 0.05f, 1e-5f);
    screen->Update(1.0f, MenuInput(), nullptr);
    // The long frame has to end exactly on the column, not a step beyond it.
    EXPECT_FLOAT_EQ(screen->iconX[0], b);
    screen->Release();
    delete screen;
}

TEST_F(SelectControllersTest, ConfirmNeedsAControllerAndBackReturns)
{
    // Set before the screen opens, because opening is what replaces a controller that is not there
    // with kComputerController.
    g_MatchSetup.controllers[0] = 5;  // a joypad that is gone
    SelectControllers* screen = Open(new SelectControllers);
    EXPECT_EQ(slots[kSlotA0], kComputerController);
    EXPECT_EQ(screen->SidesHoldingControllers(), 0);
    // No side holds a controller, so confirm has to stay on the screen.
    EXPECT_TRUE(screen->Update(0.02f, Confirm(), nullptr).IsStay());
    MenuInput back;
    back.back = 1;
    MenuUpdateResult result = screen->Update(0.02f, back, nullptr);
    EXPECT_TRUE(result.Next() && dynamic_cast<SelectPitch*>(result.Next()));
    delete result.Next();
    screen->Release();
    delete screen;
}

TEST_F(SelectControllersTest, TrainingTakesOneControllerForTeamAFromTheList)
{
    g_MatchSetup.drill = 16;
    // Kept from a match: opening the screen for a drill must empty team B's place.
    g_MatchSetup.controllers[2] = 1;
    g_GameOptions.pitch = 3;
    SelectControllers* screen = Open(new SelectControllers);
    EXPECT_EQ(slots[kSlotB0], kComputerController);
    // Three venues are unlocked, so the drill's arena must be 0, 1 or 2.
    EXPECT_LT(g_MatchSetup.arena, 3);
    ASSERT_NE(screen->teamList, nullptr);
    EXPECT_EQ(screen->frames[1], nullptr);
    Push(*screen, 1, 1000);  // team B has no place for a player
    EXPECT_EQ(slots[kSlotB0], kComputerController);
    // Controller 0 goes first and takes the one place, so the same push by controller 1 finds
    // none.
    Push(*screen, 0, -1000);
    Push(*screen, 1, -1000);  // only one place in a drill
    EXPECT_EQ(slots[kSlotA0], 0);
    EXPECT_EQ(slots[kSlotA1], kComputerController);
    MenuInput down;
    down.y = 1000;
    screen->Update(0.02f, down, nullptr);
    // The list step sets team A's team and its name text within the same Update.
    EXPECT_EQ(g_MatchSetup.teams[0], 1);
    EXPECT_STREQ(screen->nameTexts[0], "BARBER");
    MenuInput back;
    back.back = 1;
    MenuUpdateResult result = screen->Update(0.02f, back, nullptr);
    // With a drill set, back leads to the drill choice and not to the venue choice as in a match.
    EXPECT_TRUE(result.Next() && dynamic_cast<SelectTraining*>(result.Next()));
    delete result.Next();
    screen->Release();
    delete screen;
}

TEST_F(SelectControllersTest, CompetitionPlacesComeFromTheMatchAndClashesAreCleared)
{
    // The expected places are in the order A0, A1, B0, B1.
    struct Case {
        uint8_t bytes[2];
        uint8_t expected[4];
    };
    const Case cases[] = {
        {{0x10, 0xFF}, {0, 1, kComputerController, kComputerController}},  // A: keyboards 1 and 2
        {{0xF0, 0xF0},
         {kComputerController, kComputerController, kComputerController,
          kComputerController}},  // both on keyboard 1: cleared
        {{0xF7, 0xFF},
         {kComputerController, kComputerController, kComputerController, kComputerController}},  // a gone pad
    };
    for (const Case& c : cases) {
        CompetitionFake::bytes[0] = c.bytes[0];
        CompetitionFake::bytes[1] = c.bytes[1];
        CompetitionFake::Install();
        SelectControllers* screen = Open(new SelectControllers);
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(slots[slot], c.expected[slot]) << slot;
        // In the first case team A holds two controllers and team B none, so confirm still has to
        // stay: it counts sides, not controllers.
        EXPECT_EQ(screen->sidesNeeded, 2);
        EXPECT_EQ(screen->helpLines[2][0], 0);
        // Both sides need a controller; back does nothing in a competition.
        EXPECT_TRUE(screen->Update(0.02f, Confirm(), nullptr).IsStay());
        MenuInput back;
        back.back = 1;
        EXPECT_TRUE(screen->Update(0.02f, back, nullptr).IsStay());
        screen->Release();
        delete screen;
    }
    // One controller a side without a clash: 0xF0 puts controller 0 in A0 and 0xF1 puts controller
    // 1 in B0.
    CompetitionFake::bytes[0] = 0xF0;
    CompetitionFake::bytes[1] = 0xF1;
    CompetitionFake::Install();
    SelectControllers* screen = Open(new SelectControllers);
    EXPECT_EQ(slots[kSlotA0], 0);
    EXPECT_EQ(slots[kSlotB0], 1);
    MenuUpdateResult loading = screen->Update(0.02f, Confirm(), nullptr);
    EXPECT_NE(loading.Next(), nullptr);
    delete loading.Next();
    // After confirm the link's bytes must still describe the places shown: an empty second place
    // and controller 0 make 0xF0.
    EXPECT_EQ(CompetitionFake::bytes[0], 0xF0);
    EXPECT_EQ(CompetitionFake::bytes[1], 0xF1);
    screen->Release();
    delete screen;
}
