/*
 * Answers the network code from whichever game state is current. Each call looks up the running
 * menu or match afresh instead of keeping a pointer, so a change of state between calls leaves
 * nothing stale, and a notice that arrives while neither runs is dropped. Team and venue counts
 * come from the set-up data, whatever state is current.
 */
#include "states/net/GameNetHooks.h"

#include "frontend/GameStateMenu.h"
#include "frontend/screens/SelectPitch.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/MatchSetup.h"
#include "states/GameStateInGame.h"

namespace {

GameStateInGame* RunningMatch()
{
    // The id test is the quick way out; the dynamic_cast then confirms the type, so an object of
    // another class under that id still gives null.
    if (!g_GameState || g_GameState->id != kStateInGame) return nullptr;
    return dynamic_cast<GameStateInGame*>(g_GameState);
}

GameStateMenu* RunningMenu()
{
    GameStateMenu* menu = RunningMenuState();
    // A menu state can be found without being the current one; it then counts as not running, and
    // RunningState does not report it.
    return menu && g_GameState == menu ? menu : nullptr;
}

GameNetHooks g_GameNetHooks;

}  // namespace

int GameNetHooks::RunningState()
{
    if (RunningMenu()) return kNetMenuState;
    if (RunningMatch()) return kNetMatchState;
    return kNetNoState;
}

void GameNetHooks::AddChatLine(const char* text)
{
    if (GameStateMenu* menu = RunningMenu()) menu->AddChatLine(text);
    if (GameStateInGame* match = RunningMatch()) match->AddChatLine(text);
}

void GameNetHooks::NotifyConnect(const char* name)
{
    if (GameStateMenu* menu = RunningMenu()) menu->NotifyConnect(name);
    if (GameStateInGame* match = RunningMatch()) match->NotifyConnect(name);
}

void GameNetHooks::NotifyDisconnect(const char* name)
{
    if (GameStateMenu* menu = RunningMenu()) menu->NotifyDisconnect(name);
    if (GameStateInGame* match = RunningMatch()) match->NotifyDisconnect(name);
}

// The match ends for any player who goes (the main menu then tells of the loss); the
// set-up screens stay and say so.
void GameNetHooks::NotifyLinkFailed(const char* name)
{
    if (GameStateMenu* menu = RunningMenu()) menu->NotifyLinkFailed(name);
}

void GameNetHooks::AddSpeaker(const char* name)
{
    if (GameStateMenu* menu = RunningMenu()) menu->AddSpeaker(name);
    if (GameStateInGame* match = RunningMatch()) match->AddSpeaker(name);
}

void GameNetHooks::RemoveSpeaker(const char* name)
{
    if (GameStateMenu* menu = RunningMenu()) menu->RemoveSpeaker(name);
    if (GameStateInGame* match = RunningMatch()) match->RemoveSpeaker(name);
}

void GameNetHooks::AddMenuingPlayer(const char* name)
{
    // Only the match is told; with the menu running the call has no effect.
    if (GameStateInGame* match = RunningMatch()) match->AddMenuingPlayer(name);
}

void GameNetHooks::RemoveMenuingPlayer(const char* name)
{
    if (GameStateInGame* match = RunningMatch()) match->RemoveMenuingPlayer(name);
}

// Categories 0 and 1 read their own count and a higher one falls back to slot 0, so category 5
// cannot index past the first two entries.
int GameNetHooks::TeamCount() { return g_TeamCounts[g_MatchSetup.category < 2 ? g_MatchSetup.category : 0]; }

int GameNetHooks::VenueCount() { return UnlockedVenueCount(); }

void InstallGameNetHooks() { SetNetGameHooks(&g_GameNetHooks); }
