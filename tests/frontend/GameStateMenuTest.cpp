#include "frontend/GameStateMenu.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/EndLoghi.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/screens/SelectTeam.h"
#include "frontend/screens/SelectTraining.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/TitleAnim.h"
#include "platform/FakeInputBackend.h"
#include "shell/session/NetRole.h"
#include "shell/settings/ComputerIni.h"
#include "tests/frontend/MenuTestData.h"

#include <cstring>
#include <typeinfo>

namespace {

// Competition screens stand in for the ones the competitions build.
template <int N>
class CompetitionScreen : public MainMenu {};
// A factory for the screen registry. Each N gives a class of its own, so typeid can tell which
// registered screen was opened though all are main menus underneath.
template <int N>
MenuBase* Make()
{
    return new CompetitionScreen<N>;
}

// Read by the link's lambdas at each call, so the table's loop changes the competition by setting
// these two, without a new link. A kind of -1 is no competition.
int32_t g_Kind = -1;
bool g_FinalPhase = false;

struct FirstMenuCase {
    uint8_t role;
    uint8_t stage;
    int32_t kind;
    bool finalPhase;
    uint8_t previousState;
    const std::type_info& screen;
};

class GameStateMenuTest : public MenuTest {
protected:
    // The role and the link outlive a test; a default link takes the competition away again before
    // the base fixture cleans up.
    void TearDown() override
    {
        g_NetRole = kNetRoleNone;
        SetCompetitionLink(CompetitionLink());
        MenuTest::TearDown();
    }
    // The state loads its own font and clears the texture cache when it ends.
    void SetUp() override
    {
        MenuTest::SetUp();
        font.Release();
        g_TextureManager.Clear();
    }
    // Runs the state with the input held for the frames.
    static bool Frames(GameStateMenu& state, FakeInputBackend& fake, int scanCode, int frames)
    {
        // A negative scan code means no key. The key goes up after the last update, so the state
        // sees the release only in the next call, which is why presses of Enter are followed by
        // one frame without a key.
        if (scanCode >= 0) fake.SetKey(scanCode, true);
        bool running = true;
        for (int i = 0; i < frames && running; ++i) running = state.Update(0.02f);
        if (scanCode >= 0) fake.SetKey(scanCode, false);
        return running;
    }
};

class LeavesTheWorkingFolder : public MainMenu {
public:
    static MenuBase* Make() { return new LeavesTheWorkingFolder; }
    void Init(Font* font, IniFile* texts) override
    {
        MainMenu::Init(font, texts);
        // Comes after the base's set-up, so that the cut folder list is what the screen leaves
        // behind for whatever the state loads next.
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, "");
    }
};

constexpr int kEnter = 28, kEscape = 1, kLeft = 203, kRight = 205, kDown = 208;

}  // namespace

TEST_F(GameStateMenuTest, FirstMenuByStageCompetitionAndPreviousState)
{
    RegisterScreen(ScreenId::KnockoutMenu, Make<0>);
    RegisterScreen(ScreenId::ChampionshipDay, Make<1>);
    RegisterScreen(ScreenId::OlympicDay, Make<4>);
    RegisterScreen(ScreenId::OlympicFinalMenu, Make<5>);
    CompetitionLink link;
    link.kind = [] { return g_Kind; };
    link.isFinalPhase = [] { return g_FinalPhase; };
    SetCompetitionLink(link);
    // The rows also fix the precedence. A host or client with a known stage ignores the
    // competition (the client's pitch stage wins over kind 1), stage 77 falls through to kind 0's
    // screen, and a lost connection ignores its stage. Otherwise the competition decides, and with
    // kind -1 the previous state does. The final phase changes kind 1 to the knockout screen and
    // kind 4 to screen 5.
    const FirstMenuCase cases[] = {
        {kNetRoleNone, kNetMenuNone, -1, false, kStateLoghi, typeid(EndLoghi)},
        {kNetRoleNone, kNetMenuNone, -1, false, kStateTraining, typeid(SelectTraining)},
        {kNetRoleNone, kNetMenuNone, -1, false, kStateInGame, typeid(MainMenu)},
        {kNetRoleNone, kNetMenuNone, -1, false, kStateMenu, typeid(MainMenu)},
        {kNetRoleNone, kNetMenuNone, 0, false, kStateInGame, typeid(CompetitionScreen<0>)},
        {kNetRoleNone, kNetMenuNone, 1, false, kStateInGame, typeid(CompetitionScreen<1>)},
        {kNetRoleNone, kNetMenuNone, 1, true, kStateInGame, typeid(CompetitionScreen<0>)},
        {kNetRoleNone, kNetMenuNone, 2, false, kStateInGame, typeid(CompetitionScreen<0>)},
        {kNetRoleNone, kNetMenuNone, 3, false, kStateInGame, typeid(CompetitionScreen<0>)},
        {kNetRoleNone, kNetMenuNone, 4, false, kStateInGame, typeid(CompetitionScreen<4>)},
        {kNetRoleNone, kNetMenuNone, 4, true, kStateInGame, typeid(CompetitionScreen<5>)},
        {kNetRoleNone, kNetMenuNone, 5, false, kStateInGame, typeid(CompetitionScreen<5>)},
        {kNetRoleNone, kNetMenuNone, 6, false, kStateInGame, typeid(MainMenu)},  // no screen: the main menu
        {kNetRoleHost, kNetMenuTeam, -1, false, kStateLoghi, typeid(SelectTeam)},
        {kNetRoleClient, kNetMenuPitch, 1, false, kStateLoghi, typeid(SelectPitch)},
        {kNetRoleClient, kNetMenuControllers, -1, false, kStateInGame, typeid(SelectControllers)},
        {kNetRoleClient, kNetMenuMatch, -1, false, kStateInGame, typeid(MainMenu)},
        {kNetRoleHost, kNetMenuNone, 0, false, kStateInGame, typeid(MainMenu)},
        {kNetRoleHost, 77, 0, false, kStateInGame, typeid(CompetitionScreen<0>)},  // an unknown stage
        {kNetRoleLost, kNetMenuTeam, -1, false, kStateTraining, typeid(SelectTraining)},
    };
    for (const FirstMenuCase& c : cases) {
        g_NetRole = c.role;
        g_ResumeMenu = static_cast<NetMenuStage>(c.stage);
        g_Kind = c.kind;
        g_FinalPhase = c.finalPhase;
        g_PreviousStateId = c.previousState;
        MenuBase* screen = GameStateMenu::CreateFirstMenu();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(typeid(*screen), c.screen)
            << int(c.role) << " " << int(c.stage) << " " << c.kind << " " << int(c.previousState);
        delete screen;
    }
    for (ScreenId id :
         {ScreenId::KnockoutMenu, ScreenId::ChampionshipDay, ScreenId::OlympicDay, ScreenId::OlympicFinalMenu})
        RegisterScreen(id, nullptr);
}

