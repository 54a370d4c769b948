// The cut-scenes and replays in the real play states under the virtual display: the
// scenes the referee starts after the points of a computer match, each run to its end
// with play going on after it; the replay viewer with each of its cameras; a drill's
// lesson in the training state.
#include <set>
#include <string>

#include "graphics/camera/Camera.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teams/Team.h"
#include "states/GameStateInGame.h"
#include "states/GameStateTraining.h"
#include "states/overlays/ReplayMenu.h"
#include "states/overlays/ReplayScript.h"
#include "states/replay/ReplayRecorder.h"
#include "states/scripts/ScriptManager.h"
#include "tests/states/play/PlayStateFixture.h"

namespace {

class CutScenes : public PlayStateFixture {};

// Null when the current state is of another type, so callers assert on the result. Call it after
// Start, since it reads the state that is current at that moment.
GameStateInGame* Match() { return dynamic_cast<GameStateInGame*>(g_GameState); }

int TotalPoints(const GameStateInGame& m) { return m.team0->GetPoints() + m.team1->GetPoints(); }

}  // namespace

// The predicate given to RunUntil doubles as a per-check observer. It compares IsRunning with the
// stored name in `running` to notice a scene's start and end, and gathers counts that are judged
// after the run.
TEST_F(CutScenes, TheRefereeStartsAScenePerPointAndPlayGoesOnAfterIt)
{
    // With the computer on every controller the rallies need no presses from the test. The setup
    // is written before Start so that the match begins with it.
    for (uint8_t& c : g_MatchSetup.controllers) c = kComputerController;
    Start(kStateInGame);
    GameStateInGame* match = Match();
    ASSERT_NE(match, nullptr);
    auto* manager = dynamic_cast<ScriptManager*>(match->scripts);
    ASSERT_NE(manager, nullptr) << "the match runs the script manager";
    Replay* replay = ReplayOf(match->replay);
    ASSERT_NE(replay, nullptr);

    std::set<std::string> seen;
    int scenesEnded = 0, shots = 0;
    bool replayShot = false;
    int replayFrames = 0, markerFrames = 0;
    std::string running;
    int frames = 0;
    int pointsAtEnd = -1;
    const bool done = RunUntil(
        [&] {
            ++frames;
            const bool on = manager->IsRunning();
            // An empty `running` means no scene was on at the last check, so this branch is taken
            // once per scene. Two scenes with no idle check between them would count as one, under
            // the first name.
            if (on && running.empty()) {
                running = manager->GetCurrentName();
                seen.insert(running);
            }
            if (on && replay->playing) {
                ++replayFrames;
                // The marker may be the current overlay or still queued as the next one, and
                // either counts. A null overlay simply fails the cast.
                const bool marker = dynamic_cast<ReplayScript*>(match->currentOverlay) ||
                                    dynamic_cast<ReplayScript*>(match->nextOverlay);
                // replayFrames is never reset between scenes, so only the first five replay frames
                // of the whole run are left out, not five per replay.
                if (replayFrames > 5 && marker) ++markerFrames;
            }
            if (on && replay->playing && !replayShot && frames % 20 == 0) {
                Screenshot("cutscene_replay");
                replayShot = true;
            }
            if (on && shots < 3 && frames % 90 == 0 && running.find("PreMatch") == std::string::npos) {
                Screenshot(("cutscene_" + running).c_str());
                ++shots;
            }
            if (!on && !running.empty()) {
                ++scenesEnded;
                running.clear();
                EXPECT_FALSE(replay->playing) << "the scene's end stops its replay";
                EXPECT_NE(match->camera->mode, kCameraScripted) << "the camera comes back";
                // Each scene's end renews this mark. If the fourth scene ends at 5 points in
                // total, the run goes on until the total reaches 6, which proves that play
                // resumed.
                pointsAtEnd = TotalPoints(*match);
            }
            // Three point scenes over, and a rally played after the last.
            return match->ended || (scenesEnded >= 4 && TotalPoints(*match) > pointsAtEnd && pointsAtEnd >= 0);
        },
        60 * 240);
    EXPECT_TRUE(done) << "scenes seen: " << seen.size();
    // Three rather than four, because the run may also stop early when the match ends.
    EXPECT_GE(scenesEnded, 3);
    EXPECT_TRUE(replayShot) << "a point scene replays the point";
    // With 100 replay frames at most 95 can be counted, and 51 are needed to pass.
    EXPECT_GT(markerFrames, replayFrames / 2) << "the replay marker stays while its replay plays";
    for (const std::string& name : seen) std::printf("scene started: %s\n", name.c_str());
}

