// The pause menu, the in-play options, the camera choice and the statistics screen
// over a fake play state: which buttons are enabled and focused, the held keys'
// timing, what each button opens, the statistics' selector and columns, and a
// screenshot of each screen drawn from the data set.
#include "frontend/options/MenuOptionsScreen.h"
#include "graphics/camera/Camera.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/Slider.h"
#include "net/NetClient.h"
#include "shell/data/FolderLists.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"
#include "sim/statistics/MatchStatistics.h"
#include "states/overlays/MainInGame.h"
#include "states/overlays/OptionsInGame.h"
#include "states/overlays/PauseSource.h"
#include "states/overlays/SelectCamera.h"
#include "states/overlays/ShowStatics.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The held-key checks count in these steps: 12 frames are 0.2 s and 14 are about 0.233 s, on
// either side of the 0.21 s repeat.
constexpr float kFrame = 1.0f / 60.0f;

// Stands for the HUD the pause menu returns to.
class HudStandIn : public MenuBase {
public:
    void Init(Font*, IniFile*) override {}
    MenuUpdateResult Update(float, const MenuInput&, SoundSource*) override { return MenuUpdateResult::Stay(); }
    void Draw(uint8_t, Font*) override {}
    void Release() override {}
};

// Answers the menus from plain fields and counts what they ask play to do. The menus see changes
// to the fields on their next update, so a test can start a script or drop the replay while a menu
// is open.
class FakePlay : public PauseSource {
public:
    bool IsRunning() const override { return true; }
    bool IsTraining() const override { return training; }
    bool IsEnded() const override { return ended; }
    bool ScriptRunning() const override { return script; }
    bool ReplayAvailable() const override { return replay; }
    // A drill has one team only, so a screen that asks for team 1 is told there is none.
    bool HasTeam(int team) const override { return !training || team == 0; }
    // The teams stand at opposite ends, so one field gives both signs.
    int TeamSideSign(int team) const override { return team == 0 ? sideOfTeamA : -sideOfTeamA; }
    int TeamPoints(int team) const override { return points[team]; }
    int TeamSetsWon(int team) const override { return setsWon[team]; }
    const MatchStatistics* Statistics() const override { return &statistics; }
    int32_t CameraMode() const override { return mode; }
    float CameraEyeZ() const override { return eyeZ; }
    int32_t SavedCameraMode() const override { return savedMode; }
    // Only records the mode and leaves the mode field alone, so a test can tell a choice from the
    // camera in use.
    void ChooseCameraMode(int32_t newMode, float) override { chosen = newMode; }
    // The caller owns the new object; the tests take it into a unique_ptr. The count shows how
    // often a menu went back to play.
    MenuBase* NewHud() override
    {
        ++huds;
        return new HudStandIn;
    }
    void RestartDrill() override { ++restarts; }
    void ApplySoundOptions() override { ++soundApplied; }

    bool training = false, ended = false, script = false, replay = false;
    int sideOfTeamA = -1;
    int points[2] = {};
    int setsWon[2] = {};
    MatchStatistics statistics;
    // The mode in use and the saved one differ by default, so a menu that reads the wrong one
    // focuses another button.
    int32_t mode = kCameraService1;
    float eyeZ = 0.0f;
    int32_t savedMode = kCameraSide;
    // -1 means that nothing has been chosen yet.
    int32_t chosen = -1;
    int huds = 0, restarts = 0, soundApplied = 0;
};

// One frame of input; with no arguments it stands for released keys. A positive y moves the focus
// down and a negative one up.
MenuInput Input(int y = 0, bool confirm = false, bool back = false)
{
    MenuInput in;
    in.y = static_cast<int16_t>(y);
    in.confirm = confirm ? 1 : 0;
    in.back = back ? 1 : 0;
    return in;
}

// Rows of kListNameSize characters, the layout the global team name table points to.
char g_Names[2][kListNameSize] = {"ANIMAL", "ZODIAC"};

