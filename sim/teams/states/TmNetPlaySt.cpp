#include "sim/teams/states/TmNetPlaySt.h"

#include "sim/teams/Team.h"

void TmNetPlaySt::Enter() { team->SetTimeoutsLeft(2); }

// The local input goes to the host through the network layer, which reads the team's
// control records itself; nothing is decided here.
void TmNetPlaySt::Execute(float) {}
