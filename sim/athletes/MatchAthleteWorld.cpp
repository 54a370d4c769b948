/*
 * Answers an athlete's questions from the running match, looking everything up afresh on each
 * call. Team questions go through TeamOf, ball questions to g_Ball, and network messages and the
 * touch phase to the match hooks. Where the team or the ball is absent, the queries give the empty
 * court's answers, such as index 0, side -1, a null player or a zero vector, and the actions on
 * them do nothing.
 */
#include "sim/athletes/MatchAthleteWorld.h"

#include "shell/session/NetRole.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/ball/BallWorld.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/Team.h"

namespace {

// Both ends count as drills: TrainingDrill accepts the state ids 14 to 18.
constexpr int kFirstDrillState = 14;
constexpr int kLastDrillState = 18;
constexpr int kChaseShoutRow = 15;  // the voice rows "gmia01" to "gmia03"

}  // namespace

// The athlete's own team pointer wins; otherwise she is matched by address against the two places
// of each team. Null when she is in neither, so callers must test the result.
Team* MatchAthleteWorld::TeamOf(const Player& p)
{
    if (p.team) return p.team;
    // A team that did not tell its athletes whose they are: find them in the teams.
    for (int index = 0; index < 2; ++index)
        if (Team* team = FindTeam(index))
            if (team->players[0] == &p || team->players[1] == &p) return team;
    return nullptr;
}

int MatchAthleteWorld::TeamIndex(const Player& p) const
{
    Team* team = TeamOf(p);
    return team ? team->GetIndex() : 0;
}

float MatchAthleteWorld::SideSign(const Player& p) const
{
    Team* team = TeamOf(p);
    return team ? static_cast<float>(team->GetSideSign()) : -1.0f;
}

int MatchAthleteWorld::TeamStateId(const Player& p) const
{
    // Decided before the team is looked up, so on a client the team's own state plays no part.
    if (g_NetRole == kNetRoleClient) {
        // The replicated touch phase stands for the team state: 0 the serve wait, 1..3 the touches.
        int phase = GetMatchHooks().NetTouchPhase();
        // Phase 0 gives state 3 and phase 2 gives state 5; a negative phase gives 0, the same
        // answer as having no team.
        return phase < 0 ? 0 : phase + 3;
    }
    Team* team = TeamOf(p);
    return team ? team->GetStateId() : 0;
}

bool MatchAthleteWorld::TeamSettled(const Player& p) const
{
    Team* team = TeamOf(p);
    // An athlete without a team, or a team without a state machine, counts as settled.
    return !team || !team->machine || team->machine->IsSettled();
}

Player* MatchAthleteWorld::PlayerByIndex(int team, int index) const
{
    Team* t = FindTeam(team);
    return t ? t->PlayerByIndex(index) : nullptr;
}

Player* MatchAthleteWorld::PlayerByOrder(const Player& p, int order) const
{
    Team* team = TeamOf(p);
    return team ? team->PlayerByOrder(order) : nullptr;
}

Player* MatchAthleteWorld::ActivePlayer(const Player& p) const
{
    Team* team = TeamOf(p);
    return team ? team->GetActivePlayer() : nullptr;
}

Player* MatchAthleteWorld::Receiver(const Player& p) const
{
    Team* team = TeamOf(p);
    return team ? team->GetReceiver() : nullptr;
}

Player* MatchAthleteWorld::Setter(const Player& p) const
{
    Team* team = TeamOf(p);
    return team ? team->GetSetter() : nullptr;
}

Player* MatchAthleteWorld::Attacker(const Player& p) const
{
    Team* team = TeamOf(p);
    return team ? team->GetAttacker() : nullptr;
}

bool MatchAthleteWorld::AllCpu(const Player& p) const
{
    Team* team = TeamOf(p);
    // Without a team there is no human control to find, so the answer is true.
    return !team || team->Control().IsAllCpu();
}

Player* MatchAthleteWorld::SlotPlayer(const Player& p, int slot) const
{
    Team* team = TeamOf(p);
    return team ? team->Control().GetPlayer(slot) : nullptr;
}

bool MatchAthleteWorld::InterceptFlag(const Player& p) const
{
    Team* team = TeamOf(p);
    return team && team->intercepting;
}