// Registers the fake play state for every menu and gives each test a fresh match result. The name
// table, its count and the network role are globals, so TearDown restores or resets them even when
// a test has changed them.
class PauseMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.Ok());
        SetPauseSource(&play);
        // A result left by another test would add set scores to the statistics screen.
        g_MatchResult = MatchResult();
        savedNames = g_TeamNames[1];
        savedCount = g_TeamCounts[1];
        // Category 1, set below, selects this slot; team indices 0 and 1 then give ANIMAL and
        // ZODIAC.
        g_TeamNames[1] = g_Names;
        g_TeamCounts[1] = 2;
        g_MatchSetup.category = 1;
        g_MatchSetup.teams[0] = 0;
        g_MatchSetup.teams[1] = 1;
    }
    void TearDown() override
    {
        // The fake play state is a member and must be unregistered before it is destroyed.
        SetPauseSource(nullptr);
        g_TeamNames[1] = savedNames;
        g_TeamCounts[1] = savedCount;
        g_MatchResult = MatchResult();
        // A test that stops halfway could otherwise leave the client role set for the next one.
        g_NetRole = kNetRoleNone;
    }
    // Frames of the same input; stops at the first answer other than stay.
    MenuUpdateResult Run(MenuBase& screen, const MenuInput& input, int frames = 1)
    {
        // The loop below needs a fresh result to read as stay; otherwise no frame would run.
        MenuUpdateResult result;
        // Frames after the first other answer are not run, so a screen is not updated again once
        // it has asked to close or to open another, and no second new screen is created and lost.
        for (int i = 0; i < frames && result.IsStay(); ++i) {
            screen.Tick(kFrame);
            result = screen.Update(kFrame, input, nullptr);
        }
        return result;
    }
    // A press and release of confirm on the focused button.
    MenuUpdateResult Click(MenuBase& screen)
    {
        // The answer to the press is dropped: these buttons act on the release, whose answer is
        // returned. A screen that acts on the press needs Run instead.
        Run(screen, Input(0, true));
        return Run(screen, Input());
    }
    // Collects the drawing faults of the whole frame and of each button, so a test can report them
    // all at once. The screen must have been initialised, as the buttons are created by then.
    std::vector<std::string> Misfits(MenuBase& screen, Button* const* buttons, int count, const char* what)
    {
        std::vector<std::string> misfits = kit.FrameMisfits(screen, what);
        for (int i = 0; i < count; ++i)
            for (const std::string& m : kit.ButtonMisfits(*buttons[i], what)) misfits.push_back(m);
        return misfits;
    }

    // Opens the window, font and texts the screens draw with. Tests go on only if it is ready,
    // which SetUp asserts first.
    MenuScreenKit kit{kStateInGame};
    FakePlay play;
    char (*savedNames)[kListNameSize] = nullptr;
    uint8_t savedCount = 0;
};

TEST_F(PauseMenusTest, ButtonsOpenEnabledAndFocusedAsPlayStands)
{
    struct Case {
        bool training, ended, script, replay;
        const char* scoutLabel;
        // In button order: back, scout, camera, options, replay, exit.
        bool enabled[kPauseButtonCount];
        int focus;
        const char* shot;
    };
    // Back is off once the match or drill has ended, camera is off at the end or during a script,
    // and replay needs one to be available and is off in training even then. The focus starts on
    // back, or on scout when back is off.
    const Case cases[] = {
        {false, false, false, true, "STATISTICS", {true, true, true, true, true, true}, kPauseBack, "pause_menu"},
        {false, false, false, false, "STATISTICS", {true, true, true, true, false, true}, kPauseBack, nullptr},
        {false, true, false, true, "STATISTICS", {false, true, false, true, true, true}, kPauseScout, "pause_menu_end"},
        {false, false, true, true, "STATISTICS", {true, true, false, true, true, true}, kPauseBack, nullptr},
        {true, false, false, true, "RESTART", {true, true, true, true, false, true}, kPauseBack, "pause_menu_training"},
        {true, true, false, false, "RESTART", {false, true, false, true, false, true}, kPauseScout, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "training " << c.training << " ended " << c.ended << " script " << c.script
                                        << " replay " << c.replay);
        play.training = c.training;
        play.ended = c.ended;
        play.script = c.script;
        play.replay = c.replay;
        // A new menu for each case, because the label and the starting focus are set up in Init.
        MainInGame menu;
        EXPECT_EQ(menu.live, 0);
        EXPECT_EQ(menu.ownMusic, 1);
        EXPECT_EQ(menu.backdrop, 1);
        menu.Init(kit.GetFont(), kit.Texts());
        EXPECT_STREQ(menu.title, "PAUSE");
        // The same button offers the statistics in a match and starts a drill over in training.
        EXPECT_STREQ(menu.buttons[kPauseScout]->GetText(), c.scoutLabel);
        for (int i = 0; i < kPauseButtonCount; ++i) {
            EXPECT_EQ(menu.buttons[i]->IsEnabled(), c.enabled[i]) << "button " << i;
            // Compared for all buttons, so two focused at once would fail as well.
            EXPECT_EQ(menu.buttons[i]->IsFocused(), i == c.focus) << "button " << i;
        }
        EXPECT_EQ(menu.focus, c.focus);
        // Only cases with a name are drawn; the others differ from them in ways the flags above
        // already check.
        if (c.shot) {
            kit.DrawAndSave(menu, c.shot);
            const FramePixels pixels;
            // The rows lie a seventh of 360 apart. With focus 0 this is 47.5 + 51.4, cut to 98;
            // with focus 1 it is 47.5 + 102.9, cut to 150.
            const int top = static_cast<int>(47.5f + 360.0f / 7.0f * (c.focus + 1));
            // Looks for the focus colour inside the row of the focused button. More than 10 pixels
            // are asked for, so a few stray ones do not pass as a label.
            EXPECT_GT(pixels.Count(220, top, 420, top + 25, IsFocusOrange), 10) << "the focused label";
            for (const std::string& m : Misfits(menu, menu.buttons, kPauseButtonCount, "MAIN_INGAME"))
                ADD_FAILURE() << m;
        }
        menu.Release();
    }
}

