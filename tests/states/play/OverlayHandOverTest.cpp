// The match state's overlays with fake overlays and a fake script manager: the HUD
// coming on, the pause button as a press, the pause menu's answers, the end of play
// with the suit countdown, the cut-scene rules and the 1 s cross-fade.
#include <gtest/gtest.h>

#include <string>

#include "frontend/framework/MenuBase.h"
#include "shell/input/Controllers.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"
#include "states/GameStateInGame.h"
#include "states/hooks/CompetitionHooks.h"
#include "states/hooks/ScriptHooks.h"

namespace {

// The tests write this straight into a controller's button array; a released button is 0.
constexpr uint8_t kDown = 0x80;

// The order matters: the value indexes Log::created, which has one slot for each kind.
enum class Kind { Hud, Pause, Script };

// The counts belong to the match state and not to the overlays, so they outlast an overlay that is
// deleted.
struct Log {
    int created[3] = {};
    int inits = 0;
    int releases = 0;
};

// Stands in for the HUD, the pause menu and script overlays alike. It keeps a reference to the
// log, so it must be deleted before the TestMatch that made it.
class FakeOverlay : public MenuBase {
public:
    FakeOverlay(Kind k, Log& l) : kind(k), log(l)
    {
        // A pause menu is not live, and that keeps the state from opening another one over it once
        // play has ended.
        live = k == Kind::Pause ? 0 : 1;
        ++log.created[static_cast<int>(k)];
    }
    void Init(Font*, IniFile*) override { ++log.inits; }
    MenuUpdateResult Update(float, const MenuInput& input, SoundSource*) override
    {
        // Keeps the merged input for the test to look at. The queued answer is handed out once and
        // then falls back to Stay, so a new overlay carried in it is not returned a second time.
        lastInput = input;
        MenuUpdateResult r = answer;
        answer = MenuUpdateResult::Stay();
        return r;
    }
    void Draw(uint8_t, Font*) override {}
    void Release() override { ++log.releases; }

    Kind kind;
    Log& log;
    MenuUpdateResult answer = MenuUpdateResult::Stay();
    MenuInput lastInput;
};

// A script manager run by hand: a test sets running and name, and End both stops the script and
// counts the call.
class FakeScripts : public ScriptHooks {
public:
    bool IsRunning() const override { return running; }
    void End() override
    {
        running = false;
        ++ends;
    }
    const char* GetCurrentName() const override { return name.c_str(); }
    bool running = false;
    std::string name = "AcePoint01";
    int ends = 0;
};

// Being installed is what makes a match a competition match here, since Running holds from the
// start.
class FakeCompetition : public CompetitionHooks {
public:
    bool Running() const override { return true; }
    void Forfeit() override { ++forfeits; }
    int forfeits = 0;
};

// Replaces just the three overlay factories, so the hand-over rules under test are the real ones
// of GameStateInGame.
class TestMatch : public GameStateInGame {
public:
    MenuBase* NewPauseMenu() override { return new FakeOverlay(Kind::Pause, log); }
    MenuBase* NewHud() override { return new FakeOverlay(Kind::Hud, log); }
    MenuBase* NewScriptOverlay(uint8_t) override { return new FakeOverlay(Kind::Script, log); }
    Log log;
};

// The cast is unchecked: it holds because TestMatch makes nothing but FakeOverlays, and the
// pointer must not be null.
Kind KindOf(const MenuBase* overlay) { return static_cast<const FakeOverlay*>(overlay)->kind; }

class OverlayHandOver : public ::testing::Test {
protected:
    // One human on controller 0, the computer everywhere else. The globals outlive a test, so each
    // one is put back to a known value first.
    void SetUp() override
    {
        g_ControllerCount = 2;
        for (ControllerState& c : g_Controllers) ClearControllerState(c);
        for (uint8_t& c : g_MatchSetup.controllers) c = kComputerController;
        g_MatchSetup.controllers[0] = 0;
        g_GameOptions = GameOptions();
        // Init is not run here, so the id is set by hand. The requested id equals it, which means
        // no change of state is pending.
        state.id = kStateInGame;
        state.scripts = &scripts;
        g_RequestedStateId = kStateInGame;
        g_MatchResult = MatchResult{};
    }
    void TearDown() override
    {
        // The overlays go while the state and its log still exist. The scripts pointer is cleared
        // because the scripts member is declared after the state and so is destroyed before it.
        state.DeleteOverlay(state.nextOverlay);
        state.DeleteOverlay(state.currentOverlay);
        state.scripts = nullptr;
        SetCompetitionHooks(nullptr);
        g_ControllerCount = 0;
        ClearControllerState(g_Controllers[0]);
        g_RequestedStateId = 0;
        g_GameOptions = GameOptions();
    }
    // Frames of 0.1 s until the cross-fade is over (at least one).
    void Settle()
    {
        int i = 0;
        // The update comes before the check because it may be the one that starts the fade. A fade
        // of 1 s takes about ten updates; the limit of twelve leaves room for rounding and ends
        // the loop if the fade never does.
        do state.UpdateOverlays(0.1f);
        while (++i < 12 && state.overlayFadeTime != kNoFade);
    }
    void Pause(bool down) { g_Controllers[0].button[8] = down ? kDown : 0; }
    FakeOverlay* Current() { return static_cast<FakeOverlay*>(state.currentOverlay); }

