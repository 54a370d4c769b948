// Reads arbitrary bytes as a .pqs file through the scrambled text codec and the script
// parser, then starts every block it found against a headless scene (a camera, a ball,
// a recorded replay ring, teams 1 to 4 by side) and runs each for a bounded number of
// steps, ending the ones still running: nothing may read or write out of bounds.
#include <cstdint>
#include <cstdlib>

#include "sim/ball/Ball.h"
#include "states/replay/Replay.h"
#include "states/scripts/ScriptManager.h"
#include "tests/states/scripts/FakeStage.h"
#include "world/bodies/BodyModel.h"
#include "FuzzScratch.h"

namespace {

constexpr int kStepsPerBlock = 240;
constexpr float kStep = 0.0166f;

struct Scene {
    Scene()
    {
        BodyModel* list[kReplayBodies];
        for (int i = 0; i < kReplayBodies; ++i) {
            bodies[i].animator.world.SetIdentity();
            list[i] = &bodies[i];
        }
        replay.SetBodies(list);
        replay.ball = &ball;
        replay.Allocate(150);
        for (int i = 0; i < 300; ++i) {
            if (i % 50 == 0) replay.SetPendingMark(i / 50 % kReplayMarkCount);
            ball.position.Set(0.1f * i, 10.0f, 0.0f);
            ball.orientation.SetIdentity();
            ball.orientation.SetTranslation(ball.position);
            replay.Record(kStep);
        }
        stage.ball = &ball;
        stage.replay = &replay;
        stage.sides = {{1, -1}, {2, 1}, {3, 1}, {4, -1}};
    }
    BodyModel bodies[kReplayBodies];
    Ball ball;
    Replay replay;
    FakeStage stage;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterFuzzScratch("fuzz_pqs");
    if (!WriteFuzzFile("scripts.pqs", data, size)) return 0;
    static Scene scene;
    scene.stage.training = size % 2 == 1;
    ScriptManager manager(&scene.stage);
    manager.Load("scripts.pqs");
    for (const auto& script : manager.Scripts()) {
        if (!manager.Start(script->Name(), nullptr, true)) continue;
        for (int i = 0; i < kStepsPerBlock && manager.IsRunning(); ++i) manager.Update(kStep);
        if (manager.IsRunning()) manager.End();
        if (scene.replay.playing) abort();  // the end always stops the replay
    }
    return 0;
}
