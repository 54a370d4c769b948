/*
 * Keeps the two teams in a global table and carries their athlete lookups, computer boosts, mood
 * changes and gauges. GetTeam creates a team on first request, while FindTeam only looks it up.
 * Athletes sit in players by slot; playOrder maps a position to a slot and orderPosition maps it
 * back, so the two must change together.
 */
#include "sim/teams/Team.h"

#include <algorithm>

#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"

namespace {

Team* g_Teams[2] = {};

struct BoostRow {
    float defence, morale, attack;
};
// The computer's boost by difficulty 1 to 4.
constexpr BoostRow kBoost[4] = {{1.4f, 1.3f, 1.4f}, {1.8f, 1.7f, 1.8f}, {1.9f, 1.8f, 1.9f}, {2.1f, 1.9f, 2.0f}};

}  // namespace

Team* GetTeam(int index)
{
    if (index != 0 && index != 1)
        return nullptr;
    if (!g_Teams[index])
        g_Teams[index] = new Team(index);
    return g_Teams[index];
}

void ForgetTeam(const Team* team)
{
    for (Team*& t : g_Teams)
        if (t == team)
            t = nullptr;
}

Team* FindTeam(int index) { return (index == 0 || index == 1) ? g_Teams[index] : nullptr; }

void DeleteTeams()
{
    for (int i = 0; i < 2; ++i) {
        Team* team = g_Teams[i];
        if (team) {
            // Athletes are released while the team is still in the table, so lookups made during
            // their unloading can find it.
            team->ReleasePlayers();
            delete team;  // clears its own mark
        }
    }
}

// Gives null while the other team has not been created, so callers have to check.
Team* Team::GetOpponent() const { return FindTeam(1 - index); }

Player* Team::PlayerByIndex(int slot) const
{
    // 0 and 1 are slots; 2 and 3 address the serve order's entries 0 and 1.
    switch (slot) {
    case 0:
    case 1: return players[slot];
    case 2:
    case 3: return serveOrder[slot - 2];
    default: return nullptr;
    }
}

Player* Team::PlayerByOrder(int position) const
{
    if (position == 0 || position == 1) {
        const int slot = playOrder[position];
        return (slot == 0 || slot == 1) ? players[slot] : nullptr;
    }
    // Numbers other than 0 and 1 are not positions, so 2 and 3 still reach the serve order.
    return PlayerByIndex(position);
}

void Team::SetServeOrder(int entry, Player* athlete)
{
    if (entry == 0 || entry == 1)
        serveOrder[entry] = athlete;
}

void Team::SwapPlayerOrder()
{
    std::swap(playOrder[0], playOrder[1]);
    orderPosition[playOrder[0]] = 0;
    orderPosition[playOrder[1]] = 1;
}

Player* Team::GetActivePlayer() const
{
    return (activePosition == 0 || activePosition == 1) ? PlayerByOrder(activePosition) : nullptr;
}

Player* Team::GetReceiver() const
{
    return formation.firstTouchSlot < kNoSlot ? players[formation.firstTouchSlot] : nullptr;
}

Player* Team::GetSetter() const
{
    return (secondTouchSlot == 0 || secondTouchSlot == 1) ? players[secondTouchSlot] : nullptr;
}

Player* Team::GetAttacker() const
{
    return formation.thirdTouchSlot < kNoSlot ? players[formation.thirdTouchSlot] : nullptr;
}

void Team::StopPlayers()
{
    for (Player* p : players)
        if (p)
            p->IssueStickMove(-1, -1, -1, nullptr);
}

void Team::ScaleSkill(int8_t& stat, float factor)
{
    // Capped before narrowing, as 95 x 1.4 is 133 and would not fit an int8_t. Fractions are cut
    // off.
    const float product = std::min(static_cast<float>(stat) * factor, 100.0f);
    stat = static_cast<int8_t>(static_cast<int>(product));
}

void Team::AdjustMood(uint8_t who, PlayerEvent event, uint8_t direction)
{
    // At top difficulty ApplyComputerBoost puts an all-computer team's stats at 100, and mood
    // events leave them there.
    if (control.IsAllCpu() && g_GameOptions.difficult == kTopDifficulty)
        return;
    for (int slot = 0; slot < 2; ++slot)
        if (who == slot || who == kNoSlot)
            info.players[slot].ApplyEvent(event, direction);
}

void Team::ApplyComputerBoost(int difficulty)
{
    if (!control.IsAllCpu() || difficulty <= 0)
        return;
    // Higher values count as the top one, and difficulty 1 reads row 0. The factors multiply the
    // stored stats, so a second call would compound them.
    difficulty = std::min(difficulty, kTopDifficulty);
    const BoostRow& row = kBoost[difficulty - 1];
    for (PlayerInfo& p : info.players) {
        p.stamina = 100;
        p.physique = 100;
        ScaleSkill(p.defence, row.defence);
        ScaleSkill(p.morale, row.morale);
        ScaleSkill(p.attack, row.attack);
        if (difficulty == kTopDifficulty)
            p.stamina = p.morale = p.physique = p.defence = p.attack = 100;
    }
}

void Team::UpdateGaugeValues()
{
    for (int position = 0; position < 2; ++position) {
        // Gauges are ordered by position, so they need updating after SwapPlayerOrder.
        const PlayerInfo& p = info.players[playOrder[position] & 1];
        gaugeDefence[position] = static_cast<uint8_t>(p.EffectiveSkill(kStatDefence));
        gaugeAttack[position] = static_cast<uint8_t>(p.EffectiveSkill(kStatAttack));
    }
    control.hud.SetGaugeValues(gaugeDefence, gaugeAttack);
}

void Team::ReleasePlayers()
{
    for (Player*& p : players) {
        if (p) p->Unload();
        delete p;
        p = nullptr;
    }
    // These can point at the athletes just deleted, so they are cleared with them.
    serveOrder[0] = serveOrder[1] = nullptr;
    hitter = nullptr;
}
