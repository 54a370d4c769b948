/*
 * Routes each request of the set-up screens to the host's server or the client's connection,
 * whichever g_NetRole names at the moment of the call. No state is kept here, so a change of role
 * takes effect with the next call. Choices and slots have a path for both roles, while a menu
 * stage goes out from the host alone.
 */
#include "net/NetSetupLink.h"

#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/session/NetRole.h"

bool NetSessionRuns() { return g_NetRole == kNetRoleHost || g_NetRole == kNetRoleClient; }

bool NetFollowsHost() { return g_NetRole == kNetRoleClient; }

void NetAnnounceTeam(int side, uint8_t team)
{
    // Other sides are dropped before the cast to a byte, which would turn -1 into 255.
    if (side < 0 || side > 1) return;
    if (g_NetRole == kNetRoleHost)
        g_NetServer.SendChoiceTeam(static_cast<uint8_t>(side), team);
    else if (g_NetRole == kNetRoleClient)
        g_NetClient.SendChoiceTeam(static_cast<uint8_t>(side), team);
}

void NetAnnounceVenue(uint8_t venue)
{
    if (g_NetRole == kNetRoleHost)
        g_NetServer.SendChoiceBeach(venue);
    else if (g_NetRole == kNetRoleClient)
        g_NetClient.SendChoiceBeach(venue);
}

void NetAnnounceStage(NetMenuStage stage)
{
    if (g_NetRole == kNetRoleHost) g_NetServer.SendSetStateMenu(stage);
}

void NetTakeControllerSlot(int team)
{
    if (g_NetRole == kNetRoleHost) {
        // SendSelController takes no arguments, so the slot has to be taken before it is called;
        // the other way round it would announce the old state.
        g_NetServer.TakeControllerSlot(team);
        g_NetServer.SendSelController();
    } else if (g_NetRole == kNetRoleClient) {
        g_NetClient.TakeControllerSlot(team);
        g_NetClient.SendSelController();
    }
}

void NetReleaseControllerSlot(int team, int athlete)
{
    if (g_NetRole == kNetRoleHost) {
        g_NetServer.ReleaseControllerSlot(team, athlete);
        g_NetServer.SendSelController();
    } else if (g_NetRole == kNetRoleClient) {
        g_NetClient.ReleaseControllerSlot(team, athlete);
        g_NetClient.SendSelController();
    }
}

std::string NetSlotName(int team, int athlete)
{
    // Indices outside the two teams of two give an empty name and do not reach the slot lookups.
    if (team < 0 || team > 1 || athlete < 0 || athlete > 1) return "";
    if (g_NetRole == kNetRoleHost) return g_NetServer.SlotName(team, athlete);
    if (g_NetRole == kNetRoleClient) return g_NetClient.SlotName(team, athlete);
    return "";
}

void NetLeaveSession()
{
    if (g_NetRole == kNetRoleHost)
        g_NetServer.Close();
    else if (g_NetRole == kNetRoleClient)
        g_NetClient.Close();
}
