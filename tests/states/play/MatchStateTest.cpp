// The match state under the virtual display: loading, play under the HUD, the end of
// a set and the way back to the menus.
#include <GL/gl.h>

#include <cstdlib>

#include "graphics/camera/Camera.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/SoundDevice.h"
#include "states/audio/MatchAudio.h"
#include "sim/ball/Ball.h"
#include "sim/match/MatchResult.h"
#include "sim/referee/Referee.h"
#include "states/overlays/Interface.h"
#include "states/overlays/MainInGame.h"
#include "sim/teams/Team.h"
#include "states/GameStateInGame.h"
#include "tests/states/play/PlayStateFixture.h"

namespace {

class MatchState : public PlayStateFixture {};

GameStateInGame* Match() { return dynamic_cast<GameStateInGame*>(g_GameState); }

}  // namespace

TEST_F(MatchState, PlaysWithTheVenuesSoundsAndMusic)
{
    g_SoundDevice.SetSoundSwitch(&g_GameOptions.sound);
    g_SoundDevice.Create();
    if (!g_SoundDevice.available) GTEST_SKIP() << "no audio device";
    g_GameOptions.sound = 1;
    g_GameOptions.music = 80;
    g_GameOptions.fx = 80;
    Start(kStateInGame);
    GameStateInGame* match = Match();
    ASSERT_NE(match, nullptr);
    ASSERT_NE(match->audio, nullptr);
    for (int i = 0; i < 240; ++i) Frame();
    Screenshot("match_play");
    EXPECT_NE(match->audio->arenaMusic, nullptr) << "the venue's music was loaded with the first overlays";
    EXPECT_NE(match->audio->Slot(kEffectWhistle), nullptr);
    g_GameState->Exit();
    delete g_GameState;
    g_GameState = nullptr;
    g_SoundDevice.Release();
}

namespace {

// The human's pad: button 0 for a few frames every two seconds (serves and strokes
// when the ball comes), otherwise nothing; the computer plays team B and the
// human's partner.
class ScriptedPad {
public:
    explicit ScriptedPad(PlayStateFixture& f) : fixture(f) {}
    void Frame()
    {
        ++frames;
        fixture.Press(0, frames % 120 < 4);
    }
    PlayStateFixture& fixture;
    int frames = 0;
};

}  // namespace

TEST_F(MatchState, OneSetFromFifteenPlaysToItsEndAndTheGameGoesBackToTheMenus)
{
    g_GameOptions.shadow = 1;
    Start(kStateInGame);
    GameStateInGame* match = Match();
    ASSERT_NE(match, nullptr);
    Team* teams[2] = {match->team0, match->team1};
    ScriptedPad pad(*this);
    bool servedShot = false;
    int waitingFrames = 0;
    int lastPoints[2] = {0, 0};
    const int setsBefore = teams[0]->GetSetsWon() + teams[1]->GetSetsWon();
    bool setOver = false;
    int pointsSeen = 0;
    bool checkHud = false;
    int startPoints = 0;
    constexpr float kFastFrame = 0.1f;  // six steps a frame: the set takes minutes of play
    for (int frame = 0; frame < 6000 && !match->IsMatchEnded(); ++frame) {
        pad.Frame();
        Frame(kFastFrame);
        // A serve: the first time a serve has been awaited for a second.
        waitingFrames =
            teams[0]->GetStateId() == kTmWaitServe || teams[1]->GetStateId() == kTmWaitServe ? waitingFrames + 1 : 0;
        if (!servedShot && waitingFrames == 10) {
            Screenshot("match_serve");
            servedShot = true;
        }
        // The HUD shows the referee's score from the frame after each point.
        auto* hud = dynamic_cast<Interface*>(match->currentOverlay);
        if (checkHud && hud && !setOver)
            for (int i = 0; i < 2; ++i)
                if (hud->teams[i])
                    EXPECT_EQ(std::atoi(hud->pointsText[i]), hud->teams[i]->GetPoints())
                        << i << " frame " << frame << " " << teams[0]->GetPoints() << "-" << teams[1]->GetPoints();
        checkHud = false;
        // Once the set is won the referee sets up the next set's start points.
        if (teams[0]->GetSetsWon() + teams[1]->GetSetsWon() != setsBefore) setOver = true;
        for (int i = 0; i < 2 && !setOver; ++i) {
            if (teams[i]->GetPoints() == lastPoints[i]) continue;
            if (lastPoints[i] > 0) {
                EXPECT_EQ(teams[i]->GetPoints(), lastPoints[i] + 1) << "one point at a time";
                ++pointsSeen;
            } else {
                startPoints = teams[i]->GetPoints();
                EXPECT_GT(startPoints, 0) << "the set starts late";
            }
            lastPoints[i] = teams[i]->GetPoints();
            checkHud = true;
        }
    }
    ASSERT_TRUE(match->IsMatchEnded()) << "the set did not end: " << lastPoints[0] << "-" << lastPoints[1];
    const int winner = teams[0]->GetSetsWon() >= 2 ? 0 : 1;
    EXPECT_EQ(teams[winner]->GetSetsWon(), 2) << "a one-set match is shown as the deciding third";
    // The one set is the deciding one, to 15 with the start point scaled down to it.
    // The winning point and the next set's set-up come in one step: it is counted here.
    EXPECT_GE(pointsSeen + 1, 15 - startPoints);
    // The result holds the set as the third, after the two preset ones, as the last
    // points the referee counted.
    const int won = g_MatchResult.setScores[2][winner], lost = g_MatchResult.setScores[2][1 - winner];
    EXPECT_GE(won, 15);
    EXPECT_GE(won - lost, 2);
    EXPECT_EQ(won, lastPoints[winner] + 1);
    EXPECT_EQ(lost, lastPoints[1 - winner]);
    EXPECT_EQ(g_MatchResult.setsWon[winner], 2);
    EXPECT_EQ(g_MatchResult.setScores[0][0], 21);
    EXPECT_EQ(g_MatchResult.setScores[1][1], 21);

    // The pause menu comes by itself; back twice leaves the match.
    for (int frame = 0; frame < 90; ++frame) Frame();
    Screenshot("match_end_of_set");
    ASSERT_NE(match->currentOverlay, nullptr);
    EXPECT_NE(dynamic_cast<MainInGame*>(match->currentOverlay), nullptr);
    ASSERT_TRUE(RunUntil(
        [&, frames = 0]() mutable {
            Press(1, ++frames % 20 < 3);
            return BackInMenus();
        },
        600));
    EXPECT_EQ(g_Ball, nullptr);
    EXPECT_EQ(g_CurrentCamera, nullptr);
    EXPECT_EQ(FindTeam(0), nullptr);
    EXPECT_EQ(FindReferee(), nullptr);
}
