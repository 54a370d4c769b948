// The client's mirror of the host's match, message by message, on two teams of two
// athletes, a referee and a ball with no bodies, no window and no session.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "net/NetMatchMirror.h"
#include "net/protocol/BallFlags.h"
#include "net/protocol/NetMessage.h"
#include "net/protocol/NetMsgType.h"
#include "shell/GameNumbers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/hooks/MatchLocks.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamStateId.h"
#include "sim/tuning/LevelConfig.h"

namespace {

// Bank slots of the fixture's clips.
constexpr int kServeSlot = 10;   // a serve: event track
constexpr int kStrokeSlot = 20;  // a stroke that meets the ball at one point
constexpr int kSetSlot = 30;     // a set (kind 4) at one point
constexpr int kIdleSlot = 40;    // no event

// Session side of the mirror's surroundings, backed by plain fields: a test sets cutScene to
// pretend a scene is running, and reads back the effects and the touch phase the mirror passed on.
struct SessionHooks : MatchHooks {
    bool CutSceneRunning() const override { return cutScene; }
    void PlayHostEffect(int slot, bool looping) override { effects.push_back({slot, looping}); }
    int NetTouchPhase() const override { return touchPhase; }
    void SetNetTouchPhase(int phase) override { touchPhase = phase; }

    struct Effect {
        int slot;
        bool looping;
    };
    bool cutScene = false;
    // Starts at -1, which no test sends as a phase, so a phase the mirror failed to pass on shows
    // up.
    int touchPhase = -1;
    std::vector<Effect> effects;
};

// Counts the calls the mirror makes towards the rally. The counters add up over a whole test, so a
// test that loops over cases has to compare differences, not totals.
struct PlayHooks : RallyHooks {
    PlayHooks() { reseedFromClock = false; }
    void SetCrowdMood(int value) override { mood = value; }
    void ResetNet() override { ++netResets; }
    void ReplayReset() override { ++replayResets; }
    void ResetRuns() override { ++runResets; }
    void CountPoint(int team) override { pointsTo.push_back(team); }

    int mood = -1, netResets = 0, replayResets = 0, runResets = 0;
    std::vector<int> pointsTo;
};

// Lives outside the fixture so that the two confirm callbacks can reach it without capturing
// anything. It therefore outlasts each test, and the fixture's constructor has to empty it.
std::vector<uint8_t> gConfirms;  // what the mirror confirmed, in order, +100 for a collision

// Builds the client's match by hand and feeds it messages one at a time. Team 0 stands at x -30
// and team 1 at x 30, each with athlete 0 at z -10 and athlete 1 at z 10. The athletes belong to
// the fixture, while the teams and the referee come from the program's shared accessors and hold
// plain pointers to them, so the destructor must undo every link before the members die.
class NetMirror : public ::testing::Test {
protected:
    NetMirror()
    {
        g_NetRole = kNetRoleClient;
        savedStartPoint = g_GameOptions.startpoint;
        AddClip(kServeSlot, kClipKindServe, kClipEventTrack);
        AddClip(kStrokeSlot, kClipKindAttack, kClipEventPoint);
        AddClip(kSetSlot, kClipKindSet, kClipEventPoint);
        AddClip(kIdleSlot, kClipKindStanding, kClipEventNone);
        SetPlayBank(&bank);
        SetMatchHooks(&session);
        SetRallyHooks(&play);
        for (int t = 0; t < 2; ++t) {
            teams[t] = GetTeam(t);
            teams[t]->SetSideSign(t == 0 ? -1 : 1);
            for (int i = 0; i < 2; ++i) {
                athletes[t][i] = std::make_unique<Player>(static_cast<uint8_t>(i));
                Player& p = *athletes[t][i];
                p.team = teams[t];
                p.Position().Set(t == 0 ? -30.0f : 30.0f, 0.0f, i == 0 ? -10.0f : 10.0f);
                teams[t]->players[i] = &p;
                teams[t]->serveOrder[i] = &p;
            }
        }
        referee = GetReferee();
        referee->SetEnds(teams[0], teams[1]);
        // The referee's timer is expected to take this value when a crowd message starts the
        // point, which is why that test looks for 8.
        level.serveTime = 8.0f;
        referee->level = &level;
        ball.Init(true, referee, &level);
        g_Ball = &ball;
        mirror.sendLockConfirm = [](uint8_t sequence) { gConfirms.push_back(sequence); };
        // The offset tells the two kinds of confirmation apart in one list: a collision with
        // sequence 21 is kept as 121, a hit with sequence 9 as 9. Test sequences must stay small
        // enough that the sum fits a byte, so 155 at most.
        mirror.sendCollConfirm = [](uint8_t sequence) { gConfirms.push_back(static_cast<uint8_t>(sequence + 100)); };
        gConfirms.clear();
    }