TEST_F(PauseMenusTest, AtTheEndBackJumpsToExitAndThenLeaves)
{
    play.ended = true;
    MainInGame menu;
    menu.Init(kit.GetFont(), kit.Texts());
    // Up finds no enabled button above and leaves the focus where it is; it does not wrap round to
    // exit.
    Run(menu, Input(-1000));
    EXPECT_EQ(menu.focus, kPauseScout) << "BACK and CAMERA are disabled above SCOUT";
    // Releases the key, so that the next press acts at once instead of waiting for the repeat.
    Run(menu, Input());
    // The first back only moves the focus to exit; the second one, pressed or repeated, leaves.
    EXPECT_TRUE(Run(menu, Input(0, false, true)).IsStay());
    EXPECT_EQ(menu.focus, kPauseExit);
    EXPECT_TRUE(Run(menu, Input(0, false, true), 12).IsStay()) << "0.2 s held";
    // Set just before leaving, so the check below shows that leaving itself resets the role.
    g_NetRole = kNetRoleClient;
    // 12 frames held so far make 0.2 s; two more pass 0.21 s, and the held key acts a second time.
    EXPECT_TRUE(Run(menu, Input(0, false, true), 2).IsLeave());
    EXPECT_EQ(g_NetRole, kNetRoleNone) << "leaving closes the network game";
    // Leaving the match must not create a HUD on the way.
    EXPECT_EQ(play.huds, 0);
    menu.Release();
}

TEST_F(PauseMenusTest, BeforeTheEndBackGoesToBackThenToPlay)
{
    play.replay = true;
    MainInGame menu;
    menu.Init(kit.GetFont(), kit.Texts());
    // Held down: one button every 0.21 s.
    Run(menu, Input(1000));
    EXPECT_EQ(menu.focus, kPauseScout);
    // Twelve more frames of the held key are 0.2 s, just short of the repeat.
    Run(menu, Input(1000), 12);
    EXPECT_EQ(menu.focus, kPauseScout);
    // These two take the hold past 0.21 s and give one more step, not two, as the wait starts
    // again after each step.
    Run(menu, Input(1000), 2);
    EXPECT_EQ(menu.focus, kPauseCamera);
    Run(menu, Input());
    Run(menu, Input(1000));
    EXPECT_EQ(menu.focus, kPauseOptions) << "released: the next press acts at once";
    Run(menu, Input());

    std::unique_ptr<MenuBase> hud;
    // The focus is on options here, so back first jumps to the back button and the menu stays
    // open.
    EXPECT_TRUE(Run(menu, Input(0, false, true)).IsStay());
    EXPECT_EQ(menu.focus, kPauseBack);
    // Held for 14 frames, about 0.233 s, the key repeats and closes the menu. Run stops at that
    // answer, so only one HUD is created.
    hud.reset(Run(menu, Input(0, false, true), 14).Next());
    EXPECT_NE(dynamic_cast<HudStandIn*>(hud.get()), nullptr);
    EXPECT_EQ(play.huds, 1);
    menu.Release();

    MainInGame again;
    again.Init(kit.GetFont(), kit.Texts());
    // One frame is enough: the focus already stands on back, so there is no jump before closing.
    hud.reset(Run(again, Input(0, false, true)).Next());
    EXPECT_NE(hud, nullptr) << "with the focus on BACK, back closes at once";
    again.Release();
}

