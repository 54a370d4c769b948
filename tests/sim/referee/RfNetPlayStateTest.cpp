// The network client's referee: fed what the host reported through the match hooks,
// stepped alone on the installed clips with the rally hooks recorded.
#include <unistd.h>

#include <memory>
#include <set>
#include <string>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/CommandKind.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/referee/Referee.h"
#include "sim/referee/states/RfNetPlayState.h"
#include "sim/teams/Team.h"
#include "tests/sim/teams/RallyFixture.h"

namespace {

// What the host reported, as the client's mirror would hand it over.
class ReceivedHooks : public MatchHooks {
public:
    bool NetPointEnded() const override { return pointEnded; }
    void SetNetPointEnded(bool ended) override { pointEnded = ended; }
    void SetNetTouchPhase(int phase) override { touchPhase = phase; }
    bool TakeNetPointResult(int& r, int& w) override
    {
        if (!resultPending) return false;
        resultPending = false;
        r = reason;
        w = winner;
        return true;
    }
    std::string TakeNetPendingScript() override
    {
        std::string name;
        name.swap(scene);
        return name;
    }
    bool NetLocalHumanPlays() const override { return localHuman; }
    bool NetPreMatchFlag() const override { return preMatch; }

    bool pointEnded = false;
    int touchPhase = 0;
    bool resultPending = false;
    int reason = 0, winner = 0;
    std::string scene;
    bool localHuman = false, preMatch = false;
};

class ClientRallyHooks : public RecordingHooks {
public:
    bool CanResumePlay() const override { return resume; }
    void PlayWhistle() override { ++whistles; }
    void EndMatch() override
    {
        RecordingHooks::EndMatch();
        ++matchEnds;
    }

    bool resume = true;
    int whistles = 0;
    int matchEnds = 0;
};

class RfNetPlayStateTest : public RallyFixture {
protected:
    void SetUp() override
    {
        RallyFixture::SetUp();
        g_NetRole = kNetRoleClient;
        SetRallyHooks(&client);
        SetMatchHooks(&received);
        LoadPlayBank();
        SeedRandom(11);
    }

    void TearDown() override
    {
        RallyFixture::TearDown();
        SetMatchHooks(nullptr);
        g_NetRole = kNetRoleNone;
    }

    // Both teams on the client's first referee state, entered.
    void MakeClientMatch(int numset = 3)
    {
        g_GameOptions.numset = static_cast<uint8_t>(numset);
        MakeTeams();
        for (Team* t : teams)
            for (int i = 0; i < 2; ++i) t->PlayerByIndex(i)->animator.bank = bank.get();
        ASSERT_EQ(referee->GetStateId(), kRfNetPlay);
        referee->Update(kStep);  // Enter
    }

    RfNetPlayState& State() { return *static_cast<RfNetPlayState*>(referee->StateById(kRfNetPlay)); }
    int ClipOf(int team, int i) const
    {
        // The athletes do not step here: a clip started over a playing one waits queued.
        const Player& p = *teams[team]->PlayerByIndex(i);
        const ClipState& c = p.animator.queued.clip ? p.animator.queued : p.PlayingClip();
        return c.clip ? c.clip->slot : -1;
    }

    // The host starts a point (the serve clock), the ball lands, the host's result follows.
    void PointEndsWith(int reason, int winner)
    {
        received.pointEnded = false;
        referee->timer = 8.0f;
        const float at[3] = {30.0f, 0.0f, 0.0f};
        referee->Post(kRefLanded, at, sizeof at);
        referee->Update(kStep);
        received.reason = reason;
        received.winner = winner;
        received.resultPending = true;
        referee->Update(kStep);
    }

    void StepFor(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += kStep) referee->Update(kStep);
    }

    ClientRallyHooks client;
    ReceivedHooks received;
};

TEST_F(RfNetPlayStateTest, ThePreMatchSceneOpensTheMatchWhenAHumanPlaysHereOrTheHostAsks)
{
    struct Case {
        bool localHuman, preMatch, scene;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.localHuman << c.preMatch);
        received.localHuman = c.localHuman;
        received.preMatch = c.preMatch;
        received.touchPhase = 0;
        client.scripts.clear();
        MakeClientMatch();
        EXPECT_EQ(client.scripts.size(), c.scene ? 1u : 0u);
        if (c.scene) EXPECT_EQ(client.scripts[0], "PreMatch");
        EXPECT_EQ(received.touchPhase, c.scene ? -1 : 0);
        EXPECT_TRUE(teams[1]->IsServing());  // the first server as offline: team 0 is all-computer
        TearDown();
        SetUp();
    }
}

