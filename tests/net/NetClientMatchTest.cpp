// A whole network match between two processes on the loopback address, as two copies
// of the game play it: the host (a child process) plays team 0's first athlete from
// this process's pad and the others itself, at a fixed speed-up of real time; this
// process runs its own client match (athletes, ball, referee) from the host's
// messages and a scripted pad. The client's score and referee follow the host's at
// every point to the end, and the client's athlete really plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "net/NetMatchMirror.h"
#include "net/NetPlayHooks.h"
#include "net/match/NetMatchHooks.h"
#include "net/match/NetPadSync.h"
#include "net/protocol/NetMessage.h"
#include "net/protocol/NetMsgType.h"
#include "shell/GameNumbers.h"
#include "shell/input/Controllers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/HeadlessMatch.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/referee/Referee.h"
#include "sim/referee/states/RfNetPlayState.h"
#include "sim/teams/Team.h"
#include "tests/net/ChildPeer.h"
#include "tests/net/NetSessionFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.0166f;
// Game time runs this many times faster than the wall clock on both sides, so that the
// match takes well under a minute; the loopback's delays stay far below a step.
constexpr double kSpeedUp = 6.0;
constexpr int kLocalPad = 0;
constexpr uint8_t kButtonDown = 0x80;

long long SteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

NetClient* g_Client = nullptr;  // the confirmations' way back to the host
int g_HitsTaken = 0;            // staged hits this side's athletes took over
void SendLockConfirm(uint8_t sequence)
{
    ++g_HitsTaken;
    g_Client->SendLockConfirm(sequence);
}
void SendCollConfirm(uint8_t sequence) { g_Client->SendCollConfirm(sequence); }

std::string ScoreLine(int p0, int s0, int p1, int s1)
{
    std::ostringstream line;
    line << p0 << " " << s0 << " " << p1 << " " << s1;
    return line.str();
}

// Team 0's first athlete as a player would play it from what the client shows: from
// the host's start of a point to the serve, a press now and then while team 0 serves
// (one tosses, the next takes the power); then presses while the ball is in team 0's
// half or flies to it (receive, set, attack), and fewer while it is on the other side
// (a block). A press is held a few steps, as a quick tap is, so that the host sees it
// down however its steps fall between the pad's messages.
class ScriptedPad {
public:
    void operator()()
    {
        ControllerState& pad = g_Controllers[kLocalPad];
        ++step_;
        pad.button[0] = step_ - lastPress_ < kHoldSteps ? kButtonDown : 0;
        Team* team = FindTeam(0);
        const Ball* ball = g_Ball;
        if (!team || !ball) return;
        const float side = static_cast<float>(team->GetSideSign());
        int every = 0;
        if (waitingServe)
            every = team->IsServing() ? kServePressSteps : 0;
        else if (inPlay)
            every =
                ball->position.x * side > 0.0f || ball->velocity.x * side > 0.0f ? kPlayPressSteps : kBlockPressSteps;
        if (every > 0 && step_ - lastPress_ >= every) {
            pad.button[0] = kButtonDown;
            lastPress_ = step_;
            ++presses;
        }
    }

    // What the host said: a point starts, the ball was hit, the point is over.
    void Observe(const NetMessage& m)
    {
        if (m.Type() == CROWDANIM && m.U8(5) >= kPointStartMood) waitingServe = true;
        if (m.Type() == BALLHIT) {
            waitingServe = false;
            inPlay = true;
        }
        if (m.Type() == REFEREESTATE) waitingServe = inPlay = false;
    }

    int presses = 0;

private:
    static constexpr int kHoldSteps = 4;
    static constexpr int kServePressSteps = 24;
    static constexpr int kPlayPressSteps = 8;
    static constexpr int kBlockPressSteps = 16;
    static constexpr int kPointStartMood = 50;
    bool waitingServe = false;
    bool inPlay = false;
    int64_t step_ = 0;
    int64_t lastPress_ = -100;
};

// The client's side of the session in its match: the mirror, and what it showed when.
struct ClientMatch : NetPlayHooks {
    void ApplyMatchMessage(const NetMessage& m) override
    {
        if (m.Type() == BALLHIT && g_Ball) {
            // How far this side's own flight of the ball strayed from the host's.
            Vec3 off;
            off.Sub(g_Ball->position, m.V3(17));
            hitDrift.push_back(off.Length());
        }
        mirror.Apply(m);
        pad.Observe(m);
        if (m.Type() == POINTUPDATE) {
            scores.push_back(ScoreLine(m.U8(5), m.U8(6), m.U8(7), m.U8(8)));
            scoreAtNs.push_back(SteadyNs());
            std::array<float, 8> at{};
            for (int t = 0; t < 2; ++t)
                for (int i = 0; i < 2; ++i)
                    if (const Player* p = FindTeam(t) ? FindTeam(t)->PlayerByIndex(i) : nullptr) {
                        at[t * 4 + i * 2] = p->Position().x;
                        at[t * 4 + i * 2 + 1] = p->Position().z;
                    }
            athletesAtScore.push_back(at);
        }
        if (m.Type() == REFEREESTATE) judgements.emplace_back(m.U8(5), m.U8(6));
        if (m.Type() == UPDATEWAITANIM) {
            ++strokeFits;
            strokeFitsAtZero += m.F32(30) == 0.0f ? 1 : 0;
        }
    }
    NetMatchMirror mirror;
    ScriptedPad pad;
    std::vector<std::string> scores;
    std::vector<long long> scoreAtNs;
    std::vector<std::pair<int, int>> judgements;        // reason, winner
    std::vector<double> hitDrift;                       // this side's ball from the host's at a hit
    std::vector<std::array<float, 8>> athletesAtScore;  // x, z of the four as a score came
    int strokeFits = 0;                                 // the host's stroke clips fitted to the ball
    int strokeFitsAtZero = 0;                           // of them, those whose clip time came as 0 (the clip restarted)
};