TEST_F(PauseMenusTest, ScriptsAndTheReplayTakeTheirButtonsAway)
{
    play.replay = true;
    MainInGame menu;
    menu.Init(kit.GetFont(), kit.Texts());
    Run(menu, Input(1000));
    Run(menu, Input());
    Run(menu, Input(1000));
    ASSERT_EQ(menu.focus, kPauseCamera);
    play.script = true;
    // No key is pressed; the menu checks the play state in each update and moves the focus off a
    // button that has just been disabled, here to the next enabled one.
    Run(menu, Input());
    EXPECT_EQ(menu.focus, kPauseOptions);
    EXPECT_FALSE(menu.buttons[kPauseCamera]->IsEnabled());
    EXPECT_TRUE(menu.buttons[kPauseOptions]->IsFocused());
    play.script = false;
    Run(menu, Input());
    EXPECT_TRUE(menu.buttons[kPauseCamera]->IsEnabled());
    // The button comes back, but the focus stays where it went and does not return to it.
    EXPECT_FALSE(menu.buttons[kPauseCamera]->IsFocused());

    // Held down skips a replay that is not there and stops at EXIT.
    play.replay = false;
    // 60 frames are 1 s, time for several repeats. From options one step is enough to reach exit,
    // so the others show that the focus does not wrap to the top.
    Run(menu, Input(1000), 60);
    EXPECT_EQ(menu.focus, kPauseExit);
    EXPECT_FALSE(menu.buttons[kPauseReplay]->IsEnabled());
    // Releases the held key before the click, so the confirm is the only input that acts.
    Run(menu, Input());
    EXPECT_TRUE(Click(menu).IsLeave());
    menu.Release();
}

