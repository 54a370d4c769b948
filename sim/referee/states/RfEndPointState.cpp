/*
 * Carries a finished point from the last contact to the next scene. Enter clears what the previous
 * point left, Execute waits for the bounce and then runs the pause on referee->timer, and the
 * message posted at its end makes OnMessage score the point. The loser is known only by its team
 * state, so that state must last until AwardPoint has read it. Slots 0 and 1 mean left and right
 * until AwardPoint fills them anew for the cut-scene.
 */
#include "sim/referee/states/RfEndPointState.h"

#include "platform/Random.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/Team.h"

namespace {

constexpr int kTimeoutButton = 2;
constexpr int kSideChangeEvery = 7;
constexpr int kSideChangeEveryDeciding = 5;
constexpr int kTechnicalTimeoutTotal = 21;

// The team in state kTmOwnPoint is the one that lost the point; a null team counts as not having
// lost.
bool Lost(const Team* team) { return team && team->GetStateId() == kTmOwnPoint; }

bool BelongsTo(const Player* athlete, const Team* team)
{
    return athlete && team && (athlete == team->PlayerByIndex(0) || athlete == team->PlayerByIndex(1));
}

}  // namespace

RfEndPointState::RfEndPointState(Referee* owner) : RefereeState(kRfEndPoint, owner) {}

void RfEndPointState::Enter()
{
    referee->timer = -1.0f;
    timeoutTeam = nullptr;
    pendingGesture = -1;
    pauseStarted = false;
    RallyBall* ball = GetRallyBall();
    if (ball)
        ball->ReleaseTouchSlots();
    Team* left = referee->TeamInSlot(0);
    Team* right = referee->TeamInSlot(1);
    RallyHooks& hooks = GetRallyHooks();
    Team* winner = Lost(right) ? left : right;
    // Drawn in its own statement because C++ leaves the order of argument evaluation open: with
    // both draws inside the call, either could come first.
    const int call = NextRandom() % 4;
    hooks.PlayVoice(NextRandom() % 2 + winner->GetVoiceOffset(), call);
    hooks.SetCrowdMood(2);
    Team* loser = Lost(left) ? left : right;
    const int reason = referee->GetPointReason();
    // Crowd sound 4 goes with a point the loser gave away, 3 with the rest. A ball landing in the
    // left court after the left team's own last touch gives 4; the same landing after the right
    // team's touch gives 3. Aces, four touches and under-net faults keep 3.
    int crowd = 3;
    if (reason == kReasonRightCourt || reason == kReasonLeftCourt)
        crowd = (ball && BelongsTo(ball->LastToucher(), loser)) ? 4 : 3;
    else if (reason == kReasonBallOut || reason == kReasonServeZone || reason == kReasonServeTime ||
             reason == kReasonDoubleTouch)
        crowd = 4;
    hooks.PlayCrowd(crowd);
}

void RfEndPointState::StartPause()
{
    GetRallyHooks().PlayWhistle();
    referee->StartAnimation(Lost(referee->TeamInSlot(0)) ? kSlotRefereePointLeftLost : kSlotRefereePoint);
    // PointGesture sets the game message at once, but the animation it returns waits in
    // pendingGesture until Execute reaches its moment; -1 means there is none.
    pendingGesture = static_cast<int16_t>(referee->PointGesture());
    referee->timer = kPointPauseSeconds;
    pauseStarted = true;
}

// Runs on each step of the pause, in three passes: snapshots for both teams, then the button
// tests, then the input copies. The first request stands for the whole pause, and if both teams
// press in the same step, slot 0 gets it.
void RfEndPointState::TakeTimeoutRequests()
{
    Team* ends[2] = {referee->TeamInSlot(0), referee->TeamInSlot(1)};
    for (Team* t : ends)
        t->Control().TakeInputSnapshot();
    // A team with no time-out left cannot take the request; the other's then stands.
    for (Team* t : ends) {
        if (timeoutTeam || t->GetTimeoutsLeft() <= 0)
            continue;
        TeamControl& c = t->Control();
        if (c.ButtonPressed(0, kTimeoutButton, nullptr) || c.ButtonPressed(1, kTimeoutButton, nullptr)) {
            timeoutTeam = t;
            // The number sent is already one lower, so a team with 1 left is reported with 0,
            // while the team's own count drops only when AwardPoint grants the time-out.
            if (g_NetRole == kNetRoleHost) GetMatchHooks().SendTimeoutCaller(t->GetIndex(), t->GetTimeoutsLeft() - 1);
        }
    }
    for (Team* t : ends) {
        t->Control().KeepInputCopy(0);
        t->Control().KeepInputCopy(1);
    }
}