struct HostLog {
    std::vector<std::string> scores;
    std::vector<long long> scoreAtNs;
    std::vector<std::pair<int, int>> points;     // reason, winner
    std::vector<std::array<float, 8>> athletes;  // x, z of the four as each point was scored
    bool over = false;
    int winner = -1;
    int remoteTouches = -1;
    std::string failure;

    void Read(ChildPeer& host, int timeoutMs)
    {
        std::string line;
        while (host.ReadLine(line, timeoutMs)) {
            int a, b, c, d, e;
            long long at;
            char text[128] = {};
            if (std::sscanf(line.c_str(), "score %d %d %d %d at %lld", &a, &b, &c, &d, &at) == 5) {
                scores.push_back(ScoreLine(a, b, c, d));
                scoreAtNs.push_back(at);
            } else if (std::array<float, 8> at{};
                       std::sscanf(line.c_str(), "point %d %d athletes %f %f %f %f %f %f %f %f", &a, &b, &at[0], &at[1],
                                   &at[2], &at[3], &at[4], &at[5], &at[6], &at[7]) == 10) {
                points.emplace_back(a, b);
                athletes.push_back(at);
            } else if (std::sscanf(line.c_str(), "over %d touches %d failure %127[^\n]", &a, &e, text) == 3) {
                over = true;
                winner = a;
                remoteTouches = e;
                failure = text;
            }
            timeoutMs = 0;
        }
    }
};

using NetClientMatch = NetSessionFixture;