void MatchAthleteWorld::HumanReplan(Player& p, const Vec3& landing)
{
    Team* team = TeamOf(p);
    if (!team) return;
    TeamControl& control = team->Control();
    // An athlete who is not in slot 0 is taken to be in slot 1 without a check, so this is meant
    // for one whom a slot controls.
    const int slot = control.GetPlayer(0) == &p ? 0 : 1;
    team->Hud().TakePower(slot);
    team->Hud().SetBallTarget(landing);
    control.StartAction(slot, kModeReception, &p);
}

void MatchAthleteWorld::ClearStrokeLatch(Player& p)
{
    Team* team = TeamOf(p);
    if (!team) return;
    // Both slots are tested without stopping at the first match; an athlete in neither leaves the
    // latches as they are.
    for (int slot = 0; slot < 2; ++slot)
        if (team->Control().GetPlayer(slot) == &p) team->Control().latches[slot] = 0;
}

void MatchAthleteWorld::PlayChaseShout(Player& p, int which)
{
    Team* team = TeamOf(p);
    // The team's offset plus the athlete's index: offset 2 and index 1 give voice set 3. Without a
    // team the offset is 0.
    const int voiceSet = (team ? team->GetVoiceOffset() : 0) + p.index;
    // The remainder keeps the row within the three shouts: which 4 gives row 16, the same as 1.
    GetBallWorld().PlayVoice(kChaseShoutRow + (which % 3), voiceSet);
}

bool MatchAthleteWorld::TrainingDrill() const
{
    // Only team 0 is asked, whichever athlete wants to know; without its state machine there is no
    // drill.
    Team* drillTeam = FindTeam(0);
    if (!drillTeam || !drillTeam->machine) return false;
    int state = drillTeam->GetStateId();
    return state >= kFirstDrillState && state <= kLastDrillState;
}

Vec3 MatchAthleteWorld::BallPosition() const { return g_Ball ? g_Ball->position : Vec3{}; }
Vec3 MatchAthleteWorld::BallVelocity() const { return g_Ball ? g_Ball->velocity : Vec3{}; }
bool MatchAthleteWorld::AttackerHold() const { return g_Ball && g_Ball->attackerHold; }

// True only with a hit kind set on the ball, the team in its second touch and a setter other than
// the athlete asking. The state comes from TeamStateId, so on a network client the replicated
// phase decides.
bool MatchAthleteWorld::TeammateHitPending(const Player& athlete) const
{
    // The second touch is the setter's while the team is in it: a hit given by then is hers.
    if (!g_Ball || g_Ball->hitKind == HitNone || TeamStateId(athlete) != kTmOwnSecondTouch)
        return false;
    // The setter herself gets false, since the pending hit is her own, and so does a team with no
    // setter.
    const Player* setter = Setter(athlete);
    return setter && setter != &athlete;
}
Vec3 MatchAthleteWorld::LandingPoint() const { return g_Ball ? g_Ball->GetLandingPoint() : Vec3{}; }

Vec3 MatchAthleteWorld::PredictLanding()
{
    if (!g_Ball) return Vec3{};
    // Must come before the point is read, or the answer could rest on an older prediction.
    g_Ball->PredictLanding();
    return g_Ball->GetLandingPoint();
}

bool MatchAthleteWorld::Predict(int mode, float value, Vec3* point, float* time) const
{
    // The base clears the point and time that were passed in and returns false, so callers don't
    // read stale values when there is no ball.
    if (!g_Ball) return AthleteWorld::Predict(mode, value, point, time);
    return g_Ball->Predict(mode, value, point, time, nullptr);
}

void MatchAthleteWorld::TakeTouchSlot(Player& p, bool contactGiven)
{
    if (g_Ball) g_Ball->TakeTouchSlot(&p, contactGiven);
}

void MatchAthleteWorld::ReleaseTouchSlot(Player& p)
{
    if (g_Ball) g_Ball->ReleaseTouchSlot(&p);
}

bool MatchAthleteWorld::IsReachedBy(const Player& p) const { return g_Ball && g_Ball->IsReachedBy(&p); }
bool MatchAthleteWorld::HoldsTouchSlot(const Player& p) const { return g_Ball && g_Ball->HoldsTouchSlot(&p); }

// Phase 0 is the serve wait, which TeamStateId turns into state 3 on a client.
void MatchAthleteWorld::SetNetServePhase() { GetMatchHooks().SetNetTouchPhase(0); }
void MatchAthleteWorld::SendSetAction(Player& athlete) { GetMatchHooks().SendAthleteCommand(athlete); }
void MatchAthleteWorld::SendUpdateWaitAnim(Player& athlete) { GetMatchHooks().SendWaitAnimation(athlete); }
