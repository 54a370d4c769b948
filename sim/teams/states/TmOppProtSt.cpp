/*
 * Plays the winners' reactions, then on the next-rally message settles who serves and returns to
 * the places between rallies.
 */
#include "sim/teams/states/TmOppProtSt.h"

#include "sim/teams/Team.h"
#include "sim/teams/states/RallyReactions.h"

namespace {

constexpr int16_t kWonClips[5] = {kSlotArmsUp, kSlotDoubleFist, kSlotNeutralReaction, kSlotFistPump, kSlotClap};

}  // namespace

void TmOppProtSt::Enter() { PlayRallyReactions(*team, kWonClips); }

int TmOppProtSt::OnTeamMessage(int message)
{
    if (message == kMsgNextRally) {
        // Winning the serve swaps the play order; a team already serving keeps it. The flag is set
        // before the check below, so a new server gets its serve formation too.
        if (!team->IsServing()) {
            team->SwapPlayerOrder();
            team->SetServing(1);
            Team* other = team->GetOpponent();
            if (other && other->IsServing())
                other->SetServing(0);
        }
        if (team->IsServing())
            FormationFor(kPhaseServe);
        return kTmDisp;
    }
    if (message == kMsgSetOver)
        return kTmPreMatch;
    return id;
}
