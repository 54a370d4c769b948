/*
 * Answers the play interface's questions from the running play state, which is either a drill or a
 * match. IsTraining decides which derived class the shared state reference is cast to, and network
 * answers come from the global role.
 */
#include "states/hooks/PlayInterfaceSource.h"

#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/session/NetRole.h"
#include "states/GameStateInGame.h"
#include "states/GameStateTraining.h"
#include "states/hooks/ScriptHooks.h"

bool PlayInterfaceSource::IsMatch() const { return !state_.IsTraining(); }
int PlayInterfaceSource::GetHudMessage() const { return state_.hudMessage; }
const MatchStatistics* PlayInterfaceSource::GetStatistics() const { return state_.GetStatistics(); }

bool PlayInterfaceSource::GetTrainingCounters(int& triesLeft, int& successes) const
{
    // The check must precede the unchecked static_cast. On false both outputs keep the caller's
    // values.
    if (!state_.IsTraining()) return false;
    const DrillCounters& counters = static_cast<GameStateTraining&>(state_).Counters();
    triesLeft = counters.attemptsLeft;
    successes = counters.successes;
    return true;
}

const char* PlayInterfaceSource::GetTriedCaption() const
{
    // The pointer leads into the state's own buffer, so it is valid only as long as that state.
    return state_.IsTraining() ? static_cast<GameStateTraining&>(state_).triedCaption : nullptr;
}

const char* PlayInterfaceSource::GetSuccessCaption() const
{
    return state_.IsTraining() ? static_cast<GameStateTraining&>(state_).successCaption : nullptr;
}

bool PlayInterfaceSource::NoLocalHuman() const
{
    // The match cast is reached only when the state is not a drill.
    return !state_.IsTraining() && static_cast<GameStateInGame&>(state_).noLocalHuman != 0;
}

bool PlayInterfaceSource::ScriptRunning() const { return state_.scripts && state_.scripts->IsRunning(); }

bool PlayInterfaceSource::IsNetClient() const { return !state_.IsTraining() && g_NetRole == kNetRoleClient; }

bool PlayInterfaceSource::IsNetHost() const { return !state_.IsTraining() && g_NetRole == kNetRoleHost; }

void PlayInterfaceSource::SendMenuInGameClosed()
{
    // Without a client or host role nothing is sent.
    if (g_NetRole == kNetRoleClient)
        g_NetClient.SendMenuInGameAv(false, false);
    else if (g_NetRole == kNetRoleHost)
        g_NetServer.SendMenuInGameAv(true, false, false);
}
