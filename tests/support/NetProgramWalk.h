// Walks of two copies of the real program in one session, each on an X server of its
// own: the runner that points a copy's session at the loopback address, the other copy
// in a process of its own, and what both copies' steps wait for in the lobby, the
// menus' chat and the match's chat and presence notices.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ProgramWalk.h"

class GameStateInGame;

// Running the copies
// Runs the walk in a fresh copy of the data set on a private X server, the session's
// search and hosting on 127.0.0.1 at the port; screenshots go to artefacts/<folder>/.
WalkResult RunNetProgramWalk(const std::vector<WalkStep>& steps, uint16_t port, const std::string& folder);
// The other copy: forked at once, before this process has started any thread of the
// game; the child runs the walk and ends with its result.
pid_t StartOtherCopy(const std::function<int()>& walk);
// Waits up to the time for the other copy to end by itself, then kills it. True when
// it ended by itself with 0.
bool AwaitOtherCopy(pid_t copy, double seconds);
// The exit code that a copy's walk gives its process (0 when every step passed); the
// failure is written to stderr under the copy's name.
int CopyExitCode(const WalkResult& result, const char* who);

// Steps
// The main menu's ONLINE, with the names this copy plays under set on the way. The
// focus is put on ONLINE directly: two copies drawing in software run at a few frames
// a second, at which a tapped Down repeats past the button.
WalkStep MainMenuToLobby(const char* player, const char* server);
// Back in the main menu with no session: QUIT (focused directly, as above).
WalkStep QuitFromMainMenu(const std::string& name);
// Ready once the seconds have passed since the step began; then taps the keys.
WalkStep AfterSeconds(const std::string& name, double seconds, std::vector<InjectedKey> keys);
// Ready once this copy types a chat line (the step before tapped the chat key); then
// types the text into it and, when send is set, sends it with Enter.
WalkStep TypeChatLine(const std::string& name, const char* text, bool send = true);

// The menus
// A chat line of the menu state, shown now (any of the ten rows).
bool ChatShows(const char* text);
// This copy types a chat line, in the menus or in the match.
bool ChatTyping();
// The lobby lists a session of that name.
bool SessionListed(const char* name);

// The match
// The match state runs, and the loading screen's fade over the court is done.
GameStateInGame* MatchSettled();
// A chat line of the match: shown now, or ever received (shown or not).
bool MatchChatShows(const char* text);
bool MatchChatHeard(const char* text);
// The name is an entry of the match's list of players typing, or in a menu.
bool MatchSpeaking(const char* name);
bool MatchMenuing(const char* name);
