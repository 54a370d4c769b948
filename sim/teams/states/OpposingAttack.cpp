/*
 * Reads the opposing attacker's aim along z from its commands, and leaves z untouched when there
 * is no opponent or no attacker.
 */
#include "sim/teams/states/OpposingAttack.h"

#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"

bool OpposingAttackZ(const Team& team, float& z)
{
    const Team* other = team.GetOpponent();
    const Player* a = other ? other->GetAttacker() : nullptr;
    if (!a)
        return false;
    const bool currentStroke = a->current.kind == CmdStriking || a->current.kind == CmdStroke;
    z = currentStroke ? a->current.target.z : a->pending.target.z;
    return true;
}
