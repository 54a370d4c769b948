/*
 * Answers questions about a rally from its touches, winner, server and reason. Nothing is cached,
 * so an answer follows the record as it stands and is final only once the point has been awarded.
 * Touch 0 is taken as the serve, which is why the scans for later play start at 1 or 2.
 */
#include "sim/match/RallyRecord.h"

#include <cstddef>

#include "shell/GameNumbers.h"

const char* TouchKindName(int kind)
{
    static const char* const kNames[kTouchKindCount] = {"serve", "reception", "set", "attack", "block", "dig", "other"};
    return kind >= 0 && kind < kTouchKindCount ? kNames[kind] : "?";
}

bool RallyRecord::ServeFault() const
{
    // A lone serve that lost the point is a fault whatever the reason; once there is a second
    // touch, only the two serve reasons make it one.
    return reason == kReasonServeZone || reason == kReasonServeTime || (touches.size() <= 1 && winner != server);
}

bool RallyRecord::Ace() const
{
    if (ServeFault() || winner != server) return false;
    for (std::size_t i = 1; i < touches.size(); ++i)
        if (touches[i].kind != kTouchReception) return false;
    return true;
}

bool RallyRecord::Reception() const { return touches.size() >= 2 && touches[1].kind == kTouchReception; }

int RallyRecord::SideOutAttack() const
{
    if (!Reception()) return -1;
    // Stops at the servers' first touch, even a block: serve, reception, set, attack gives 3, but
    // an attack made after a block is not found.
    for (std::size_t i = 2; i < touches.size() && touches[i].team != server; ++i)
        if (touches[i].kind == kTouchAttack) return static_cast<int>(i);
    return -1;
}

bool RallyRecord::CounterAttack() const
{
    bool receiversAttacked = false;
    for (std::size_t i = 1; i < touches.size(); ++i) {
        if (touches[i].kind != kTouchAttack) continue;
        if (touches[i].team != server)
            receiversAttacked = true;
        else if (receiversAttacked)
            return true;
    }
    return false;
}

int RallyRecord::Count(RallyTouchKind kind) const
{
    int n = 0;
    for (const RallyTouch& t : touches) n += t.kind == kind ? 1 : 0;
    return n;
}

bool RallyRecord::EndedByKill() const
{
    for (std::size_t i = touches.size(); i-- > 0;) {
        // Only the last attack is judged; an earlier one cannot count as the kill.
        if (touches[i].kind == kTouchAttack) return KillAt(static_cast<int>(i));
    }
    return false;
}

bool RallyRecord::KillAt(int attack) const
{
    if (attack < 0 || attack >= static_cast<int>(touches.size()) || touches[attack].team != winner) return false;
    // A later touch by the winners means play went on past this attack, so it did not win the
    // point itself.
    for (std::size_t i = static_cast<std::size_t>(attack) + 1; i < touches.size(); ++i)
        if (touches[i].team == winner) return false;
    return true;
}

bool RallyRecord::AttackError() const
{
    for (std::size_t i = touches.size(); i-- > 0;) {
        if (touches[i].kind != kTouchAttack) continue;
        if (touches[i].team == winner) return false;
        // Any touch but a block after the attack, such as a dig, clears the attacker of the error.
        for (std::size_t k = i + 1; k < touches.size(); ++k)
            if (touches[k].kind != kTouchBlock) return false;
        return true;
    }
    return false;
}

bool RallyRecord::AttackIntoNet() const
{
    if (touches.empty() || touches.back().kind != kTouchAttack || touches.back().team == winner) return false;
    return reason != kReasonBallOut && reason != kReasonAntenna;
}