    ~NetMirror() override
    {
        // The ball and the level are members of the fixture, so the global and the referee must
        // let go of them before they are destroyed.
        g_Ball = nullptr;
        referee->level = nullptr;
        DeleteReferee();
        // Empties the teams' player entries before the teams are deleted, because the unique_ptrs
        // of the fixture own the athletes and will free them.
        for (Team* team : teams)
            for (Player*& p : team->players) p = nullptr;
        DeleteTeams();
        SetRallyHooks(nullptr);
        SetMatchHooks(nullptr);
        SetPlayBank(nullptr);
        g_GameOptions.startpoint = savedStartPoint;
        g_NetRole = kNetRoleNone;
    }

    // Puts a two-second clip in the bank. Unless its event kind is none it gets a single contact
    // point, 4 along x and 20 up, which is what the contact heights in the set test come from.
    void AddClip(int slot, uint8_t kind, uint32_t eventKind)
    {
        auto clip = std::make_unique<AnimationClip>();
        clip->slot = static_cast<int16_t>(slot);
        clip->kind = kind;
        clip->eventKind = eventKind;
        clip->eventCount = 10;
        clip->duration = 2.0f;
        if (eventKind != kClipEventNone) clip->eventPoints.push_back(Vec3{4.0f, 20.0f, 0.0f});
        bank.slots[slot] = std::move(clip);
    }
    Player& A(int team, int index) { return *athletes[team][index]; }

    // Hands the message straight to the mirror, with no session and no receive checks in between,
    // so a test can also deliver fields that are out of range.
    void Send(std::vector<uint8_t> bytes)
    {
        NetMessage message;
        message.bytes = std::move(bytes);
        mirror.Apply(message);
    }
    // SETACTION of a command, the athlete at its position, the ball given.
    void SendAction(int team, int index, const PlayerCommand& command, const Vec3& at, const Vec3& ballVelocity = {},
                    const Vec3& ballPosition = {})
    {
        uint8_t raw[kPlayerCommandSize];
        command.Write(raw);
        // The ball's velocity goes before its position here. Both are zero unless the test gives
        // them, so an action that resynchronises the ball would then put it at the origin.
        Send(NetMessageBuilder(SETACTION)
                 .U8(static_cast<uint8_t>(team))
                 .U8(static_cast<uint8_t>(index))
                 .Raw(raw, sizeof raw)
                 .V3(at)
                 .V3(ballVelocity)
                 .V3(ballPosition)
                 .Finish(1));
    }
    // Reset comes first because it prepares the whole command for its kind; the clip and target
    // are then laid over it. Fields such as gait, chained or flightTime are set by the test
    // afterwards.
    static PlayerCommand Command(uint32_t kind, int16_t clip = kNoClip, const Vec3& target = {})
    {
        PlayerCommand c;
        c.Reset(kind);
        c.animation = clip;
        c.target = target;
        return c;
    }
    // Builds the ball messages, which share velocity, position, value and flags; BALLHIT alone
    // adds the hitter and the target. The default hitter, 2, is neither athlete index and stands
    // for no setter.
    void SendBall(uint32_t type, float value, uint8_t flags, const Vec3& velocity, const Vec3& position,
                  uint8_t hitter = 2, const Vec3& target = {}, uint8_t sequence = 7)
    {
        NetMessageBuilder b(type);
        b.V3(velocity).V3(position).F32(value).U8(flags);
        if (type == BALLHIT) b.U8(hitter).V3(target);
        Send(b.Finish(sequence));
    }
    // Each team's points are followed by its sets won. A points byte can also carry the serve
    // order: 50 added to it puts athlete 1 first.
    void SendPoints(uint8_t p0, uint8_t s0, uint8_t p1, uint8_t s1)
    {
        Send(NetMessageBuilder(POINTUPDATE).U8(p0).U8(s0).U8(p1).U8(s1).Finish(1));
    }
    void SendByte(uint32_t type, uint8_t value) { Send(NetMessageBuilder(type).U8(value).Finish(1)); }
    // Gives the athlete a clip to play as the current one.
    void Play(Player& p, int slot) { p.animator.current.clip = bank.GetClip(slot); }

