// Processor time of one full three-set computer-against-computer match, played headless
// from a generated data set. Build the data and run it with:
//   build/mkdata /tmp/dunaveer-data
//   build/MatchBenchmark /tmp/dunaveer-data [--benchmark_repetitions=N] [other Google Benchmark flags]
// Every iteration plays the same seeded match, so the figures compare across builds; the
// "steps" counter shows the match was the same one. The "recorded" runs play it with the
// replay ring capturing as the match state does (every 0.05 s of play and at each event
// mark), and never switched off between rallies, so that they cost at least as much.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "platform/ProcessExit.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/match/HeadlessMatch.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "states/replay/Replay.h"
#include "world/net/Net.h"

namespace {

constexpr float kStep = 0.0166f;
constexpr int kReplayFrames = 150;

// The ball's event marks go to the ring, as the match state's hooks send them.
class RecordingHooks : public MatchHooks {
public:
    explicit RecordingHooks(Replay& r) : replay(r) {}
    void SetPendingReplayMark(int mark) override { replay.SetPendingMark(mark); }
    void ClearReplayMarks() override { replay.ClearMarks(); }
    Replay& replay;
};

// A ring bound to the headless match's athletes, referee and ball at its first step.
class MatchRecorder {
public:
    void BeforeStep()
    {
        if (!bound) {
            BodyModel* bodies[kReplayBodies] = {};
            for (int t = 0; t < 2; ++t)
                for (int order = 0; order < 2; ++order) bodies[t * 2 + order] = GetTeam(t)->PlayerByOrder(order);
            bodies[4] = GetReferee()->GetBodyModel();
            replay.SetBodies(bodies);
            replay.ball = g_Ball;
            net.InitSimulation();
            replay.net = &net;
            replay.Allocate(kReplayFrames);
            bound = true;
            return;
        }
        replay.Record(kStep);  // the step before this one
    }
    Replay replay;
    Net net;  // the headless match keeps its own: one at rest costs the same to copy
    bool bound = false;
};

void FullMatch(benchmark::State& state, int level, bool recorded)
{
    HeadlessMatchConfig config;
    config.seed = 1;
    config.level = level;
    config.sets = 3;
    int64_t steps = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        MatchRecorder recorder;
        RecordingHooks hooks(recorder.replay);
        if (recorded) {
            SetMatchHooks(&hooks);
            config.beforeStep = [&recorder] { recorder.BeforeStep(); };
        }
        HeadlessMatchReport report;
        if (!PlayHeadlessMatch(config, report) || !report.finished) {
            SetMatchHooks(nullptr);
            state.SkipWithError("the match did not finish (is the data set complete?)");
            return;
        }
        SetMatchHooks(nullptr);
        steps = report.steps;
        frames = recorder.replay.count;
    }
    state.counters["steps"] = static_cast<double>(steps);
    if (recorded) state.counters["ring"] = static_cast<double>(frames);
}

// One capture of the ring (five bodies, the ball and a net), the price the recorded match
// pays about every fourth step.
void Capture(benchmark::State& state)
{
    BodyModel bodies[kReplayBodies];
    BodyModel* list[kReplayBodies];
    for (int i = 0; i < kReplayBodies; ++i) {
        bodies[i].animator.world.SetIdentity();
        for (Matrix4& m : bodies[i].animator.boneMatrices) m.SetIdentity();
        list[i] = &bodies[i];
    }
    Ball ball;
    Net net;
    net.InitSimulation();
    Replay replay;
    replay.SetBodies(list);
    replay.ball = &ball;
    replay.net = &net;
    replay.Allocate(kReplayFrames);
    for (auto _ : state) {
        replay.SetPendingMark(2);
        replay.Record(kStep);
    }
}

}  // namespace

BENCHMARK(Capture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullMatch, level2, 2, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(FullMatch, level2_recorded, 2, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(FullMatch, level4, 4, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(FullMatch, level4_recorded, 4, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char** argv)
{
    SetProcessName("MatchBenchmark");
    benchmark::Initialize(&argc, argv);
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: MatchBenchmark DATADIR [Google Benchmark flags]\n");
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "MatchBenchmark: no data set at %s\n", argv[1]);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