TEST_F(RfNetPlayStateTest, TouchesStopTheServeClockAndALandingTheSandOrTheClockEndThePoint)
{
    MakeClientMatch();
    Player* toucher = teams[0]->PlayerByIndex(0);
    struct Case {
        const char* what;
        int message;  // posted after a second of the clock, 0 none
        Vec3 ball;
        bool ended;   // after 3 s
        float clock;  // then
    };
    const Case cases[] = {
        {"touch", kRefTouchLeftHalf, {}, false, kRefereeTimerStopped},
        {"landing", kRefLanded, {}, true, kRefereeTimerStopped},
        {"fault", kRefFault, {}, true, kRefereeTimerStopped},
        {"ball off the sand", 0, {0.0f, 5.0f, 104.0f}, true, 0.0f},
        {"nothing", 0, {}, false, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        received.pointEnded = false;
        referee->timer = 6.0f;
        ball.position = {};
        ball.lastToucher = toucher;
        StepFor(1.0f);
        EXPECT_LT(referee->timer, 5.1f);  // the clock runs
        const float data[3] = {0.0f, 0.0f, 0.0f};
        if (c.message) referee->Post(c.message, data, c.message == kRefTouchLeftHalf ? 1 : sizeof data);
        ball.position = c.ball;
        StepFor(2.0f);
        EXPECT_EQ(received.pointEnded, c.ended);
        if (c.clock == kRefereeTimerStopped)
            EXPECT_EQ(referee->timer, kRefereeTimerStopped);
        else if (!c.ended)
            EXPECT_NEAR(referee->timer, 3.0f, 0.05f);
        if (c.message == kRefLanded || c.message == kRefFault) EXPECT_EQ(ball.lastToucher, nullptr);
    }

    // The clock holds while play may not resume, and ends an untouched point.
    received.pointEnded = false;
    referee->timer = 1.0f;
    client.resume = false;
    StepFor(2.0f);
    EXPECT_FALSE(received.pointEnded);
    client.resume = true;
    StepFor(1.1f);
    EXPECT_TRUE(received.pointEnded);
    EXPECT_EQ(referee->timer, kRefereeTimerStopped);
    EXPECT_EQ(State().phase, RfNetPlayState::kPhaseWaiting);
    EXPECT_EQ(client.whistles, 0);  // nothing is played before the host's result
}

TEST_F(RfNetPlayStateTest, TheHostsResultPlaysWhistleCheersPauseAndGesture)
{
    MakeClientMatch();
    struct Case {
        int reason, winner;
        bool swapEnds;
        int point;    // the referee's clip at the whistle
        int gesture;  // at 1.7 s before the pause ends; -1 none
        int message;
    };
    const Case cases[] = {
        {kReasonRightCourt, 0, false, kSlotRefereePoint, kSlotRefereeBallInRight, kGameMessagePoint},
        {kReasonServeTime, 1, false, kSlotRefereePointLeftLost, kSlotRefereeServeDelay, kGameMessageTimeOver},
        {kReasonAceRight, 1, true, kSlotRefereePoint, kSlotRefereeBallInLeft, kGameMessageAce},
        {kReasonFourTouches, 1, true, kSlotRefereePoint, -1, kGameMessageNone},
    };
    std::set<int> cheers;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reason " << c.reason);
        if (c.swapEnds != (referee->GetLeftTeam() == teams[1])) referee->ChangeSides();
        Player* mover = teams[0]->PlayerByIndex(1);
        mover->current.Reset(CmdMove);
        mover->current.animation = kSlotShakeLoose;
        mover->pending.Reset(CmdStroke);
        client.gameMessage = kGameMessageNone;
        const int whistles = client.whistles;

        PointEndsWith(c.reason, c.winner);
        EXPECT_EQ(client.whistles, whistles + 1);
        EXPECT_EQ(referee->currentAnimation, c.point);
        EXPECT_EQ(State().phase, RfNetPlayState::kPhasePause);
        EXPECT_EQ(mover->current.kind, CmdNone);
        EXPECT_EQ(mover->pending.kind, CmdNone);
        for (int i = 0; i < 2; ++i) {
            cheers.insert(ClipOf(c.winner, i));
            EXPECT_EQ(ClipOf(1 - c.winner, i), kSlotReady);
        }

        StepFor(3.5f - kPointGestureSeconds - 0.05f);
        EXPECT_EQ(referee->currentAnimation, c.point);
        StepFor(0.1f);
        EXPECT_EQ(referee->currentAnimation, c.gesture >= 0 ? c.gesture : c.point);
        EXPECT_EQ(client.gameMessage, c.message);
        StepFor(kPointGestureSeconds);
        EXPECT_EQ(State().phase, RfNetPlayState::kPhaseAfter);
        StepFor(2.05f);
        EXPECT_EQ(State().phase, RfNetPlayState::kPhaseDone);
        EXPECT_EQ(client.matchEnds, 0);
        EXPECT_EQ(client.whistles, whistles + 1);
    }
    // A halted move ends with its own clip (seen on the athlete not cheering).
    ASSERT_NE(bank->GetClip(kSlotShakeLoose), nullptr);
    Player* mover = teams[1]->PlayerByIndex(0);
    mover->current.Reset(CmdMove);
    mover->current.animation = kSlotShakeLoose;
    RfNetPlayState::HaltPlayers();
    EXPECT_EQ(ClipOf(1, 0), kSlotShakeLoose);

    for (int point = 0; point < 12; ++point) {
        PointEndsWith(kReasonBallOut, point % 2);
        for (int i = 0; i < 2; ++i) cheers.insert(ClipOf(point % 2, i));
    }
    EXPECT_EQ(cheers, (std::set<int>{kSlotFistPump, kSlotArmsUp, kSlotDoubleFist}));

    // A result after the last one's pause with nothing seen here between them (the
    // client's ball missed the rally) is played for this point, not kept for the next.
    StepFor(6.0f);
    ASSERT_EQ(State().phase, RfNetPlayState::kPhaseDone);
    const int whistles = client.whistles;
    received.resultPending = true;
    referee->Update(kStep);
    EXPECT_EQ(client.whistles, whistles + 1);
    EXPECT_FALSE(received.resultPending);
}

