/*
 * Answers the small questions the touch states share about clips, control slots and the opponents,
 * and passes mood changes on to the team. The one function with a larger effect is
 * HumanAttackBlockCheck, which picks a blocker in the opposing team and rewrites the ball's
 * pending hit.
 */
#include "sim/teams/states/RallyHelpers.h"

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "sim/athletes/Player.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/Team.h"

int CurrentClipKind(const Player* athlete) { return ClipKindOf(athlete ? athlete->animator.current.clip : nullptr); }

int CurrentClipSlot(const Player* athlete)
{
    const AnimationClip* clip = athlete ? athlete->animator.current.clip : nullptr;
    return clip ? clip->slot : -1;
}

int SlotFor(const Team& team, const Player* athlete)
{
    // With fewer than two humans, or no athlete, the human slot is the answer whatever the index.
    if (!team.Control().BothHuman() || !athlete)
        return team.GetHumanSlot();
    return athlete->index == 0 ? team.GetHumanSlot() : team.GetPartnerSlot();
}

bool OpponentIntercepts(const Team& team)
{
    const Team* other = team.GetOpponent();
    return other && other->intercepting;
}

void AthleteMood(Team& team, const Player* athlete, int event, int direction)
{
    if (athlete)
        team.AdjustMood(athlete->index, static_cast<PlayerEvent>(event), static_cast<uint8_t>(direction));
}

float GroundDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

void HumanAttackBlockCheck(Team& team)
{
    RallyBall* ball = GetRallyBall();
    Player* attacker = team.GetAttacker();
    Team* other = team.GetOpponent();
    // An opposing hitter already set ends the check here, so a block once decided is not decided
    // again on later steps.
    if (!ball || !attacker || !other || !ball->IsReachedBy(*attacker) || !other->GetActivePlayer() ||
        other->GetHitter() || ball->GetPendingHitKind() == kRallyHitNone)
        return;
    Player* blocker = other->DecideBlocker(ball->GetHitTarget());
    other->SetHitter(blocker);
    if (!blocker)
        return;
    if (blocker->current.kind == CmdStriking) {
        const ClipState& clip = blocker->animator.current;
        // Time left until the blocker's clip event: an event at 0.40 with the clip at 0.25 gives
        // 0.15. The floor of 0.01 below covers a missing clip and an event already past.
        const float t = clip.clip ? clip.clip->EventTime() - clip.time : 0.0f;
        ball->SetPendingHit(attacker, blocker->current.contactPoint, kRallyHitToPoint, std::fmax(t, 0.01f), 0.0f);
    } else {
        ball->SetPendingHit(attacker, blocker->current.contactPoint, kRallyHitShot, 5.0f, -1.0f);
    }
}