    TestMatch state;
    FakeScripts scripts;
};

}  // namespace

TEST_F(OverlayHandOver, TheHudComesOnAndCrossFadesInOverOneSecond)
{
    // With no overlay on, one update both makes the HUD and starts its fade.
    state.UpdateOverlays(0.01f);
    ASSERT_NE(state.nextOverlay, nullptr);
    EXPECT_EQ(KindOf(state.nextOverlay), Kind::Hud);
    EXPECT_EQ(state.log.inits, 1);
    EXPECT_TRUE(g_SkipNextUpdate) << "the slow set-up frame is not simulated";
    float previous = state.overlayFadeTime;
    // The fade time counts down from 1 s, and the first update already takes its 0.01 s off.
    EXPECT_NEAR(previous, 0.99f, 1e-5f);
    // Nine updates bring 0.99 down to about 0.09, so the HUD is still the incoming overlay. The
    // tenth passes zero and makes it the current one.
    for (int i = 0; i < 9; ++i) {
        state.UpdateOverlays(0.1f);
        EXPECT_LT(state.overlayFadeTime, previous);
        previous = state.overlayFadeTime;
        EXPECT_EQ(state.currentOverlay, nullptr);
    }
    state.UpdateOverlays(0.1f);
    EXPECT_EQ(state.overlayFadeTime, kNoFade);
    ASSERT_NE(state.currentOverlay, nullptr);
    EXPECT_EQ(KindOf(state.currentOverlay), Kind::Hud);
    EXPECT_EQ(state.nextOverlay, nullptr);
    // Half of 255 is 127.5, cut to 127; a time below zero gives 0 and does not wrap.
    EXPECT_EQ(FadeAlpha(0.5f), 127);
    EXPECT_EQ(FadeAlpha(1.0f), 255);
    EXPECT_EQ(FadeAlpha(-0.1f), 0);
}

TEST_F(OverlayHandOver, ThePauseButtonOpensTheMenuOnAPressOnly)
{
    Settle();  // the HUD is on
    Pause(true);
    state.UpdateOverlays(0.01f);
    ASSERT_NE(state.nextOverlay, nullptr);
    EXPECT_EQ(KindOf(state.nextOverlay), Kind::Pause);
    // Held on through the fade and after it: no second menu, and the open one stays.
    for (int i = 0; i < 30; ++i) state.UpdateOverlays(0.1f);
    // The count would also show a menu that was made and dropped on the way, which the overlay
    // pointers at the end would not.
    EXPECT_EQ(state.log.created[static_cast<int>(Kind::Pause)], 1);
    ASSERT_NE(state.currentOverlay, nullptr);
    EXPECT_EQ(KindOf(state.currentOverlay), Kind::Pause);
    // A new press while the menu is on does nothing here (the menu takes it as back).
    Pause(false);
    // This update has to see the button up, or the next one would find it still held and not newly
    // pressed.
    state.UpdateOverlays(0.1f);
    Pause(true);
    state.UpdateOverlays(0.1f);
    EXPECT_EQ(state.nextOverlay, nullptr);
    EXPECT_TRUE(Current()->lastInput.back) << "button 8 reaches the menu as back";
}

TEST_F(OverlayHandOver, NoPauseWhileTheSceneFades)
{
    // The same steps open the menu in the test before, so the scene fade is the only thing that
    // can hold it back.
    Settle();
    state.sceneFadeTime = 0.5f;
    Pause(true);
    state.UpdateOverlays(0.01f);
    EXPECT_EQ(state.nextOverlay, nullptr);
}