TEST_F(NetClientMatch, TheClientsOwnMatchFollowsTheHostsToTheEndWithItsPadPlaying)
{
    ChildPeer host({"paced-host", std::to_string(port), DNV_TEST_DATA, std::to_string(kSpeedUp)});
    ASSERT_TRUE(host.Started());
    ASSERT_TRUE(host.WaitLine("hosting", 20000));
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);

    // The set-up: this player takes team 0's first athlete with its local pad.
    const MatchSetup savedSetup = g_MatchSetup;
    const ControllerState savedPad = g_Controllers[kLocalPad];
    for (uint8_t& c : g_MatchSetup.controllers) c = kComputerController;
    g_MatchSetup.controllers[0] = kLocalPad;
    NetClient& a = AddClient("ANNA");
    ASSERT_TRUE(Join(a));
    ASSERT_EQ(a.TakeControllerSlot(0), 0);
    ASSERT_EQ(a.SendSelController(), 0);
    ASSERT_TRUE(a.WaitSync());
    a.inMatch = true;
    g_NetRole = kNetRoleClient;
    g_Client = &a;
    g_HitsTaken = 0;

    ClientMatch match;
    match.mirror.sendLockConfirm = SendLockConfirm;
    match.mirror.sendCollConfirm = SendCollConfirm;
    SetNetPlayHooks(&match);
    NetMatchHooks hooks(nullptr, match.mirror);
    NetPadSync pads;
    ScriptedPad& script = match.pad;
    HostLog log;
    // Per point of the client's referee: the winner by its gesture and the reason it
    // judged during the pause.
    std::vector<std::pair<int, int>> gestures;  // winner, reason
    int shownPhase = -1;

    HeadlessMatchConfig config;
    config.sets = 1;
    config.startPoint = 15;
    config.teamA = 0;
    config.teamB = 1;
    config.humanPad = kLocalPad;
    config.mirrored = true;
    config.matchHooks = &hooks;
    const auto began = Clock::now();
    int64_t steps = 0;
    config.beforeStep = [&] {
        std::this_thread::sleep_until(began + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(steps * kStep / kSpeedUp)));
        ++steps;
        a.Pump();
        script();
        pads.Step(kStep, a, g_MatchSetup.controllers, Vec3().Set(0.0f, 0.0f, 1.0f));
    };
    config.afterStep = [&] {
        log.Read(host, 0);
        Referee* referee = FindReferee();
        auto* state = referee ? static_cast<RfNetPlayState*>(referee->StateById(kRfNetPlay)) : nullptr;
        if (!state || referee->GetStateId() != kRfNetPlay || state->phase == shownPhase) return;
        if (state->phase == RfNetPlayState::kPhasePause) {
            // The point's end: the winner by the gesture (128: the left team won).
            Team* left = referee->TeamInSlot(0);
            const int leftIndex = left ? left->GetIndex() : -1;
            const int shown = referee->currentAnimation;
            gestures.emplace_back(shown == kSlotRefereePoint           ? leftIndex
                                  : shown == kSlotRefereePointLeftLost ? 1 - leftIndex
                                                                       : -1,
                                  -1);
        } else if (shownPhase == RfNetPlayState::kPhasePause && !gestures.empty()) {
            gestures.back().second = referee->GetPointReason();  // judged during the pause
        }
        shownPhase = state->phase;
    };
    const auto deadline = began + std::chrono::seconds(100);
    // The client's referee ends its match a pause after the host's last point.
    Clock::time_point hostOver{};
    config.stop = [&] {
        if (log.over && hostOver == Clock::time_point{}) hostOver = Clock::now();
        const bool late = log.over && Clock::now() - hostOver > std::chrono::seconds(5);
        return a.SessionEnded() || late || Clock::now() > deadline;
    };
    HeadlessMatchReport report;
    ASSERT_TRUE(PlayHeadlessMatch(config, report));
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - began).count();
    const uint64_t bytes = a.BytesReceived();
    // The host's last lines may still be on their way.
    for (int i = 0; i < 50 && !log.over; ++i) log.Read(host, 100);

    SetNetPlayHooks(nullptr);
    g_NetRole = kNetRoleNone;
    g_MatchSetup = savedSetup;
    g_Controllers[kLocalPad] = savedPad;
    g_Client = nullptr;
    ASSERT_EQ(chdir(here), 0);

    ASSERT_TRUE(log.over) << "the host's match did not end";
    EXPECT_EQ(log.failure, "none");
    EXPECT_TRUE(report.finished) << "the client's referee did not end the match; " << match.scores.size()
                                 << " scores, over " << match.mirror.matchOver;
    EXPECT_EQ(report.failure, "");

    // The score at every point, from the starting score on.
    ASSERT_GE(log.scores.size(), 3u);
    EXPECT_EQ(match.scores, log.scores);
    // The host's judgement of every point reached the client, and its referee showed it.
    EXPECT_EQ(match.judgements, log.points);
    std::vector<std::pair<int, int>> hostGestures;
    for (const auto& [reason, winner] : log.points) hostGestures.emplace_back(winner, reason);
    EXPECT_EQ(gestures, hostGestures);
    // A stroke fitted to the ball on the host runs from the same moment of its clip here.
    EXPECT_EQ(match.strokeFitsAtZero, 0) << "of " << match.strokeFits;
    // The client's athlete played: the host counted its touches.
    EXPECT_GT(log.remoteTouches, 0) << script.presses << " presses";

    // Figures: what the host sends a client, and how soon its score shows here.
    std::vector<double> latencyMs;
    for (size_t i = 1; i < match.scoreAtNs.size() && i < log.scoreAtNs.size(); ++i)
        latencyMs.push_back((match.scoreAtNs[i] - log.scoreAtNs[i]) / 1e6);
    std::sort(latencyMs.begin(), latencyMs.end());
    const double gameSeconds = static_cast<double>(report.steps) * kStep;
    const int hits = static_cast<int>(match.hitDrift.size());
    std::printf("the client's athletes took over %d of the host's %d hits\n", g_HitsTaken, hits);
    // The first score is the starting one; each later one comes as a point is scored.
    std::vector<double> standOff;
    for (size_t i = 0; i < log.athletes.size() && i + 1 < match.athletesAtScore.size(); ++i)
        for (int k = 0; k < 4; ++k)
            standOff.push_back(std::hypot(match.athletesAtScore[i + 1][k * 2] - log.athletes[i][k * 2],
                                          match.athletesAtScore[i + 1][k * 2 + 1] - log.athletes[i][k * 2 + 1]));
    std::sort(standOff.begin(), standOff.end());
    if (!standOff.empty())
        std::printf("the client's athletes as a point is scored: median %.2f, worst %.2f units from the host's\n",
                    standOff[standOff.size() / 2], standOff.back());
    std::vector<double>& drift = match.hitDrift;
    std::sort(drift.begin(), drift.end());
    if (!drift.empty())
        std::printf("the client's ball at the host's hits: median %.2f, worst %.2f units off\n",
                    drift[drift.size() / 2], drift.back());
    std::printf("client match: %lld steps, %.1f s of play in %.1f s, %d points, %d remote touches, %d presses\n",
                static_cast<long long>(report.steps), gameSeconds, wallSeconds, static_cast<int>(log.points.size()),
                log.remoteTouches, script.presses);
    std::printf("to the client: %.0f bytes a second of play (%.0f a wall second)\n", bytes / gameSeconds,
                bytes / wallSeconds);
    if (!latencyMs.empty())
        std::printf("host's point to the client's score: median %.2f ms, worst %.2f ms (steps of %.1f ms)\n",
                    latencyMs[latencyMs.size() / 2], latencyMs.back(), kStep * 1000.0 / kSpeedUp);
}

}  // namespace