TEST_F(GameStateMenuTest, TheMessageBoxAsksItsOwnQuestionAndAnswers)
{
    FakeInputBackend fake;
    SetInputBackend(&fake);
    g_ComputerIni.Clear();
    InitControllers();
    g_PreviousStateId = kStateMenu;
    GameStateMenu state;
    state.Init();
    ASSERT_NE(dynamic_cast<MainMenu*>(state.current), nullptr);
    state.ShowMessageBox("SELECTNET", "LOSE1", "LOSE2", kBoxOk);
    EXPECT_EQ(state.boxSecond, nullptr);
    EXPECT_STREQ(state.boxFirst->GetText(), "OK");
    EXPECT_STREQ(state.boxUpper, "THE CONNECTION WAS LOST");
    // A question asked while the OK box is still on screen gets buttons of its own.
    state.ShowMessageBox("SELECTNET", "DISC1", "DISC2", kBoxYesNo);
    ASSERT_NE(state.boxSecond, nullptr);
    EXPECT_STREQ(state.boxFirst->GetText(), "YES");
    EXPECT_STREQ(state.boxSecond->GetText(), "NO");
    EXPECT_TRUE(state.boxFirst->IsFocused());
    // Left moves to NO; the screen gets no input while the box is shown.
    EXPECT_TRUE(Frames(state, fake, kLeft, 2));
    EXPECT_TRUE(state.boxSecond->IsFocused());
    // Holding down for 0.4 s would move the cursor of a screen that got the input; here it stays
    // where it was.
    EXPECT_TRUE(Frames(state, fake, kDown, 20));
    EXPECT_EQ(static_cast<MainMenu*>(state.current)->column.cursor, kMainExhibition);
    EXPECT_TRUE(Frames(state, fake, kEnter, 2));
    EXPECT_TRUE(Frames(state, fake, -1, 1));
    // NO is the second button, hence the answer 2; the first button answers 1.
    EXPECT_EQ(state.input.answer, 2);
    EXPECT_EQ(state.boxActive, 0);
    // The YES/QUIT box: QUIT ends the program, YES answers 1.
    state.ShowMessageBox("SELECTNET", "DISC1", "DISC2", kBoxYesQuit);
    EXPECT_STREQ(state.boxSecond->GetText(), "QUIT");
    EXPECT_TRUE(Frames(state, fake, kEnter, 2));
    EXPECT_TRUE(Frames(state, fake, -1, 1));
    EXPECT_EQ(state.input.answer, 1);
    // An OK box asks nothing: closing it answers nothing that a screen could take for YES.
    state.ShowMessageBox("SELECTNET", "LOSE1", "LOSE2", kBoxOk);
    EXPECT_TRUE(Frames(state, fake, kEnter, 2));
    EXPECT_TRUE(Frames(state, fake, -1, 1));
    EXPECT_EQ(state.boxActive, 0);
    EXPECT_EQ(state.input.answer, 0);
    state.ShowMessageBox("SELECTNET", "DISC1", "DISC2", kBoxYesQuit);
    EXPECT_TRUE(Frames(state, fake, kLeft, 2));
    EXPECT_TRUE(Frames(state, fake, kEnter, 2));
    EXPECT_FALSE(Frames(state, fake, -1, 1));
    state.Exit();
    ReleaseControllers();
    // The fake is a local object, so the backend pointer must be cleared before it goes out of
    // scope, and after the controllers are released.
    SetInputBackend(nullptr);
}

