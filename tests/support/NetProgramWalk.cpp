/*
 * Builds the steps and waiting conditions with which two copies of the program meet in one
 * session. StartOtherCopy forks the second copy, RunNetProgramWalk runs one copy's step list, and
 * AwaitOtherCopy collects the child's exit status. The conditions read the program's live state at
 * each poll and give false or null while the wanted state is not up, so a step can poll them from
 * its first frame.
 */
#include "tests/support/NetProgramWalk.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "frontend/GameStateMenu.h"
#include "frontend/net/SelectNet.h"
#include "frontend/screens/MainMenu.h"
#include "graphics/ui/ScrollList.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/GameState.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "states/GameStateInGame.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/TempDir.h"

namespace {

using K = InjectedKey;

// Matches the whole line, not a part of it. With shownOnly a row counts only while its timer is
// above 0; without it a row whose timer has run out still matches.
bool LineIn(const ChatBox& chat, const char* text, bool shownOnly)
{
    for (int i = 0; i < kChatLineCount; ++i)
        if ((!shownOnly || chat.LineTimer(i) > 0.0f) && std::strcmp(chat.Line(i), text) == 0) return true;
    return false;
}

// The name is one of the entries of a list of names separated by ",".
bool ListHas(const char* list, const char* name)
{
    const size_t length = std::strlen(name);
    for (const char* at = list; *at;) {
        const char* end = std::strchr(at, ',');
        // Comparing lengths first keeps a prefix from matching: in "Annie,Bob" the name "Ann" has
        // 3 characters against the entry's 5. Spaces are not trimmed.
        const size_t entry = end ? static_cast<size_t>(end - at) : std::strlen(at);
        if (entry == length && std::strncmp(at, name, length) == 0) return true;
        if (!end) break;
        at = end + 1;
    }
    return false;
}

GameStateInGame* MatchRunning() { return g_GameState ? dynamic_cast<GameStateInGame*>(g_GameState) : nullptr; }

}  // namespace

WalkResult RunNetProgramWalk(const std::vector<WalkStep>& steps, uint16_t port, const std::string& folder)
{
    DisplayLock display;
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    g_NetClient.SetSearchAddress("127.0.0.1");
    g_NetClient.SetPort(port);
    g_NetServer.SetBindAddress("127.0.0.1");
    g_NetServer.SetPort(port);
    // The working directory has moved by now, so a relative DNV_ARTEFACTS would resolve inside the
    // temporary folder and be removed with it.
    return RunProgramWalk(steps, std::string(DNV_ARTEFACTS) + "/" + folder + "/");
}

pid_t StartOtherCopy(const std::function<int()>& walk)
{
    // Output still buffered here would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t copy = fork();
    // _exit skips the exit handlers and static destructors inherited from the parent; it also
    // leaves the child's stdio buffers unflushed.
    if (copy == 0) _exit(walk());
    return copy;
}

bool AwaitOtherCopy(pid_t copy, double seconds)
{
    // A failed fork gives -1, which waitpid would take as any child and kill as every process it
    // may signal.
    if (copy <= 0) return false;
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    pid_t done = 0;
    while ((done = waitpid(copy, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (done == 0) {
        kill(copy, SIGKILL);
        waitpid(copy, &status, 0);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int CopyExitCode(const WalkResult& result, const char* who)
{
    if (!result.failure.empty()) std::fprintf(stderr, "%s walk: %s\n", who, result.failure.c_str());
    return result.failure.empty() && result.exitCode == 0 ? 0 : 1;
}

// The step keeps the two pointers, not the text, so both strings must live until the walk reaches
// it. Names too long for the option fields are cut short.
WalkStep MainMenuToLobby(const char* player, const char* server)
{
    return {"main-menu", ScreenShown<MainMenu>(), {K::Return}, 10, 60.0, false, [player, server] {
                std::snprintf(g_GameOptions.player, sizeof g_GameOptions.player, "%s", player);
                std::snprintf(g_GameOptions.server, sizeof g_GameOptions.server, "%s", server);
                // The walk calls ready again in this same frame just before onReady, so Shown is
                // not null here.
                MainMenu* menu = Shown<MainMenu>();
                menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainOnline);
            }};
}

WalkStep QuitFromMainMenu(const std::string& name)
{
    return {name,
            [] { return Shown<MainMenu>() != nullptr && g_NetRole == kNetRoleNone; },
            {K::Return},
            10,
            30.0,
            true,
            [] {
                MainMenu* menu = Shown<MainMenu>();
                menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainQuit);
            }};
}

WalkStep AfterSeconds(const std::string& name, double seconds, std::vector<InjectedKey> keys)
{
    // Shared because copying a std::function copies its lambda: all copies must count from the
    // same first poll. For 5 seconds the step's timeout is 35, which leaves room for the wait
    // itself.
    auto start = std::make_shared<std::chrono::steady_clock::time_point>();
    auto ready = [start, seconds] {
        const auto now = std::chrono::steady_clock::now();
        if (*start == std::chrono::steady_clock::time_point()) *start = now;
        return std::chrono::duration<double>(now - *start).count() >= seconds;
    };
    return {name, ready, std::move(keys), 0, seconds + 30.0, false};
}

WalkStep TypeChatLine(const std::string& name, const char* text, bool send)
{
    std::vector<InjectedKey> keys;
    if (send) keys.push_back(K::Return);
    // Without send the key list is empty, so the step ends in the frame that types the text and
    // leaves the line open.
    return {name, ChatTyping, keys, 2, 30.0, false, [text] { InjectText(text); }};
}

bool ChatShows(const char* text)
{
    GameStateMenu* menu = RunningMenuState();
    return menu && LineIn(menu->chatBox, text, true);
}

bool ChatTyping()
{
    if (GameStateInGame* match = MatchRunning()) return match->chatBox.Typing();
    GameStateMenu* menu = RunningMenuState();
    return menu && g_GameState == menu && menu->chatBox.Typing();
}

bool SessionListed(const char* name)
{
    SelectNet* lobby = Shown<SelectNet>();
    if (!lobby || !lobby->sessionList) return false;
    for (int i = 0; i < lobby->sessionList->entryCount; ++i)
        if (std::strcmp(lobby->sessionList->entries[i].data(), name) == 0) return true;
    return false;
}

GameStateInGame* MatchSettled()
{
    GameStateInGame* match = MatchRunning();
    // A request for another state makes the match unsettled even while it still runs.
    return match && match->sceneFadeTime == kNoFade && g_RequestedStateId == kStateInGame ? match : nullptr;
}

bool MatchChatShows(const char* text)
{
    GameStateInGame* match = MatchRunning();
    return match && LineIn(match->chatBox, text, true);
}

bool MatchChatHeard(const char* text)
{
    GameStateInGame* match = MatchRunning();
    return match && LineIn(match->chatBox, text, false);
}

bool MatchSpeaking(const char* name)
{
    GameStateInGame* match = MatchRunning();
    return match && ListHas(match->speakingList, name);
}

bool MatchMenuing(const char* name)
{
    GameStateInGame* match = MatchRunning();
    return match && ListHas(match->menuingList, name);
}