void RfEndPointState::Execute(float dt)
{
    if (!pauseStarted) {
        const RallyBall* ball = GetRallyBall();
        const int reason = referee->GetPointReason();
        const bool faultCall = reason == kReasonServeZone || reason == kReasonServeTime || reason == kReasonDoubleTouch;
        // Serve-zone, serve-time and double-touch calls need no landing, so they start the pause
        // at once, as does a missing ball. Four touches and under-net faults still wait for the
        // bounce.
        if ((ball && ball->HasBounced()) || faultCall || !ball)
            StartPause();
        return;
    }
    TakeTimeoutRequests();
    // Looks for the step in which the timer crosses the mark: with a mark of 1.0 and a dt of 0.02,
    // that is the step from 1.01 to 0.99.
    if (referee->timer >= kPointGestureSeconds && referee->timer - dt <= kPointGestureSeconds && pendingGesture >= 0)
        referee->StartAnimation(pendingGesture);
    // The timer stands still while play may not resume. Once it is below zero this test fails, so
    // the message is not posted again.
    if (GetRallyHooks().CanResumePlay() && referee->timer >= 0.0f) {
        referee->timer -= dt;
        if (referee->timer < 0.0f)
            referee->Post(kRefPauseOver);
    }
}

BaseState* RfEndPointState::OnMessage(int32_t message, const uint8_t*)
{
    if (message != kRefPauseOver)
        return this;
    // AwardPoint must run before the last toucher is forgotten, because ChooseScene picks its
    // scene and athletes from that player.
    BaseState* next = AwardPoint();
    if (RallyBall* ball = GetRallyBall())
        ball->ForgetLastToucher();
    return next;
}

// Scores the point and returns the next state. After a won set the match goes back to the pre-game
// state; otherwise the first test that fits decides between technical time-out, requested
// time-out, change of sides and an ordinary scene.
BaseState* RfEndPointState::AwardPoint()
{
    RallyHooks& hooks = GetRallyHooks();
    hooks.SetGameMessage(kGameMessageNone);
    hooks.StartFade();
    Team* left = referee->TeamInSlot(0);
    Team* right = referee->TeamInSlot(1);
    // Settled before the messages below are posted, since those can move the teams out of the
    // state that Lost looks for.
    Team* winner = Lost(left) ? right : left;
    Team* loser = winner == left ? right : left;
    for (Team* t : {winner, loser}) {
        if (!t->Control().IsAllCpu()) {
            t->Control().CancelAction(2);
            t->Control().Reset();
        }
    }
    referee->SetTeamSlot(0, winner);
    referee->SetTeamSlot(1, loser);
    winner->SetPoints(winner->GetPoints() + 1);
    hooks.CountPoint(winner->GetIndex());
    winner->AdjustMood(kNoSlot, kPlayerEventPoint, 0);
    loser->AdjustMood(kNoSlot, kPlayerEventPoint, 1);

    if (IsSetWon(winner->GetPoints(), loser->GetPoints(), referee->GetPointsToWin())) {
        // Counted before AddSetWon, so it is the zero-based number of the set just played: with
        // one set won before, it is 1, the second set.
        const int set = winner->GetSetsWon() + loser->GetSetsWon();
        hooks.StoreSetScore(set, winner->GetIndex(), winner->GetPoints());
        hooks.StoreSetScore(set, loser->GetIndex(), loser->GetPoints());
        winner->AddSetWon();
        referee->SetupSet();
        // The next state is the same in both branches; RfPreGameState sees the sets won and ends
        // the match there.
        if (winner->GetSetsWon() >= kMatchSetsToWin) {
            hooks.StartScript("EndMatch");
        } else {
            winner->Post(kMsgSetOver);
            loser->Post(kMsgSetOver);
            hooks.StartScript("EndSet");
            hooks.ResetRuns();
            for (Team* t : {winner, loser}) {
                if (t->Control().IsAllCpu())
                    t->Info().ResetFitness();
                else
                    t->AdjustMood(kNoSlot, kPlayerEventSetEnd, 0);
            }
        }
        return referee->StateById(kRfPreGame);
    }

    winner->Post(kMsgNextRally);
    loser->Post(kMsgNextRally);
    const int total = winner->GetPoints() + loser->GetPoints();
    const bool deciding = referee->IsDecidingSet();
    // Must be tested before the side change, because 21 is also a multiple of 7: a score of 11-10
    // leads to the time-out scene. A team's own request is then not charged.
    if (!deciding && total == kTechnicalTimeoutTotal) {
        winner->AdjustMood(kNoSlot, kPlayerEventTimeOut, 0);
        loser->AdjustMood(kNoSlot, kPlayerEventTimeOut, 0);
        referee->SetTeamSlot(0, winner);
        referee->SetTeamSlot(1, loser);
        hooks.StartScript("Timeout");
    } else if (timeoutTeam && timeoutTeam->GetTimeoutsLeft() > 0) {
        Team* other = timeoutTeam->GetOpponent();
        referee->SetTeamSlot(0, timeoutTeam);
        referee->SetTeamSlot(1, other);
        timeoutTeam->SetTimeoutsLeft(timeoutTeam->GetTimeoutsLeft() - 1);
        timeoutTeam->AdjustMood(kNoSlot, kPlayerEventTimeOut, 0);
        if (other)
            other->AdjustMood(kNoSlot, kPlayerEventTimeOut, 0);
        hooks.StartScript("Timeout");
    } else if (total % (deciding ? kSideChangeEveryDeciding : kSideChangeEvery) == 0) {
        referee->ChangeSides();
        referee->SetTeamSlot(1, referee->GetLeftTeam());
        referee->SetTeamSlot(0, referee->GetRightTeam());
        hooks.StartScript("ChangePitch");
    } else {
        ChooseScene(winner, loser);
    }
    return referee->StateById(kRfDisp);
}