TEST_F(PauseMenusTest, EachButtonOpensItsScreen)
{
    // Opens a fresh menu, moves down the given number of buttons and clicks. Each press is
    // followed by a release, so each one moves at once without waiting for the repeat.
    auto openFrom = [&](int steps) {
        MainInGame menu;
        menu.Init(kit.GetFont(), kit.Texts());
        for (int i = 0; i < steps; ++i) {
            Run(menu, Input(1000));
            Run(menu, Input());
        }
        // The new screen is owned here and outlives the menu, which is released before the return.
        std::unique_ptr<MenuBase> next(Click(menu).Next());
        menu.Release();
        return next;
    };
    // The screen returned lives until the end of the full expression, long enough for the cast to
    // look at its type.
    EXPECT_NE(dynamic_cast<HudStandIn*>(openFrom(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<ShowStatics*>(openFrom(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<SelectCamera*>(openFrom(2).get()), nullptr);
    EXPECT_NE(dynamic_cast<OptionsInGame*>(openFrom(3).get()), nullptr);

    // In training the second button starts the drill over and goes back to play.
    play.training = true;
    EXPECT_NE(dynamic_cast<HudStandIn*>(openFrom(1).get()), nullptr);
    // The count is still 1 after all the openings above, so a match never restarted a drill.
    EXPECT_EQ(play.restarts, 1);
}

TEST_F(PauseMenusTest, InPlayOptionsOpenTheGraphicsAndSoundPages)
{
    OptionsInGame options;
    options.Init(kit.GetFont(), kit.Texts());
    EXPECT_STREQ(options.title, "OPTIONS");
    EXPECT_STREQ(options.buttons[0]->GetText(), "GRAPHICS");
    EXPECT_STREQ(options.buttons[1]->GetText(), "SOUND");
    EXPECT_TRUE(options.buttons[0]->IsFocused());
    kit.DrawAndSave(options, "pause_options");
    for (const std::string& m : Misfits(options, options.buttons, kInPlayOptionCount, "OPTIONS")) ADD_FAILURE() << m;
    Run(options, Input(1000));
    EXPECT_EQ(options.focus, 1);
    std::unique_ptr<MenuBase> page(Click(options).Next());
    auto* sound = dynamic_cast<MenuOptionsScreen*>(page.get());
    ASSERT_NE(sound, nullptr);
    // Screen 1 is the sound page, opened by the second button.
    EXPECT_EQ(sound->screen, 1);

    // Leaving the page comes back here, not to the options menu.
    g_GameOptIni.Clear();
    LoadGameOptions();
    sound->Init(kit.GetFont(), kit.Texts());
    // Back closes the page on the first frame, and the page is still released by the test
    // afterwards.
    std::unique_ptr<MenuBase> back(Run(*sound, Input(0, false, true)).Next());
    EXPECT_NE(dynamic_cast<OptionsInGame*>(back.get()), nullptr);
    EXPECT_EQ(play.soundApplied, 1) << "the play state's music follows the sound page";
    sound->Release();
    g_GameOptIni.Clear();
    // The options screen is still usable after it has handed out a page; back from it leads to the
    // pause menu, not to play.
    std::unique_ptr<MenuBase> pause(Run(options, Input(0, false, true)).Next());
    EXPECT_NE(dynamic_cast<MainInGame*>(pause.get()), nullptr);
    options.Release();
}

TEST_F(PauseMenusTest, CameraChoiceNamesTheEndsAndKeepsTheMenuOpen)
{
    play.sideOfTeamA = 1;  // team A (ANIMAL) at x > 0
    // A script owns the camera now, so the menu focuses the saved mode, the side view, and not the
    // mode in use.
    play.mode = kCameraScripted;
    SelectCamera camera;
    camera.Init(kit.GetFont(), kit.Texts());
    // The first button is the view behind the positive end. Team A stands there in this test, so
    // ANIMAL comes first; with the ends changed the names would change places.
    EXPECT_STREQ(camera.buttons[0]->GetText(), "BEHIND ANIMAL");
    EXPECT_STREQ(camera.buttons[1]->GetText(), "BEHIND ZODIAC");
    EXPECT_STREQ(camera.buttons[2]->GetText(), "SIDE VIEW");
    // The camera modes double as button indices here, so a mode can be compared with the focus
    // directly.
    EXPECT_EQ(camera.focus, kCameraSide) << "a script's camera: the mode it will give back";
    kit.DrawAndSave(camera, "pause_camera");
    for (const std::string& m : Misfits(camera, camera.buttons, kCameraChoiceCount, "SELECTCAMERA")) ADD_FAILURE() << m;

    Run(camera, Input(1000));
    EXPECT_EQ(camera.focus, kCameraDynamic);
    // Half a second of holding gives time for repeats, and the focus stays on the last button.
    Run(camera, Input(1000), 30);
    EXPECT_EQ(camera.focus, kCameraDynamic);
    Run(camera, Input());
    EXPECT_TRUE(Click(camera).IsStay()) << "the menu stays open";
    // The choice reaches the play state at once, while the menu is still open.
    EXPECT_EQ(play.chosen, kCameraDynamic);
    play.script = true;
    // With no input at all, a script that starts closes the menu and goes back to the pause menu,
    // as a camera can't be chosen during a script.
    std::unique_ptr<MenuBase> pause(Run(camera, Input()).Next());
    EXPECT_NE(dynamic_cast<MainInGame*>(pause.get()), nullptr);
    camera.Release();

    // In training the ends are numbered; a free camera starts on the first view.
    play.training = true;
    // Cleared before the second menu, which would otherwise close again on its first update.
    play.script = false;
    // A free camera has no button of its own, so the focus falls back to index 0.
    play.mode = kCameraFree;
    SelectCamera drill;
    drill.Init(kit.GetFont(), kit.Texts());
    EXPECT_STREQ(drill.buttons[0]->GetText(), "BEHIND 1");
    EXPECT_STREQ(drill.buttons[1]->GetText(), "BEHIND 2");
    EXPECT_EQ(drill.focus, 0);
    drill.Release();
}

// The selector holds TOTAL plus one value for each set played or running. At 1-0 that is TOTAL,
// first and second, so 3; at 2-0 the match is over and it is also 3, as no third set was started.
TEST(StaticsFigures, SelectorOffersTheSetsSoFar)
{
    struct Case {
        int a, b;
        int count;
        // The index of the set being played, counted from 0, which equals the sets won so far. It
        // is -1 once a team has two sets: at 1-1 it is 2, at 2-1 it is -1.
        int running;
    };
    const Case cases[] = {
        {0, 0, 2, 0},  {1, 0, 3, 1},  {1, 1, 4, 2},  {2, 0, 3, -1}, {0, 2, 3, -1},
        {2, 1, 4, -1}, {1, 2, 4, -1}, {9, 9, 4, -1},  // a host's damaged result: never more than four values
        {0, 1, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaticsFigures::ChoiceCount(c.a, c.b), c.count) << c.a << "-" << c.b;
        EXPECT_EQ(StaticsFigures::RunningSet(c.a, c.b), c.running) << c.a << "-" << c.b;
    }
}

TEST(StaticsFigures, ColumnsShowStoredSetsLivePointsAndTotals)
{
    MatchStatistics stats;
    // The indices are team, athlete, set, kind and counter. The won serves belong to athlete 0 and
    // the attempts to athlete 1, so the column is right only if both athletes are added up.
    stats.counters[0][0][0][kCountService][kCountWon] = 2;
    stats.counters[0][1][0][kCountService][kCountAttempts] = 5;
    stats.counters[0][0][1][kCountAttack][kCountWon] = 3;
    stats.counters[0][0][1][kCountAttack][kCountAttempts] = 4;
    // Here the set comes first and the team second, unlike in the counters.
    stats.bestTeamRuns[0][0] = 4;
    stats.bestTeamRuns[1][0] = 6;

    MatchResult result;
    result.setsWon[0] = 1;
    result.setScores[0][0] = 21;
    result.setScores[0][1] = 17;
    // The first set from its stored score, the second (running) from the live points.
    StaticsColumn first = StaticsFigures::Column(result, &stats, 0, 1, 9, 1, 0, false);
    EXPECT_EQ(first.points, 21);
    EXPECT_EQ(first.won[kCountService], 2);
    EXPECT_EQ(first.attempts[kCountService], 5);
    EXPECT_EQ(first.bestRun, 4);
    // At 1-0 the running set has index 1, which is selector value 2, so the points come from the
    // live 9 and not from the stored scores.
    StaticsColumn second = StaticsFigures::Column(result, &stats, 0, 2, 9, 1, 0, false);
    EXPECT_EQ(second.points, 9);
    EXPECT_EQ(second.won[kCountAttack], 3);
    EXPECT_EQ(second.attempts[kCountAttack], 4);
    EXPECT_EQ(second.bestRun, 6);
    StaticsColumn total = StaticsFigures::Column(result, &stats, 0, 0, 9, 1, 0, false);
    // 21 stored points of the first set and 9 live ones of the second.
    EXPECT_EQ(total.points, 30);
    EXPECT_EQ(total.won[kCountService], 2);
    EXPECT_EQ(total.won[kCountAttack], 3);
    // The best run of the match is the longer of the two, max(4, 6) = 6. Runs are not added like
    // points.
    EXPECT_EQ(total.bestRun, 6);
    // The other team in the same way: 17 stored and 5 live points.
    EXPECT_EQ(StaticsFigures::Column(result, &stats, 1, 0, 5, 1, 0, false).points, 22);

    // A one-set match starts at one set each with the first two preset (21-19, 19-21):
    // its TOTAL is the deciding set alone, not 40 points more.
    MatchResult oneSet;
    ResetMatchResult(oneSet, 1);
    ASSERT_EQ(StaticsFigures::ChoiceCount(1, 1), 4);
    // The statistics may be null; the points are still worked out.
    EXPECT_EQ(StaticsFigures::Column(oneSet, nullptr, 0, 0, 12, 1, 1, true).points, 12);
    EXPECT_EQ(StaticsFigures::Column(oneSet, nullptr, 0, 3, 12, 1, 1, true).points, 12);
    // A preset set can still be read on its own; only TOTAL leaves it out.
    EXPECT_EQ(StaticsFigures::Column(oneSet, nullptr, 0, 1, 12, 1, 1, true).points, 21);
    oneSet.setScores[2][0] = 21;
    oneSet.setScores[2][1] = 15;
    // At 2-1 no set is running, so the points come from the stored score of the third set and the
    // live value of 0 is not used.
    EXPECT_EQ(StaticsFigures::Column(oneSet, nullptr, 1, 0, 0, 2, 1, true).points, 15);
    EXPECT_EQ(StaticsFigures::Column(oneSet, nullptr, 1, 5, 0, 2, 1, true).points, 15)
        << "a selector past THIRD reads THIRD";
}

TEST_F(PauseMenusTest, StatisticsScreenPutsTheTeamsWhereTheCameraShowsThem)
{
    play.setsWon[1] = 1;
    // The sets won are given both by the play state and by the match result, and both must say 0-1
    // here for the first set to count as finished and the second as running.
    g_MatchResult.setsWon[1] = 1;
    g_MatchResult.setScores[0][0] = 18;
    g_MatchResult.setScores[0][1] = 21;
    play.points[0] = 7;
    play.points[1] = 3;
    play.statistics.counters[1][0][0][kCountBlock][kCountWon] = 2;
    play.statistics.counters[1][0][0][kCountBlock][kCountAttempts] = 3;
    ShowStatics statics;
    statics.Init(kit.GetFont(), kit.Texts());
    ASSERT_NE(statics.setChoice, nullptr);
    // TOTAL, the first set and the running second set.
    EXPECT_EQ(statics.setChoice->valueCount, 3);
    EXPECT_STREQ(statics.setChoice->ValueText(), "TOTAL");
    EXPECT_STREQ(statics.pointLabel, "POINTS");
    EXPECT_STREQ(statics.runLabel, "BEST RUN");

    struct Side {
        int sign;
        int32_t mode;
        float eyeZ;
        int left;
    };
    // The rule for the sides: team A moves to the right only at the positive end, seen from the
    // side camera or from a dynamic camera with positive z. Other views keep it on the left.
    const Side sides[] = {{-1, kCameraSide, 0, 0},
                          {1, kCameraSide, 0, 1},
                          {1, kCameraDynamic, 5, 1},
                          {1, kCameraDynamic, -5, 0},
                          {1, kCameraService1, 0, 0}};
    for (const Side& s : sides) {
        play.sideOfTeamA = s.sign;
        play.mode = s.mode;
        play.eyeZ = s.eyeZ;
        // The answer changes as soon as the play state does, without another Init.
        EXPECT_EQ(statics.LeftTeam(), s.left) << s.sign << " " << s.mode << " " << s.eyeZ;
    }
    // The loop leaves other values behind; the picture and the pixel checks below need team A on
    // the left in the side view.
    play.sideOfTeamA = -1;
    play.mode = kCameraSide;
    kit.DrawAndSave(statics, "pause_statistics");
    std::vector<std::string> misfits = kit.SliderMisfits(*statics.setChoice, "STATICS");
    for (const std::string& m : kit.FrameMisfits(statics, "STATICS")) misfits.push_back(m);
    for (const std::string& m : misfits) ADD_FAILURE() << m;
    const FramePixels pixels;
    // The left column shows team A's total, 18 from the finished set and 7 live, so 25.
    EXPECT_GT(pixels.Count(100, 205, 180, 230, IsLabelWhite), 10) << "team A's points on the left";
    EXPECT_GT(pixels.Count(240, 205, 400, 230, IsLabelWhite), 10) << "the POINTS label";

    MenuInput right;
    right.x = 1000;
    // One step to the right leaves TOTAL, the first value of the selector.
    Run(statics, right);
    EXPECT_STREQ(statics.setChoice->ValueText(), "FIRST SET");
    // A single frame of confirm closes this screen on the press, without the release the buttons
    // of the other menus wait for.
    std::unique_ptr<MenuBase> pause(Run(statics, Input(0, true)).Next());
    EXPECT_NE(dynamic_cast<MainInGame*>(pause.get()), nullptr);
    statics.Release();
}

}  // namespace
