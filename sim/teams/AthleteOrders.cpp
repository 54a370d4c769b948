/*
 * Builds a fresh CommandRequest on the stack for most orders, sets just the fields that the
 * command uses and passes it to the athlete's IssueCommand; fields left alone keep the request's
 * defaults. Two orders work differently: stopping goes out as a stick move, and clearing resets
 * the athlete's two command slots directly.
 */
#include "sim/teams/AthleteOrders.h"

#include "sim/athletes/Player.h"

void OrderPlace(Player* athlete, const Vec3& point, int16_t clip, const Facing* facing)
{
    if (!athlete)
        return;
    CommandRequest r;
    // The request holds the address of the caller's point, so a temporary passed here lasts only
    // until the call returns.
    r.point = &point;
    r.clip = clip;
    r.facing = facing;
    athlete->IssueCommand(CmdPlace, r);
}

void OrderMove(Player* athlete, int gait, const Vec3& point, int16_t clip, const Facing* facing)
{
    if (!athlete)
        return;
    CommandRequest r;
    // The gait travels in the same general argument field that OrderStroke uses for the shot type.
    r.argument = gait;
    r.point = &point;
    r.clip = clip;
    r.facing = facing;
    athlete->IssueCommand(CmdMove, r);
}

void OrderStop(Player* athlete)
{
    if (athlete)
        athlete->IssueStickMove(-1, -1, -1, nullptr);
}

void OrderAnimate(Player* athlete, int16_t clip)
{
    if (!athlete)
        return;
    CommandRequest r;
    r.clip = clip;
    athlete->IssueCommand(CmdAnimate, r);
}

void OrderChase(Player* athlete)
{
    if (athlete)
        athlete->IssueCommand(CmdChase, CommandRequest{});
}

void OrderStroke(Player* athlete, int shotType, Player* target)
{
    if (!athlete)
        return;
    CommandRequest r;
    r.argument = shotType;
    r.other = target;
    athlete->IssueCommand(CmdStroke, r);
}

void OrderPass(Player* athlete, Player* partner, const uint8_t* chained)
{
    if (!athlete)
        return;
    CommandRequest r;
    r.other = partner;
    r.chained = chained;
    athlete->IssueCommand(CmdPassTo, r);
}

void OrderReceive(Player* athlete, const Vec3& aim, const uint8_t* chained, Player* partner)
{
    if (!athlete)
        return;
    CommandRequest r;
    r.point = &aim;
    r.chained = chained;
    r.other = partner;
    athlete->IssueCommand(CmdReceive, r);
}

void OrderBlock(Player* athlete, Player* attacker)
{
    if (!athlete)
        return;
    CommandRequest r;
    r.other = attacker;
    athlete->IssueCommand(CmdBlock, r);
}

void ClearOrders(Player* athlete)
{
    if (!athlete)
        return;
    // Both slots are reset, since a stroke left in pending would still be read as the attack by
    // the formation code.
    athlete->current.Reset(CmdNone);
    athlete->pending.Reset(CmdNone);
}