    // Declared before the athletes, so it is destroyed after them: their animators hold plain
    // pointers to clips the bank owns.
    AnimationBank bank;
    SessionHooks session;
    PlayHooks play;
    LevelConfig level;
    Ball ball;
    Team* teams[2] = {};
    std::unique_ptr<Player> athletes[2][2];
    Referee* referee = nullptr;
    NetMatchMirror mirror;
    uint8_t savedStartPoint = 0;
};

TEST_F(NetMirror, AnActionAfterThePointEndedOnlyStopsTheCutScene)
{
    Send(NetMessageBuilder(ENDPOINT).Finish(1));
    session.cutScene = true;
    const Vec3 before = A(0, 1).Position();
    // Both the position, -60, and the target, -50, differ from the athlete's starting x of -30, so
    // applying any part of the action would show in the checks below.
    SendAction(0, 1, Command(CmdMove, kNoClip, Vec3{-50.0f, 0.0f, 0.0f}), Vec3{-60.0f, 0.0f, 0.0f});
    EXPECT_TRUE(mirror.scriptStop);
    EXPECT_EQ(A(0, 1).pending.kind, CmdNone);
    EXPECT_FLOAT_EQ(A(0, 1).Position().x, before.x);
    EXPECT_TRUE(mirror.ballDead);
}

TEST_F(NetMirror, AnEmptyActionStopsTheMoveAndLeavesTheAthleteFree)
{
    Player& p = A(1, 0);
    // Gives the athlete a move still under way, with a target far from the message's position, so
    // that the empty action has something to stop.
    p.current = Command(CmdMove, kNoClip, Vec3{50.0f, 0.0f, 0.0f});
    SendAction(1, 0, Command(CmdNone), Vec3{10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(p.current.target.x, p.Position().x);
    bool taken = false;
    // The athlete's lock is recursive, so this thread could take it again even if the mirror had
    // left it held. Only another thread can tell that it was released.
    std::thread other([&] {
        std::recursive_mutex& lock = MatchLocks::Athlete(1, 0);
        taken = lock.try_lock();
        if (taken) lock.unlock();
    });
    other.join();
    EXPECT_TRUE(taken);
}

// What each kind of command says of its team.
TEST_F(NetMirror, ActionsSetTheTeamsServeOrderActiveAthleteAndAttacker)
{
    Team& team = *teams[1];
    // A serve: athlete 1 first in the order, the point open again, the net at rest.
    mirror.pointEnded = true;
    // Unlike a move, a placing is applied although the point has ended, and it clears that mark
    // itself.
    SendAction(1, 1, Command(CmdPlace, kServeSlot, Vec3{90.0f, 0.0f, 0.0f}), Vec3{90.0f, 0.0f, 0.0f});
    EXPECT_EQ(team.PlayerByOrder(0), &A(1, 1));
    // OrderPosition is the inverse of PlayerByOrder: with athlete 1 first, athlete 1 is at
    // position 0 and athlete 0 at position 1.
    EXPECT_EQ(team.OrderPosition(1), 0);
    EXPECT_EQ(team.OrderPosition(0), 1);
    EXPECT_FALSE(mirror.pointEnded);
    EXPECT_EQ(play.netResets, 1);
    EXPECT_TRUE(mirror.ballDead);  // a placing keeps the ball dead

    // A move to the block spot makes the athlete active; a run deep into the court
    // from there ends it, a block shuffle does not.
    A(1, 0).pending.Reset(CmdNone);
    SendAction(1, 0, Command(CmdMove, kNoClip, Vec3{kBlockNetDistance, 0.0f, 5.0f}), A(1, 0).Position());
    EXPECT_EQ(team.GetActivePlayer(), &A(1, 0));
    // Same target as the run below, so the gait alone decides whether the athlete stays active.
    PlayerCommand shuffle = Command(CmdMove, kNoClip, Vec3{40.0f, 0.0f, 5.0f});
    shuffle.gait = kGaitBlockShuffle;
    SendAction(1, 0, shuffle, A(1, 0).Position());
    EXPECT_EQ(team.GetActivePlayer(), &A(1, 0));
    SendAction(1, 0, Command(CmdMove, kNoClip, Vec3{40.0f, 0.0f, 5.0f}), A(1, 0).Position());
    EXPECT_EQ(team.GetActivePlayer(), nullptr);
    // The moves have brought the ball back to life, which the placing above did not.
    EXPECT_FALSE(mirror.ballDead);

    // A block jump makes the athlete active too.
    SendAction(1, 0, Command(CmdBlock, kNoClip), A(1, 0).Position());
    EXPECT_EQ(team.GetActivePlayer(), &A(1, 0));

    // A stroke names the attacker and whether its set flies timed to it; any other
    // command of the attacker ends that.
    A(1, 1).pending.Reset(CmdNone);
    PlayerCommand stroke = Command(CmdStroke, kStrokeSlot);
    // The chained mark of the stroke is what the mirror copies into the team's quickSet.
    stroke.chained = 1;
    SendAction(1, 1, stroke, A(1, 1).Position());
    EXPECT_EQ(team.GetAttacker(), &A(1, 1));
    EXPECT_EQ(team.quickSet, 1);
    A(1, 1).pending.Reset(CmdNone);
    SendAction(1, 1, Command(CmdMove, kNoClip, Vec3{20.0f, 0.0f, 0.0f}), A(1, 1).Position());
    EXPECT_EQ(team.GetAttacker(), nullptr);

    // The serve toss restarts the replay and makes the athlete the first server.
    A(1, 0).pending.Reset(CmdNone);
    SendAction(1, 0, Command(CmdAnimate, kServeSlot), A(1, 0).Position());
    EXPECT_EQ(play.replayResets, 1);
    EXPECT_EQ(team.serveOrder[0], &A(1, 0));
}

// The two targets bracket the tolerance for standing still: 0.0005 away counts as no move and
// leaves the ball dead, 0.01 away counts as a move and revives it.
TEST_F(NetMirror, AMoveToWhereTheAthleteStandsKeepsTheBallDead)
{
    const Vec3 at{-30.0f, 0.0f, -10.0f};
    SendAction(0, 0, Command(CmdMove, kNoClip, Vec3{at.x + 0.0005f, 0.0f, at.z}), at);
    EXPECT_TRUE(mirror.ballDead);
    SendAction(0, 0, Command(CmdMove, kNoClip, Vec3{at.x + 0.01f, 0.0f, at.z}), at);
    EXPECT_FALSE(mirror.ballDead);
}

// Without an attacker or a stroke, phases 1, 2 and 255 let the action move the ball, while 0 and 3
// do not. An attacker blocks it in phase 2 but not in phase 1, and a stroke still to meet the ball
// blocks it even in phase 1.
TEST_F(NetMirror, AnActionResynchronisesTheBallOnlyWhileNobodyPlaysIt)
{
    struct Case {
        int phase;
        bool attacker;
        bool striking;  // an athlete's stroke clip has not met the ball yet
        bool moved;
    };
    const Case cases[] = {
        {1, false, false, true},  {2, false, false, true}, {255, false, false, true}, {0, false, false, false},
        {3, false, false, false}, {2, true, false, false}, {1, true, false, true},    {1, false, true, false},
    };
    for (const Case& c : cases) {
        // Puts the ball back at x 0 for each case, so x 10 afterwards can come only from this
        // case's action.
        ball.position.Set(0.0f, 50.0f, 0.0f);
        mirror.rallyPhase = c.phase;
        // The attacker is named by the athlete's index in the formation, so 0 is a real athlete
        // and kNoSlot has to be used for none.
        teams[0]->formation.thirdTouchSlot = c.attacker ? 0 : kNoSlot;
        Play(A(1, 1), c.striking ? kStrokeSlot : kIdleSlot);
        A(0, 1).pending.Reset(CmdNone);
        SendAction(0, 1, Command(CmdMove, kNoClip, Vec3{-20.0f, 0.0f, 0.0f}), A(0, 1).Position(),
                   Vec3{1.0f, 2.0f, 3.0f}, Vec3{10.0f, 20.0f, 30.0f});
        EXPECT_EQ(ball.position.x == 10.0f, c.moved) << c.phase << c.attacker << c.striking;
        if (c.moved) EXPECT_FLOAT_EQ(ball.velocity.z, 3.0f);
    }
}

// The ball value's offsets: 10000 the first touch, then 2000 team 1's or 1000 team 0's
// active athlete takes a touch slot.
TEST_F(NetMirror, BallFlagsSetTheFirstTouchAndGiveTheActiveAthleteASlot)
{
    struct Case {
        float value;
        bool firstTouch;
        int slotTeam;  // -1 none
    };
    // 12001 reads as 10000 for the first touch, 2000 for team 1's slot and 1 left over as the ball
    // scale. 1001 has no first touch, gives team 0 the slot and leaves the same scale of 1.
    const Case cases[] = {{12001.0f, true, 1}, {11001.0f, true, 0}, {1001.0f, false, 0}, {1.0f, false, -1}};
    for (const Case& c : cases) {
        // Slots are released for each case, but attackerHold is not reset: the third case follows
        // two that set it, so it also checks that a value without the 10000 clears it.
        ball.ReleaseTouchSlots();
        for (Team* team : teams) team->activePosition = 1;
        // The flags pack the phase and the team, here phase 2 of team 1, which the checks below
        // read back from the mirror.
        SendBall(BALLBODYCOLL, c.value, EncodeBallFlags(2, 1), Vec3{}, Vec3{0.0f, 30.0f, 0.0f});
        EXPECT_EQ(ball.attackerHold, c.firstTouch ? 1 : 0) << c.value;
        for (int t = 0; t < 2; ++t)
            EXPECT_EQ(ball.HoldsTouchSlot(teams[t]->GetActivePlayer()), t == c.slotTeam) << c.value;
        EXPECT_FLOAT_EQ(ball.netHitBallScale, 1.0f);
        EXPECT_EQ(mirror.rallyPhase, 2);
        EXPECT_EQ(session.touchPhase, 2);  // the phase the client's athletes and ball read
        EXPECT_EQ(mirror.phaseTeam, 1);
    }
    // The first touch's phase ends both teams' attacks.
    for (Team* team : teams) team->formation.thirdTouchSlot = 1;
    SendBall(BALLSTATUS, 1.0f, EncodeBallFlags(1, 0), Vec3{}, Vec3{0.0f, 30.0f, 0.0f});
    for (Team* team : teams) EXPECT_EQ(team->GetAttacker(), nullptr);
}

// Both athletes hold a slot before the message. The one in a stroke clip with a contact point
// keeps it, and the one in a clip without an event loses it.
TEST_F(NetMirror, BallStatusKeepsOnlyTheSlotsOfStrokesThatTakeTheBall)
{
    Play(A(0, 0), kStrokeSlot);
    Play(A(1, 0), kIdleSlot);
    ball.TakeTouchSlot(&A(0, 0), false);
    ball.TakeTouchSlot(&A(1, 0), false);
    mirror.actionsLive = false;
    SendBall(BALLSTATUS, 1.0f, 0, Vec3{5.0f, 0.0f, 0.0f}, Vec3{0.0f, 30.0f, 0.0f});
    EXPECT_TRUE(ball.HoldsTouchSlot(&A(0, 0)));
    EXPECT_FALSE(ball.HoldsTouchSlot(&A(1, 0)));
    EXPECT_TRUE(mirror.actionsLive);
    EXPECT_FALSE(mirror.ballDead);
    EXPECT_FLOAT_EQ(ball.velocity.x, 5.0f);
}

TEST_F(NetMirror, AHitWithNoSetterSetsTheFirstTouchAndKeepsTheHostsFlight)
{
    // The message only stages the hit: nothing is confirmed until ApplyBallHit runs for an
    // athlete's contact, and then sequence 9 is confirmed once.
    SendBall(BALLHIT, 1.0f, 0, Vec3{-20.0f, 30.0f, 4.0f}, Vec3{10.0f, 15.0f, 0.0f}, 2, Vec3{-40.0f, 0.0f, 0.0f}, 9);
    EXPECT_FALSE(mirror.ballDead);
    EXPECT_EQ(gConfirms.size(), 0u);
    ASSERT_TRUE(mirror.ApplyBallHit(ball, A(0, 0)));
    EXPECT_EQ(ball.attackerHold, 1);
    EXPECT_FLOAT_EQ(ball.velocity.x, -20.0f);
    EXPECT_FLOAT_EQ(ball.velocity.z, 4.0f);
    EXPECT_FLOAT_EQ(ball.position.y, 15.0f);
    EXPECT_FLOAT_EQ(ball.GetHitTarget().x, -40.0f);
    EXPECT_EQ(mirror.waitingToucher, 2);
    EXPECT_EQ(gConfirms, std::vector<uint8_t>{9});
    EXPECT_FALSE(mirror.ApplyBallHit(ball, A(0, 0)));  // applied once
    EXPECT_EQ(mirror.waitingToucher, 0);               // the reach waits for the next hit
}

// A set to an attacker flies to this client's own contact point of her stroke.
TEST_F(NetMirror, ASetToTheAttackerFliesToHerContactPoint)
{
    // The same set is flown twice, first untimed and then timed to the stroke, because the two
    // launches are worked out differently but must aim at the same kind of point.
    for (bool quick : {false, true}) {
        Team& team = *teams[1];
        Player& setter = A(1, 0);
        Player& attacker = A(1, 1);
        team.formation.thirdTouchSlot = 1;
        team.quickSet = quick ? 1 : 0;
        // The stroke is still pending and the current command is empty, so the contact point has
        // to be found from a stroke that has not begun.
        attacker.current.Reset(CmdNone);
        attacker.pending = Command(CmdStroke, kStrokeSlot);
        setter.current = Command(CmdReceive, kSetSlot);
        setter.current.flightTime = 0.8f;
        ball.ReleaseTouchSlots();
        ball.TakeTouchSlot(&setter, true);
        SendBall(BALLHIT, 1.0f, EncodeBallFlags(2, 1), Vec3{0.0f, 40.0f, 0.0f}, Vec3{30.0f, 15.0f, -10.0f}, 0,
                 Vec3{25.0f, 0.0f, 0.0f});
        ASSERT_TRUE(mirror.ApplyBallHit(ball, setter));
        EXPECT_EQ(ball.attackerHold, 0);
        // Read after the hit is applied: the stroke was built with a zero target, and the mirror
        // fills in the contact point on the way.
        const Vec3 contact = attacker.pending.target;
        EXPECT_GT(contact.y, 0.0f) << quick;  // the clip's contact height, not the host's target
        EXPECT_FLOAT_EQ(ball.GetHitTarget().x, contact.x);
        EXPECT_FLOAT_EQ(ball.GetHitTarget().z, contact.z);
        // The launch aims at the contact point: across the court in z it heads there.
        EXPECT_GT(ball.velocity.z, 0.0f) << quick;
        // A timed set must arrive exactly when the setter's flightTime of 0.8 s is over. The ball
        // starts at z -10, so a contact at z 10, for example, would need a z velocity of 20 / 0.8
        // = 25.
        if (quick) EXPECT_NEAR(ball.position.z + ball.velocity.z * 0.8f, contact.z, 1e-3f);
    }
}

TEST_F(NetMirror, ABodyCollisionAfterALocalContactIsAppliedAtOnceAndConfirmedOnce)
{
    // Marks that this client has already seen the ball touch a body. The message then has nothing
    // to wait for, so it is applied on arrival and uses up the mark.
    ball.localCollMark = 1;
    SendBall(BALLBODYCOLL, 1.0f, 0, Vec3{3.0f, 1.0f, 0.0f}, Vec3{-12.0f, 8.0f, 0.0f}, 2, {}, 21);
    EXPECT_FLOAT_EQ(ball.position.x, -12.0f);
    EXPECT_FLOAT_EQ(ball.velocity.x, 3.0f);
    EXPECT_EQ(ball.localCollMark, 0);
    EXPECT_FALSE(mirror.ApplyBallCollision(ball));  // a second contact within 0.4 s
    EXPECT_EQ(gConfirms, std::vector<uint8_t>{121});

    // Without a local contact it waits for one.
    SendBall(BALLBODYCOLL, 1.0f, 0, Vec3{1.0f, 0.0f, 0.0f}, Vec3{-2.0f, 8.0f, 0.0f}, 2, {}, 22);
    // The position is still that of the first collision, since the second one is staged and holds
    // for up to 0.4 s until a local contact takes it.
    EXPECT_FLOAT_EQ(ball.position.x, -12.0f);
    EXPECT_EQ(ball.netCollStaged, 1);
    EXPECT_FLOAT_EQ(ball.netCollWait, 0.4f);
}

TEST_F(NetMirror, AStagedHitWaitsNoMoreThanFourTenthsOfMatchTime)
{
    ball.SetBallScale(2.0f);
    SendBall(BALLHIT, 2.0f, 0, Vec3{}, Vec3{0.0f, 30.0f, 0.0f});
    Net* noNet = nullptr;
    // Without the ball scale of 2 the nine steps add up to just 0.225 s and the hit would still be
    // staged. Counted in match time they make 0.45 s, past the limit of 0.4 s.
    for (int i = 0; i < 9; ++i) ball.Update(0.025f, noNet, nullptr);  // 9 x 0.05 s of the match
    EXPECT_EQ(ball.netHitStaged, 0);
}

TEST_F(NetMirror, PointUpdatesStartANewSetAtTheStartScores)
{
    struct Case {
        uint8_t points0, points1;
        bool newSet;
    };
    // A level score of 15 or of 9 opens a set, even though the start option is 15 throughout.
    // 15-14 is a score within a set, and 0-0 does not count as a start here.
    const Case cases[] = {{15, 14, false}, {15, 15, true}, {9, 9, true}, {0, 0, false}};
    g_GameOptions.startpoint = 15;
    for (const Case& c : cases) {
        const int runs = play.runResets;
        // Takes the time-outs away first, so the refill to 2 that comes with a new set can be
        // seen, and its absence too.
        for (Team* team : teams) team->SetTimeoutsLeft(0);
        SendPoints(c.points0, 1, c.points1, 1);
        EXPECT_EQ(teams[0]->GetPoints(), c.points0);
        EXPECT_EQ(teams[1]->GetSetsWon(), 1);
        EXPECT_EQ(play.runResets - runs, c.newSet ? 1 : 0) << int(c.points0) << "-" << int(c.points1);
        for (Team* team : teams) EXPECT_EQ(team->GetTimeoutsLeft(), c.newSet ? 2 : 0);
    }
}

TEST_F(NetMirror, PointUpdatesClearTheRallyAndOrderTheServers)
{
    // Leaves traces of a rally on both teams and the ball: an active athlete, an attacker, a held
    // touch slot and a staged hit. The score message has to clear them all.
    for (Team* team : teams) {
        team->activePosition = 0;
        team->formation.thirdTouchSlot = 1;
    }
    ball.TakeTouchSlot(&A(0, 0), false);
    ball.netHitStaged = 1;
    mirror.actionsLive = false;
    SendPoints(53, 0, 4, 0);  // team 0 with 3 points and athlete 1 first
    EXPECT_EQ(teams[0]->GetPoints(), 3);
    EXPECT_EQ(teams[0]->PlayerByOrder(0), &A(0, 1));
    EXPECT_EQ(teams[1]->PlayerByOrder(0), &A(1, 0));
    for (Team* team : teams) {
        EXPECT_EQ(team->GetActivePlayer(), nullptr);
        EXPECT_EQ(team->GetAttacker(), nullptr);
    }
    EXPECT_FALSE(ball.HoldsTouchSlot(&A(0, 0)));
    EXPECT_EQ(ball.netHitStaged, 0);
    EXPECT_TRUE(mirror.actionsLive);
    // 53 was 50 + 3, with athlete 1 first. A plain 3 keeps the points the same and puts athlete 0
    // back in front.
    SendPoints(3, 0, 4, 0);
    EXPECT_EQ(teams[0]->PlayerByOrder(0), &A(0, 0));
}

TEST_F(NetMirror, ACrowdMoodAbove50StartsThePoint)
{
    // Both bytes mean mood 2. 52 is 50 + 2 and also starts the point, setting the timer to the
    // level's serve time and reviving the ball; 2 changes the mood alone.
    for (uint8_t mood : {uint8_t{52}, uint8_t{2}}) {
        referee->timer = -1.0f;
        mirror.ballDead = true;
        SendByte(CROWDANIM, mood);
        EXPECT_EQ(play.mood, 2);
        EXPECT_FLOAT_EQ(referee->timer, mood >= 50 ? 8.0f : -1.0f);
        EXPECT_EQ(mirror.ballDead, mood < 50);
    }
}

TEST_F(NetMirror, ATimeoutNamesTheCallingTeamAndItsTimeoutsLeft)
{
    // The high four bits name the team and the low four the time-outs it has left, so 0x11 is team
    // 1 with one left. Team 0 keeps its 2.
    SendByte(TIMEOUTCALLER, 0x11);
    EXPECT_EQ(referee->GetTimeoutTeam(), teams[1]);
    EXPECT_EQ(teams[1]->GetTimeoutsLeft(), 1);
    EXPECT_EQ(teams[0]->GetTimeoutsLeft(), 2);
}

TEST_F(NetMirror, EffectsPlayOnceOrLooping)
{
    Send(NetMessageBuilder(PLAYFX).U32(5).U8(1).Finish(1));
    Send(NetMessageBuilder(PLAYFX).U32(6).U8(0).Finish(1));
    // The count itself is the first slot past the last effect, so this message must play nothing,
    // and two effects are expected from three messages.
    Send(NetMessageBuilder(PLAYFX).U32(kEffectSoundCount).U8(0).Finish(1));
    ASSERT_EQ(session.effects.size(), 2u);
    EXPECT_EQ(session.effects[0].slot, 5);
    EXPECT_TRUE(session.effects[0].looping);
    EXPECT_FALSE(session.effects[1].looping);
}

TEST_F(NetMirror, AnAthletesStatusSetsItsCommandClipAndTouchSlot)
{
    Player& p = A(0, 1);
    // Starts from another clip, so that the status has to change it.
    Play(p, kIdleSlot);
    auto status = [&](int16_t slot, float time) {
        uint8_t raw[kPlayerCommandSize];
        Command(CmdStriking, slot).Write(raw);
        const uint8_t reserved[24] = {};
        Send(NetMessageBuilder(PLSTATUS)
                 .U8(0)
                 .U8(1)
                 .Raw(raw, sizeof raw)
                 .V3(Vec3{-5.0f, 0.0f, 2.0f})
                 .Raw(reserved, sizeof reserved)
                 .I16(slot)
                 .F32(time)
                 .Finish(1));
    };
    status(kServeSlot, 0.5f);  // a track clip: a locked slot
    EXPECT_EQ(p.animator.current.clip, bank.GetClip(kServeSlot));
    EXPECT_FLOAT_EQ(p.animator.current.time, 0.5f);
    EXPECT_EQ(p.current.kind, CmdStriking);
    EXPECT_FLOAT_EQ(p.Position().x, -5.0f);
    ASSERT_TRUE(ball.HoldsTouchSlot(&p));
    EXPECT_TRUE(ball.touchSlots[0].Has(SlotContactGiven));

    status(kServeSlot, 0.7f);  // the same clip: only its time
    EXPECT_FLOAT_EQ(p.animator.current.time, 0.7f);

    // Moves the athlete to the origin first: if the next status were applied, its position would
    // bring x back to -5.
    p.Position().Set(0.0f, 0.0f, 0.0f);
    status(55, 0.1f);  // a slot this bank leaves empty: ignored
    EXPECT_EQ(p.animator.current.clip, bank.GetClip(kServeSlot));
    EXPECT_FLOAT_EQ(p.Position().x, 0.0f);
}

TEST_F(NetMirror, AWaitAnimationMovesTheStrokesClipAndTheBall)
{
    Player& p = A(1, 1);
    p.current.Reset(CmdStriking);
    // The stroke is in the target animation, not the current one, and it is the target's time that
    // the message must move.
    p.animator.target.clip = bank.GetClip(kStrokeSlot);
    // The first byte holds the team in its high four bits and the athlete in its low four. Here
    // the ball's position comes before its velocity, the reverse of SETACTION.
    Send(NetMessageBuilder(UPDATEWAITANIM)
             .U8(0x11)
             .V3(Vec3{20.0f, 25.0f, 1.0f})
             .V3(Vec3{-3.0f, 0.0f, 0.0f})
             .F32(0.25f)
             .Finish(1));
    EXPECT_FLOAT_EQ(p.animator.target.time, 0.25f);
    EXPECT_FLOAT_EQ(ball.position.x, 20.0f);
    EXPECT_FLOAT_EQ(ball.velocity.x, -3.0f);
}

// Fields that the receive checks refuse never reach here; the mirror itself still
// touches nothing with them.
TEST_F(NetMirror, IndicesOutOfRangeAreIgnored)
{
    const Vec3 before = A(0, 0).Position();
    SendAction(2, 0, Command(CmdMove, kNoClip, Vec3{1.0f, 0.0f, 0.0f}), Vec3{1.0f, 0.0f, 0.0f});
    SendAction(0, 2, Command(CmdMove, kNoClip, Vec3{1.0f, 0.0f, 0.0f}), Vec3{1.0f, 0.0f, 0.0f});
    // Team 2 in the high four bits, with one time-out left; the referee must still have no
    // time-out team afterwards.
    SendByte(TIMEOUTCALLER, 0x21);
    // Team 0 is valid but athlete 2 is not, so the ball must not take the position at x 1 either.
    Send(NetMessageBuilder(UPDATEWAITANIM).U8(0x02).V3(Vec3{1.0f, 1.0f, 1.0f}).V3(Vec3{}).F32(0.0f).Finish(1));
    // As a signed slot this number would be -1, which passes a check against the upper bound
    // alone.
    Send(NetMessageBuilder(PLAYFX).U32(0xFFFFFFFFu).U8(1).Finish(1));
    EXPECT_FLOAT_EQ(A(0, 0).Position().x, before.x);
    EXPECT_EQ(referee->GetTimeoutTeam(), nullptr);
    EXPECT_NE(ball.position.x, 1.0f);
    EXPECT_TRUE(session.effects.empty());
}

}  // namespace