TEST_F(GameStateMenuTest, ScreensCrossFadeAndTheTitleSizesTheLeaves)
{
    FakeInputBackend fake;
    SetInputBackend(&fake);
    g_ComputerIni.Clear();
    InitControllers();
    g_PreviousStateId = kStateLoghi;
    GameStateMenu state;
    state.Init();
    EXPECT_EQ(g_PreviousStateId, kStateLoghi);
    ASSERT_NE(dynamic_cast<EndLoghi*>(state.current), nullptr);
    EXPECT_NE(state.background, nullptr);  // its folder set by the state, not left by the screen
    EXPECT_NE(state.logo, nullptr);
    // Pixels become device coordinates as x / 320 - 1, so 69 gives about -0.784; a title adds its
    // stretch to the 69.
    EXPECT_FLOAT_EQ(state.leafQuads[0][6].x, 69 / 320.0f - 1);  // no title, no stretch
    EXPECT_TRUE(Frames(state, fake, -1, 30));                   // 0.5 s of glide, then the fade begins
    ASSERT_NE(state.incoming, nullptr);
    EXPECT_NE(dynamic_cast<MainMenu*>(state.incoming), nullptr);
    EXPECT_TRUE(Frames(state, fake, -1, 60));
    EXPECT_EQ(state.incoming, nullptr);
    ASSERT_NE(dynamic_cast<MainMenu*>(state.current), nullptr);
    // Leaves: 69 + w with w a multiple of 33 pixels.
    const float w = (state.leafQuads[0][6].x + 1) * 320 - 69;
    // The small offset keeps a rounding error from failing the test: 65.999 alone would leave
    // 32.999, but 66.009 leaves 0.009. As 0 is a multiple too, the next check demands a real
    // stretch.
    EXPECT_NEAR(std::fmod(w + 0.01f, 33.0f), 0.0f, 0.05f);
    EXPECT_GT(w, 0.0f);
    EXPECT_STREQ(state.helpTexts[0][0].text, state.current->helpLines[0]);
    // Escape twice: QUIT, then the program ends.
    EXPECT_TRUE(Frames(state, fake, kEscape, 1));
    EXPECT_TRUE(Frames(state, fake, -1, 1));
    // Escape acts in the frame it goes down, unlike Enter; the empty frame between makes this a
    // second press.
    EXPECT_FALSE(Frames(state, fake, kEscape, 1));
    state.Exit();
    ReleaseControllers();
    SetInputBackend(nullptr);
}

TEST_F(GameStateMenuTest, EndLoghiGlidesInHalfASecondOrAtConfirm)
{
    EndLoghi* screen = Open(new EndLoghi);
    EXPECT_EQ(screen->backdrop, kBackdropNone);
    EXPECT_STREQ(screen->title, "");
    EXPECT_NE(screen->logo, nullptr);
    EXPECT_TRUE(Run(*screen, MenuInput(), 1, 0.25f).IsStay());
    const DeviceRect half = screen->LogoRect();
    // Half the time is half the way: the mean of -1.0375 and -0.06875 is -0.553125.
    EXPECT_FLOAT_EQ(half.x0, (-1.0375f + -0.06875f) / 2);
    EXPECT_TRUE(Is<MainMenu>(Run(*screen, MenuInput(), 1, 0.25f)));
    EXPECT_FLOAT_EQ(screen->LogoRect().y1, 0.8666667f);
    screen->Release();
    delete screen;
    screen = Open(new EndLoghi);
    MenuInput confirm;
    confirm.confirm = 1;
    EXPECT_TRUE(Is<MainMenu>(Run(*screen, confirm, 1)));
    // Confirm ends the glide in the first 0.02 s, and the logo is put at its final place rather
    // than left on the way.
    EXPECT_FLOAT_EQ(screen->LogoRect().x0, -0.06875f);
    screen->Release();
    delete screen;
}

TEST_F(GameStateMenuTest, TheBackdropIsFoundWhateverFolderTheFirstScreenLeaves)
{
    FakeInputBackend fake;
    SetInputBackend(&fake);
    g_ComputerIni.Clear();
    InitControllers();
    // A competition's first screen whose set-up ends on the working directory's folder.
    RegisterScreen(ScreenId::KnockoutMenu, LeavesTheWorkingFolder::Make);
    CompetitionLink link;
    link.kind = [] { return int32_t{0}; };
    SetCompetitionLink(link);
    GameStateMenu state;
    state.Init();
    // The screen exists by now, so the registry can be cleared; doing it before the next assertion
    // clears it even if that one ends the test.
    RegisterScreen(ScreenId::KnockoutMenu, nullptr);
    ASSERT_NE(dynamic_cast<LeavesTheWorkingFolder*>(state.current), nullptr);
    EXPECT_NE(state.background, nullptr);
    EXPECT_NE(state.leaves[0], nullptr);
    EXPECT_NE(state.logo, nullptr);
    state.Exit();
    ReleaseControllers();
    SetInputBackend(nullptr);
}