TEST_F(CutScenes, TheViewerShowsTheLastRallyWithEachOfItsCameras)
{
    for (uint8_t& c : g_MatchSetup.controllers) c = kComputerController;
    Start(kStateInGame);
    GameStateInGame* match = Match();
    ASSERT_NE(match, nullptr);
    Replay* live = ReplayOf(match->replay);
    // The viewer needs a recorded rally to show, and it is opened only while no scene is running.
    ASSERT_TRUE(RunUntil([&] { return live->count > 60 && !match->scripts->IsRunning(); }, 60 * 60));
    auto* viewer = new ReplayMenu;
    match->ReplaceNextOverlay(viewer);
    ASSERT_TRUE(RunUntil([&] { return match->currentOverlay == viewer; }, 200));
    ASSERT_NE(viewer->replay, nullptr);
    EXPECT_EQ(viewer->replay, ReplayOf(match->viewReplay)) << "no local human: the viewer plays a copy";
    EXPECT_TRUE(viewer->replay->playing);
    const char* names[] = {"viewer_service1", "viewer_service2", "viewer_side", "viewer_free"};
    int32_t modes[4];
    for (int i = 0; i < 4; ++i) {
        // Play forward a while, then the next camera.
        Press(0, true);
        for (int f = 0; f < 30; ++f) Frame();
        Press(0, false);
        Frame();
        // Read before button 2 is pressed, so modes[0] is the camera the viewer opens with.
        modes[i] = match->camera->mode;
        Screenshot(names[i]);
        // The button is down for one frame and up for one, so the next round's press is a new one.
        Press(2, true);
        Frame();
        Press(2, false);
        Frame();
    }
    EXPECT_EQ(modes[3], kCameraFree);
    EXPECT_NE(modes[0], modes[1]);
    EXPECT_NE(modes[1], modes[2]);
    // Exact equality is intended: with no button held the transport's step is zero, so the time
    // must not move at all.
    const float before = viewer->replay->playTime;
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_EQ(viewer->replay->playTime, before) << "nothing held: the replay stands still";
}

TEST_F(CutScenes, ADrillOpensWithItsLessonFromTheTrainingScripts)
{
    g_MatchSetup.drill = kTmServeTraining;
    Start(kStateTraining);
    auto* training = dynamic_cast<GameStateTraining*>(g_GameState);
    ASSERT_NE(training, nullptr);
    ASSERT_TRUE(RunUntil([&] { return training->scripts->IsRunning(); }, 600));
    EXPECT_STREQ(training->scripts->GetCurrentName(), "ServiceTutorial");
    // The script can be running before its first message is up, so the text is awaited separately.
    ASSERT_TRUE(RunUntil([&] { return training->messageLine1.text != nullptr; }, 600));
    for (int f = 0; f < 150; ++f) Frame();
    Screenshot("cutscene_ServiceTutorial");
    // Each of its two messages waits for button 0.
    for (int message = 0; message < 2; ++message) {
        // Released for five frames afterwards, so that the second message gets a press of its own.
        Press(0, true);
        Frame();
        Frame();
        Press(0, false);
        for (int f = 0; f < 5; ++f) Frame();
    }
    EXPECT_TRUE(RunUntil([&] { return !training->scripts->IsRunning(); }, 200)) << "the lesson ends";
    EXPECT_NE(training->camera->mode, kCameraScripted);
}
