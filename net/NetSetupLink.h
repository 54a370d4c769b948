// What the set-up screens (teams, venue, controllers) ask of a running session: the
// host announces its choices and stages, a client proposes its choices to the host,
// and both announce the controller slots their local player takes or gives back.
// Without a session every call does nothing. Game thread only: the host's and the
// client's Pump apply the peers' messages there too, so no lock is needed.
#pragma once
#include <cstdint>
#include <string>

#include "shell/settings/MatchSetup.h"

// Roles
bool NetSessionRuns();
// A client follows the host's stages: its screens never move on by themselves.
bool NetFollowsHost();

// Choices (the screens have already written them into g_MatchSetup)
void NetAnnounceTeam(int side, uint8_t team);
void NetAnnounceVenue(uint8_t venue);
// The host moves every client's menus to the stage.
void NetAnnounceStage(NetMenuStage stage);

// Controller slots of the local player: take the first free one of the team, give one
// back; each is announced at once.
void NetTakeControllerSlot(int team);
void NetReleaseControllerSlot(int team, int athlete);
// The name shown for a slot of a remote player ("" without a session).
std::string NetSlotName(int team, int athlete);

// Leaves the session (the YES of the disconnect box).
void NetLeaveSession();
