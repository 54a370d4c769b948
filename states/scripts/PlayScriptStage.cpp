/*
 * Answers the cut-scene instructions from the current play state, which is fetched again on each
 * call, so no pointer is kept across a change of state. With no play state, lookups give null or
 * false and actions do nothing. Requests that belong to one kind of play go through Match or
 * Training, which yield null for the other kind. Language texts come from the global language file
 * instead.
 */
#include "states/scripts/PlayScriptStage.h"

#include <cstdio>

#include "shell/ini/IniFile.h"
#include "shell/ini/LanguageIni.h"
#include "sim/referee/Referee.h"
#include "states/GameStateInGame.h"
#include "states/GameStateTraining.h"
#include "states/audio/MatchAudio.h"
#include "states/replay/ReplayRecorder.h"

namespace {

constexpr int kMatchTeamSlots = 4;
constexpr int kTrainingTeams = 2;

// The downcast rests on IsTraining telling the two kinds of play state apart; a new kind that
// answers false would be treated as a match here.
GameStateInGame* Match()
{
    GameStateParentGame* play = GetPlayState();
    return play && !play->IsTraining() ? static_cast<GameStateInGame*>(play) : nullptr;
}

GameStateTraining* Training()
{
    GameStateParentGame* play = GetPlayState();
    return play && play->IsTraining() ? static_cast<GameStateTraining*>(play) : nullptr;
}

}  // namespace

Camera* PlayScriptStage::GetCamera()
{
    GameStateParentGame* play = GetPlayState();
    return play ? play->camera : nullptr;
}

Ball* PlayScriptStage::GetBall()
{
    GameStateParentGame* play = GetPlayState();
    return play ? play->ball : nullptr;
}

// Script numbers start at 1 and are shifted to indices from 0. In a match they name the referee's
// slots, so number 3 asks for TeamInSlot(2); in training number 2 asks for GetTeam(1) and number 3
// gives null.
Team* PlayScriptStage::ResolveTeam(int number)
{
    if (GameStateInGame* match = Match()) {
        // The slots belong to the referee, so a match without one resolves no team.
        if (number < 1 || number > kMatchTeamSlots || !match->referee) return nullptr;
        return match->referee->TeamInSlot(number - 1);
    }
    GameStateParentGame* play = GetPlayState();
    if (!play || number < 1 || number > kTrainingTeams) return nullptr;
    return play->GetTeam(number - 1);
}

// Takes a side index from 0, unlike ResolveTeam, and bypasses the referee's slots, so the answer
// does not depend on how they are assigned.
Team* PlayScriptStage::PlayTeam(int side)
{
    GameStateParentGame* play = GetPlayState();
    return play && (side == 0 || side == 1) ? play->GetTeam(side) : nullptr;
}

Referee* PlayScriptStage::GetReferee()
{
    GameStateInGame* match = Match();
    return match ? match->referee : nullptr;
}

// The match holds its replay in another form, which ReplayOf converts to the one the instructions
// use.
Replay* PlayScriptStage::GetReplay()
{
    GameStateInGame* match = Match();
    return match ? ReplayOf(match->replay) : nullptr;
}

bool PlayScriptStage::IsTraining() const { return Training() != nullptr; }

AnimationBank* PlayScriptStage::GetAnimations()
{
    GameStateParentGame* play = GetPlayState();
    return play ? play->animations : nullptr;
}

bool PlayScriptStage::IsSceneBody(const BodyModel* body)
{
    GameStateParentGame* play = GetPlayState();
    if (!play || !body) return false;
    const int count = play->CountSceneModels();
    // Compares addresses, so a body counts only while it is itself among the models the scene is
    // drawing, not because it resembles one.
    for (int i = 0; i < count; ++i)
        if (play->GetSceneModel(i) == body) return true;
    return false;
}

// A number counts as a sound when its slot in the table is filled; missing audio answers false
// just as an empty slot does.
bool PlayScriptStage::HasSound(int number)
{
    GameStateParentGame* play = GetPlayState();
    return play && play->audio && play->audio->Slot(number) != nullptr;
}

void PlayScriptStage::PlaySound(int number, bool looping)
{
    GameStateParentGame* play = GetPlayState();
    if (play && play->audio) play->audio->PlaySlot(number, looping);
}

void PlayScriptStage::StopSound(int number)
{
    GameStateParentGame* play = GetPlayState();
    if (play && play->audio) play->audio->StopSlot(number);
}

void PlayScriptStage::StartFade()
{
    if (GameStateParentGame* play = GetPlayState()) play->StartFade();
}

void PlayScriptStage::ShowMessage(const char* text)
{
    // Message text goes to the training state alone; in a match the call has no effect.
    if (GameStateTraining* training = Training()) training->SetMessage(text);
}

void PlayScriptStage::ClearMessage()
{
    GameStateTraining* training = Training();
    if (!training) return;
    // Both the stored characters and the line pointers are cleared, so neither the buffers nor the
    // displayed lines keep the old message.
    training->messageText1[0] = training->messageText2[0] = 0;
    training->messageLine1.text = training->messageLine2.text = nullptr;
}

void PlayScriptStage::SetAcknowledged(bool acknowledged)
{
    if (GameStateTraining* training = Training()) training->acknowledged = acknowledged ? 1 : 0;
}

void PlayScriptStage::LookUpText(const char* section, const char* key, char* out, int size)
{
    if (g_LanguageIni) {
        g_LanguageIni->GetString(section, key, out, size, "ERROR");
        return;
    }
    // Without a language file the caller gets the same "ERROR" as for a missing key. The size must
    // be at least 1 for the text to be terminated.
    std::snprintf(out, static_cast<size_t>(size), "%s", "ERROR");
}
