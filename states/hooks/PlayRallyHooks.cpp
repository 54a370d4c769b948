/*
 * Carries the referee's rally calls into the running match state: messages, fades and the match
 * end go to the state itself, the others to its replay, scripts, arena, net, sounds or statistics.
 * Targets held by pointer are tested first, so a call to an absent one does nothing or gives a
 * neutral answer. SetGameMessage, EndMatch and StoreSetScore run the base class's version before
 * their own work, and set scores end up in g_MatchResult.
 */
#include "states/hooks/PlayRallyHooks.h"

#include "sim/match/MatchResult.h"
#include "sim/teams/Team.h"
#include "states/GameStateInGame.h"
#include "states/audio/MatchAudio.h"
#include "states/hooks/ReplayHooks.h"
#include "states/hooks/ScriptHooks.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"

namespace {

constexpr int kPointKindNone = 4;
constexpr int kLastGameMessage = 12;

}  // namespace

void PlayRallyHooks::SetGameMessage(int message)
{
    // Only the twelve GAMEMESS numbers (and none) reach the HUD.
    if (message < 0 || message > kLastGameMessage) message = 0;
    // Comes after the range check so that the base class and the HUD get the same number: 13
    // becomes 0 for both.
    RallyHooks::SetGameMessage(message);
    state_.hudMessage = message;
}

int PlayRallyHooks::GetGameMessage() const { return state_.hudMessage; }

void PlayRallyHooks::EndMatch()
{
    RallyHooks::EndMatch();
    state_.EndMatch();
}

void PlayRallyHooks::StartFade() { state_.StartFade(); }

bool PlayRallyHooks::StartScript(const char* name) { return state_.scripts && state_.scripts->Start(name); }

int PlayRallyHooks::ClassifyPoint() const
{
    const int kind = state_.replay ? state_.replay->ClassifyPoint() : kPointKindNone;
    // Turns 4 (none, also used without a replay) and other out-of-range kinds into -1, so 3 comes
    // back as 3 but 4 as -1.
    return kind >= 0 && kind < kPointKindNone ? kind : -1;
}

void PlayRallyHooks::ReplayReset()
{
    if (state_.replay) state_.replay->Reset();
}

void PlayRallyHooks::ReplayMarkEvent(int mark)
{
    if (state_.replay) state_.replay->SetPendingMark(mark);
}

void PlayRallyHooks::SetReplayRecording(bool on)
{
    if (state_.replay) state_.replay->SetRecording(on);
}

void PlayRallyHooks::SetCrowdMood(int mood)
{
    if (state_.arena) state_.arena->SetCrowdMood(mood);
}

void PlayRallyHooks::PlayWhistle()
{
    if (state_.audio) state_.audio->PlayWhistle();
}

void PlayRallyHooks::PlayVoice(int voice, int call)
{
    if (state_.audio) state_.audio->PlayCheer(voice, call);
}

void PlayRallyHooks::PlayCrowd(int sound)
{
    if (state_.audio) state_.audio->PlayCrowd(sound);
}

void PlayRallyHooks::ResetNet()
{
    if (state_.net) state_.net->Reset(true);
}

void PlayRallyHooks::CountPoint(int team) { state_.statistics.CountPoint(team); }
void PlayRallyHooks::StartRally() { state_.statistics.StartRally(); }
void PlayRallyHooks::StartSet(int setIndex) { state_.statistics.SetSetIndex(setIndex); }
void PlayRallyHooks::ResetRuns() { state_.statistics.ResetRuns(); }

void PlayRallyHooks::StoreSetScore(int set, int team, int points)
{
    RallyHooks::StoreSetScore(set, team, points);
    if (set < 0 || set >= kMatchResultSetSlots || (team != 0 && team != 1)) return;
    g_MatchResult.setScores[set][team] = static_cast<uint8_t>(points < 0 ? 0 : (points > 255 ? 255 : points));
    // The referee stores the winner's score first and counts its set afterwards.
    if (const Team* t = FindTeam(team)) {
        // The other team's slot may still hold 0. With no sets won so far, 25 against 0 gives 0 +
        // 1 = 1; the loser's 20, stored next, is not above 25 and leaves its own count alone.
        const int other = 1 - team;
        if (g_MatchResult.setScores[set][team] > g_MatchResult.setScores[set][other])
            g_MatchResult.setsWon[team] = static_cast<uint8_t>(t->GetSetsWon() + 1);
    }
}

bool PlayRallyHooks::CanResumePlay() const { return state_.CanResumePlay(); }

bool PlayRallyHooks::NetworkPlayHeld() const { return state_.speakingCount != 0 || state_.menuingCount != 0; }