TEST_F(OverlayHandOver, ThePauseMenusAnswersAreCarriedOut)
{
    // The sets won decide the forfeit: leaving at 1-0 gives the match up, while at 2-1 a team
    // already has its two sets.
    struct Case {
        const char* name;
        int answer;  // 0 a new HUD, 1 leave, 2 close with the script
        bool competition;
        uint8_t setsWon[2];
        int forfeits;
    };
    const Case cases[] = {
        {"back to play", 0, false, {0, 0}, 0},
        {"leave an exhibition", 1, false, {0, 0}, 0},
        {"leave an unfinished competition match", 1, true, {1, 0}, 1},
        {"leave a decided competition match", 1, true, {2, 1}, 0},
        {"close the overlay and its script", 2, false, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCompetition competition;
        SetCompetitionHooks(c.competition ? &competition : nullptr);
        g_MatchResult.setsWon[0] = c.setsWon[0];
        g_MatchResult.setsWon[1] = c.setsWon[1];
        g_RequestedStateId = kStateInGame;
        scripts.running = c.answer == 2;
        scripts.ends = 0;
        state.DeleteOverlay(state.currentOverlay);
        // The menu is put on directly, without a fade, so the very next update takes its answer.
        // The HUD in the first answer passes to the state, which fades it in.
        state.currentOverlay = state.NewPauseMenu();
        Current()->answer = c.answer == 0   ? MenuUpdateResult(state.NewHud())
                            : c.answer == 1 ? MenuUpdateResult::Leave()
                                            : MenuUpdateResult::CloseOverlay();
        state.UpdateOverlays(0.01f);
        if (c.answer == 0) {
            ASSERT_NE(state.nextOverlay, nullptr);
            EXPECT_EQ(KindOf(state.nextOverlay), Kind::Hud);
            EXPECT_NE(state.overlayFadeTime, kNoFade);
            Settle();
            EXPECT_EQ(KindOf(state.currentOverlay), Kind::Hud);
        }
        if (c.answer == 1)
            EXPECT_EQ(g_RequestedStateId, kStateMenu);
        else
            EXPECT_EQ(g_RequestedStateId, kStateInGame);
        if (c.answer == 2) {
            EXPECT_EQ(state.currentOverlay, nullptr);
            EXPECT_EQ(scripts.ends, 1);
        }
        EXPECT_EQ(competition.forfeits, c.forfeits);
        SetCompetitionHooks(nullptr);
        // Drops what the case left coming in and stops its fade, so the next case starts with
        // neither.
        state.DeleteOverlay(state.nextOverlay);
        state.overlayFadeTime = kNoFade;
    }
}

TEST_F(OverlayHandOver, TheEndOfPlayCountsDownToTheNextSuitAndOpensThePauseMenu)
{
    struct Case {
        uint8_t nMatch, suit;
        bool competition;
        uint8_t nMatchAfter, suitAfter;
    };
    // From 5 the count goes to 4. From 1 it runs out: suit 10 becomes 11 and the count restarts at
    // 11, but at suit 41 the suit stays and the count restarts at 10. From 0 it wraps to 255
    // without giving a suit.
    const Case cases[] = {
        {5, 10, false, 4, 10},   {1, 10, false, 11, 11},  // the tenth match: a suit, announced by the menus
        {1, 41, false, 10, 41},                           // every suit is out: no message
        {0, 10, false, 255, 10},                          // 8 bits
        {1, 10, true, 1, 10},                             // a competition match does not count
    };
    for (const Case& c : cases) {
        FakeCompetition competition;
        SetCompetitionHooks(c.competition ? &competition : nullptr);
        g_GameOptions.nMatch = c.nMatch;
        g_GameOptions.suit = c.suit;
        // The cases share one state, so the end of the last match is undone and its pause menu
        // replaced by a live HUD.
        state.ended = 0;
        state.DeleteOverlay(state.currentOverlay);
        state.currentOverlay = state.NewHud();
        // An overlay halfway through its fade gives EndMatch something to drop.
        state.nextOverlay = state.NewScriptOverlay(1);
        state.overlayFadeTime = 0.5f;
        state.EndMatch();
        EXPECT_EQ(g_GameOptions.nMatch, c.nMatchAfter);
        EXPECT_EQ(g_GameOptions.suit, c.suitAfter);
        EXPECT_TRUE(state.IsMatchEnded());
        EXPECT_EQ(state.nextOverlay, nullptr) << "the incoming overlay is dropped";
        EXPECT_EQ(state.overlayFadeTime, kNoFade);
        state.UpdateOverlays(0.01f);
        ASSERT_NE(state.nextOverlay, nullptr);
        EXPECT_EQ(KindOf(state.nextOverlay), Kind::Pause) << "the pause menu opens by itself";
        Settle();
        state.UpdateOverlays(0.01f);
        EXPECT_EQ(state.nextOverlay, nullptr) << "and stays: it is not live";
        SetCompetitionHooks(nullptr);
    }
}

TEST_F(OverlayHandOver, CutScenesFadeTheHudOutAndBringItBack)
{
    Settle();
    scripts.running = true;
    scripts.name = "AcePoint01";
    // The step only starts the fade. With no incoming overlay the HUD fades to nothing, and the
    // updates in Settle finish it.
    state.StepScriptedSequence(kMatchStep);
    EXPECT_EQ(state.overlayFadeTime, kOverlayFadeSeconds) << "the HUD fades out";
    EXPECT_EQ(state.nextOverlay, nullptr);
    Settle();
    EXPECT_EQ(state.currentOverlay, nullptr);
    scripts.running = false;
    state.StepScriptedSequence(kMatchStep);
    ASSERT_NE(state.nextOverlay, nullptr);
    EXPECT_EQ(KindOf(state.nextOverlay), Kind::Hud) << "the HUD comes back";

    // The venue's own scenes keep the HUD; the pre-match scene removes it at once.
    Settle();
    // From here only the script's name differs. No overlay update runs between the steps, so the
    // HUD that goes with the second name was removed by the step itself.
    scripts.running = true;
    scripts.name = "ShowPitch";
    state.StepScriptedSequence(kMatchStep);
    EXPECT_EQ(state.overlayFadeTime, kNoFade);
    EXPECT_NE(state.currentOverlay, nullptr);
    scripts.name = "PREMATCH";
    state.StepScriptedSequence(kMatchStep);
    EXPECT_EQ(state.currentOverlay, nullptr);
}

TEST_F(OverlayHandOver, ACutSceneIsSkippedByAPressNotByAHeldButton)
{
    Settle();
    g_Controllers[0].button[0] = kDown;  // held on from play
    // A step of play with the button down lets the state see it as held before the scene begins.
    state.StepMatch(kMatchStep);
    scripts.running = true;
    state.StepScriptedSequence(kMatchStep);
    EXPECT_EQ(scripts.ends, 0);
    g_Controllers[0].button[0] = 0;
    state.StepScriptedSequence(kMatchStep);
    g_Controllers[0].button[0] = kDown;
    // This is a new press, after a step with the button up, so only the scene fade stops it from
    // skipping.
    state.sceneFadeTime = 0.3f;  // not while the scene fades
    state.StepScriptedSequence(kMatchStep);
    EXPECT_EQ(scripts.ends, 0);
    state.sceneFadeTime = kNoFade;
    // The button is let go for one step so that the press made during the fade does not carry
    // over. Button 8 then skips the scene as well.
    g_Controllers[0].button[0] = 0;
    state.StepScriptedSequence(kMatchStep);
    g_Controllers[0].button[8] = kDown;
    state.StepScriptedSequence(kMatchStep);
    EXPECT_EQ(scripts.ends, 1);
}

TEST_F(OverlayHandOver, TheMenuInputMergesTheAthletesControllersAndBothKeyboards)
{
    Settle();
    g_ControllerCount = 3;
    // Controller 2 belongs to an athlete and gives the direction; controller 1 belongs to none,
    // yet its button must still confirm.
    g_MatchSetup.controllers[0] = 2;  // a pad
    g_Controllers[2].x = -1000;
    g_Controllers[1].button[9] = kDown;  // keyboard 2's start confirms
    state.UpdateOverlays(0.01f);
    EXPECT_EQ(Current()->lastInput.x, -1000);
    EXPECT_EQ(Current()->lastInput.confirm, 1);
    // TearDown clears controller 0 only, so the other two are cleared here.
    ClearControllerState(g_Controllers[1]);
    ClearControllerState(g_Controllers[2]);
}