void RfEndPointState::ChooseScene(Team* winner, Team* loser)
{
    const bool sideOut = !winner->IsServing();
    // Both players are read before either place is written, or the first write could change what
    // the second read returns. A winner that was receiving with the order A, B gets B, A; a
    // serving winner keeps its order.
    Player* first = winner->PlayerByOrder(sideOut ? 1 : 0);
    Player* second = winner->PlayerByOrder(sideOut ? 0 : 1);
    winner->SetServeOrder(0, first);
    winner->SetServeOrder(1, second);
    RallyHooks& hooks = GetRallyHooks();
    RallyBall* ball = GetRallyBall();
    Player* toucher = ball ? ball->LastToucher() : nullptr;
    switch (hooks.ClassifyPoint()) {
    case 0:
        if (referee->TeamInSlot(2)->IsServing())
            hooks.StartScript("AcePoint");
        break;
    case 1: {
        const int r = NextRandom() % 10;
        Player* attacker = winner->GetAttacker();
        // One draw in ten shows the losing side and one the mixed scene, which also stands in when
        // the toucher or attacker is unknown. The other eight show the attacker, with the partner
        // found as 1 minus the index.
        if (r == 0) {
            hooks.StartScript(loser->GetSideSign() == -1 ? "TeamLeftLose" : "TeamRightLose");
        } else if (r == 1 || !toucher || !attacker) {
            hooks.StartScript("Various");
        } else {
            winner->SetServeOrder(0, attacker);
            winner->SetServeOrder(1, winner->PlayerByIndex(1 - attacker->index));
            hooks.StartScript("ShootPoint");
        }
        break;
    }
    case 2:
        if (toucher) {
            // The scene follows the toucher's team whether it won or lost the point, so slot 0 may
            // now hold the loser.
            Team* team = BelongsTo(toucher, winner) ? winner : loser;
            referee->SetTeamSlot(0, team);
            team->SetServeOrder(0, toucher);
            team->SetServeOrder(1, team->PlayerByIndex(1 - toucher->index));
            hooks.StartScript("WallPoint");
        }
        break;
    case 3: hooks.StartScript("Error"); break;
    default: break;
    }
}

void RfEndPointState::Exit() { GetRallyHooks().ReseedAfterPoint(); }
