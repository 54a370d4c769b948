// Each drill played through the real training state under the virtual display, with
// its tutorial message shown by a stand-in for the tutorial scripts (the message lines
// wait for button 0 as the tutorial's message instruction does).
#include <cstring>
#include <string>

#include "shell/ini/LanguageIni.h"
#include "shell/input/Controllers.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamStateId.h"
#include "states/GameStateTraining.h"
#include "states/hooks/ScriptHooks.h"
#include "tests/states/play/PlayStateFixture.h"

namespace {

constexpr uint8_t kDown = 0x80;

// A tutorial: its lesson's message from "TUTORIAL", kept up until button 0 is pressed.
class TutorialStandIn : public ScriptHooks {
public:
    bool Start(const char* name) override
    {
        if (!std::strstr(name, "Tutorial")) return false;
        name_ = name;
        running = true;
        shown = false;
        ++started;
        return true;
    }
    bool IsRunning() const override { return running; }
    const char* GetCurrentName() const override { return running ? name_.c_str() : ""; }
    void Update(float) override
    {
        auto* training = dynamic_cast<GameStateTraining*>(g_GameState);
        if (!training) return;
        const bool down = (g_Controllers[0].button[0] & kDown) != 0;
        if (!shown) {
            char text[100];
            g_LanguageIni->GetString("TUTORIAL", lesson, text, sizeof text, "ERROR");
            training->SetMessage(text);
            training->acknowledged = 0;
            shown = true;
        } else if (down && !wasDown) {
            training->acknowledged = 1;
            End();
        }
        wasDown = down;
    }
    void End() override { running = false; }

    static const char* lesson;
    static int started;
    bool running = false;
    bool shown = false;
    bool wasDown = false;

private:
    std::string name_;
};
const char* TutorialStandIn::lesson = "SERVICE";
int TutorialStandIn::started = 0;

ScriptHooks* MakeTutorials() { return new TutorialStandIn; }

class TrainingState : public PlayStateFixture {
protected:
    void SetUp() override
    {
        PlayStateFixture::SetUp();
        SetScriptHooksFactory(MakeTutorials);
        TutorialStandIn::started = 0;
    }
    void TearDown() override
    {
        SetScriptHooksFactory(nullptr);
        PlayStateFixture::TearDown();
    }
    GameStateTraining* Training() { return dynamic_cast<GameStateTraining*>(g_GameState); }

    // Runs the drill: the lesson's message is shown and answered, then the drill plays
    // with button 0 pressed now and then until an attempt has been judged.
    void PlayDrill(uint8_t drill, const char* lesson, const char* shot)
    {
        TutorialStandIn::lesson = lesson;
        g_MatchSetup.drill = drill;
        Start(kStateTraining);
        GameStateTraining* training = Training();
        ASSERT_NE(training, nullptr);
        EXPECT_EQ(training->team1 != nullptr, drill == kTmWallTraining) << "the wall drill has two teams";
        EXPECT_EQ(training->CountSceneModels(), drill == kTmWallTraining ? 4 : 2);
        // The lesson comes up and its lines fade in over 127 frames, then stand.
        ASSERT_TRUE(RunUntil([&] { return training->messageLine1.text != nullptr; }, 600)) << lesson;
        // (The HUD that came on with the drill fades out first.)
        ASSERT_TRUE(RunUntil([&] { return !training->currentOverlay && !training->nextOverlay; }, 600));
        for (int frame = 0; frame < 140; ++frame) Frame();
        EXPECT_EQ(training->messageLine1.colour.a, 254);
        EXPECT_TRUE(training->scripts->IsRunning()) << "the lesson waits for button 0";
        Screenshot((std::string("drill_message_") + shot).c_str());
        // Button 0 answers it; the drill goes on.
        Press(0, true);
        Frame();
        Frame();
        Press(0, false);
        EXPECT_FALSE(training->scripts->IsRunning());
        const DrillCounters& counters = training->Counters();
        int frames = 0;
        const bool judged = RunUntil(
            [&] {
                Press(0, ++frames % 40 < 3);
                return counters.attemptsLeft < kDrillAttempts;
            },
            2000);
        EXPECT_TRUE(judged) << lesson << ": no attempt was judged";
        Screenshot((std::string("drill_play_") + shot).c_str());
        EXPECT_EQ(training->team0->GetStateId(), drill) << "the team still runs its drill";
        // Leaving: the drill byte goes back to none.
        g_GameState->Exit();
        delete g_GameState;
        g_GameState = nullptr;
        EXPECT_EQ(g_MatchSetup.drill, kNoDrill);
        EXPECT_EQ(FindTeam(0), nullptr);
    }
};

}  // namespace

TEST_F(TrainingState, ServeDrill) { PlayDrill(kTmServeTraining, "SERVICE", "serve"); }
TEST_F(TrainingState, ReceptionDrill) { PlayDrill(kTmReceiveTraining, "RECEPTION", "reception"); }
TEST_F(TrainingState, SetDrill) { PlayDrill(kTmSetTraining, "SET", "set"); }
TEST_F(TrainingState, AttackDrill) { PlayDrill(kTmAttackTraining, "ATTACK", "attack"); }
TEST_F(TrainingState, WallDrill) { PlayDrill(kTmWallTraining, "WALL", "wall"); }
