/*
 * Plays the losers' reactions, then hands over the serve when the next rally is called.
 */
#include "sim/teams/states/TmOwnProtSt.h"

#include "sim/teams/Team.h"
#include "sim/teams/states/RallyReactions.h"

namespace {

constexpr int16_t kLostClips[5] = {kSlotReady, kSlotHandsOnHead, kSlotNeutralReaction, kSlotKickSand, kSlotShakeLoose};

}  // namespace

void TmOwnProtSt::Enter() { PlayRallyReactions(*team, kLostClips); }

int TmOwnProtSt::OnTeamMessage(int message)
{
    if (message == kMsgNextRally) {
        team->SetServing(0);
        Team* other = team->GetOpponent();
        // Winners who already served keep their player order; a newly won serve swaps it, before
        // the serve formation is computed.
        if (other && !other->IsServing()) {
            other->SetServing(1);
            other->SwapPlayerOrder();
            other->ComputeFormation(kPhaseServe, -1);
        }
        FormationFor(kPhaseReception);
        return kTmDisp;
    }
    if (message == kMsgSetOver)
        return kTmPreMatch;
    return id;
}