TEST_F(RfNetPlayStateTest, TheMatchEndsAfterThePauseOnlyOnceATeamHasWonIt)
{
    struct Case {
        int numset;
        int sets0, sets1;  // after the host's last score
        bool lateScore;    // the score comes only after the client's pause
        bool held;         // a player here types a chat line: play may not resume
        bool ends;
    };
    const Case cases[] = {
        {3, 1, 1, false, false, false}, {3, 2, 1, false, false, true},
        {1, 1, 1, false, false, false},  // a one-set match starts at one set each
        {1, 1, 2, false, true, true},    // won: the pause runs even while play is held
        {3, 0, 2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numset << " " << c.sets0 << ":" << c.sets1);
        client = ClientRallyHooks{};
        MakeClientMatch(c.numset);
        if (!c.lateScore) {
            teams[0]->SetSetsWon(c.sets0);
            teams[1]->SetSetsWon(c.sets1);
        }
        client.resume = !c.held;
        PointEndsWith(kReasonBallOut, c.sets0 > c.sets1 ? 0 : 1);
        StepFor(3.5f + 1.9f);
        EXPECT_EQ(client.matchEnds, 0);
        StepFor(0.2f);
        if (c.lateScore) {
            EXPECT_EQ(client.matchEnds, 0);
            teams[0]->SetSetsWon(c.sets0);
            teams[1]->SetSetsWon(c.sets1);
        }
        StepFor(1.0f);
        EXPECT_EQ(client.matchEnds, c.ends ? 1 : 0);
        EXPECT_EQ(client.matchEnded, c.ends);
        TearDown();
        SetUp();
    }
}

TEST_F(RfNetPlayStateTest, ASceneTheHostStartedIsStartedOnce)
{
    MakeClientMatch();
    received.scene = "AcePoint02";
    referee->Update(kStep);
    StepFor(1.0f);
    EXPECT_EQ(client.scripts, (std::vector<std::string>{"AcePoint02"}));
}

}  // namespace
