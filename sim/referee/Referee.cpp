/*
 * Runs the single shared referee, who exists from the first GetReferee until DeleteReferee. His
 * state machine drives the match from state to state, while an optional body only shows him on the
 * chair, so the rules work without one. The other methods read and set the two teams' scores,
 * serve and sides, and pass set starts and messages on through the rally hooks. Init must run
 * before a body can appear, and the left and right teams must be filled in before set points can
 * be noticed.
 */
#include "sim/referee/Referee.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include "graphics/models/SkinnedModel.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Random.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "world/bodies/BodyModel.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/hooks/ViewInput.h"
#include "sim/referee/RefereeStates.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/Team.h"

namespace {

Referee* g_Referee = nullptr;
constexpr float kChairZ = -57.0f;

}  // namespace

Referee* GetReferee()
{
    // The pointer is set only after the constructor returns, so FindReferee still answers null
    // while the referee is being built.
    if (!g_Referee)
        g_Referee = new Referee();
    return g_Referee;
}

Referee* FindReferee() { return g_Referee; }

void DeleteReferee()
{
    delete g_Referee;
    g_Referee = nullptr;
}

// The states must exist before the machine is given its first one. The network role is read here
// once, so it has to be set before the first GetReferee: a client starts in netPlay instead of
// preGame.
Referee::Referee()
{
    machine = new StateMachine();
    states = new RefereeStates(this);
    machine->Init(&states->preGame);
    if (g_NetRole == kNetRoleClient)
        machine->ReplaceFirstState(&states->netPlay);
}

Referee::~Referee()
{
    Release();
    delete states;
    delete machine;
    // Keeps FindReferee from returning a dead object when the referee is deleted other than
    // through DeleteReferee.
    if (g_Referee == this)
        g_Referee = nullptr;
}

// May be called again: an earlier body is released before the new one is built. Without a body
// library the referee stays bodiless and nothing is drawn from the random generator.
void Referee::Init(BodyLibrary* bodies, LevelConfig* levelConfig, AnimationBank* bank)
{
    level = levelConfig;
    animations = bank;
    std::strncpy(person.firstName, "Arbitro", kPlayerNameSize - 1);
    std::strncpy(person.secondName, "Tolpo", kPlayerNameSize - 1);
    person.SetHeight(190);
    person.build = person.breast1 = person.breast2 = 1;
    person.skin = person.suit = person.face = person.hair2 = 1;
    person.spare = person.hair1 = 0;
    person.SetLevelConfig(levelConfig);
    if (bodies) {
        // The dressing is drawn whether or not the body shows it, so that a seed plays
        // the same match with and without textures.
        const RefereeDressing dressing = DrawDressing();
        Release();
        body = new BodyModel;
        body->Build(bodies->WithTextures(), &person, bodies, bank);
        if (bodies->WithTextures()) Dress(dressing);
        body->animator.position.Set(0.0f, 0.0f, kChairZ);
        body->animator.BuildWorldMatrix();
    }
    pointReason = kReasonNone;
}

// The number and order of these draws matter, since each one moves the shared generator on; adding
// or dropping one changes what a given seed plays afterwards.
Referee::RefereeDressing Referee::DrawDressing()
{
    RefereeDressing d;
    d.shirt = NextRandom() % 6 + 1;
    d.hair = NextRandom() % 4 + 1;
    const int r = NextRandom() % 6;
    // Remainders 0 to 2 give tone 1, 3 and 4 give tone 2, and 5 gives tone 3.
    d.tone = r <= 2 ? 1 : (r <= 4 ? 2 : 3);
    d.face = NextRandom() % 5 + 1;
    return d;
}

void Referee::Dress(const RefereeDressing& d)
{
    if (!body || !body->body) return;
    // This replaces the folder list of the shared texture manager and is not undone here; the
    // names built below are relative to this one folder.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Models\\referee\\");
    for (SkinnedSubmesh& material : body->body->submeshes) {
        if (!material.texture) continue;
        const char* texture = material.textureName;
        char name[kTextureNameSize];
        // The first letter of the model's texture name, in either case, picks the replacement, and
        // a second letter k tells skin from shirt. Tone 2 with face 3 gives Skin\002\003. An
        // unlisted letter moves on to the next submesh.
        switch (std::tolower(static_cast<unsigned char>(texture[0]))) {
        case 'f': std::snprintf(name, sizeof name, "Skin\\%03i\\%03i", d.tone, d.face); break;
        case 'h': std::snprintf(name, sizeof name, "Hair\\%03i", d.hair); break;
        case 'p': std::snprintf(name, sizeof name, "Skin\\%03i\\piede", d.tone); break;
        case 's':
            if (std::tolower(static_cast<unsigned char>(texture[1])) == 'k')
                std::snprintf(name, sizeof name, "Skin\\%03i\\skin", d.tone);
            else
                std::snprintf(name, sizeof name, "textures\\shirt%i", d.shirt);
            break;
        default: continue;
        }
        Texture* loaded = g_TextureManager.Get(name, nullptr, false);
        if (!loaded) continue;  // not installed: the material keeps its own image
        // The material keeps its texture record and shows the new image; the loaded
        // record takes the old image with it when it is released.
        std::swap(loaded->glId, material.texture->glId);
        g_TextureManager.Release(loaded);
    }
}

void Referee::Release()
{
    if (body) {
        body->Unload();
        delete body;
    }
    // Cleared so that a second Release, as from the destructor, does nothing.
    body = nullptr;
}

void Referee::Update(float dt)
{
    UpdateBody(dt);
    // The body keeps moving while network play is held; only the state machine waits. Outside a
    // network game the hook is not asked.
    if (g_NetRole == kNetRoleNone || !GetRallyHooks().NetworkPlayHeld())
        machine->Update(dt);
}

void Referee::UpdateBody(float dt)
{
    if (!body) return;
    Animator& animator = body->animator;
    // A finished cross-fade puts the referee back on the chair.
    if (animator.target.clip && animator.crossFadeLeft == 0.0f) animator.position.Set(0.0f, 0.0f, kChairZ);
    body->Update(dt, GetAthleteWorld().BallPosition());
    animator.BuildWorldMatrix();
}

int Referee::GetStateId() const { return machine->CurrentStateId(); }
void Referee::Post(int message, const void* data, int length) { machine->Post(message, data, length); }

// Fills only the slots that are still empty, so sides already swapped by ChangeSides are kept.
// Slots 0 and 1 are the left and right teams, 2 and 3 the scene teams, which ChangeSides leaves
// alone.
Team* Referee::TeamInSlot(int slot)
{
    if (!leftTeam)
        leftTeam = GetTeam(0);
    if (!sceneTeams[0])
        sceneTeams[0] = GetTeam(0);
    if (!rightTeam)
        rightTeam = GetTeam(1);
    if (!sceneTeams[1])
        sceneTeams[1] = GetTeam(1);
    switch (slot) {
    case 0: return leftTeam;
    case 1: return rightTeam;
    case 2: return sceneTeams[0];
    case 3: return sceneTeams[1];
    default: return nullptr;
    }
}

void Referee::SetTeamSlot(int slot, Team* team)
{
    // Here 0 and 1 name the scene teams, the ones TeamInSlot returns for 2 and 3.
    if (slot == 0 || slot == 1)
        sceneTeams[slot] = team;
}

Team* Referee::GetTimeoutTeam() const { return states->endPoint.timeoutTeam; }

void Referee::SetTimeoutTeam(Team* team) { states->endPoint.timeoutTeam = team; }

bool Referee::IsDecidingSet() const
{
    const Team* a = FindTeam(0);
    const Team* b = FindTeam(1);
    // While a best-of-three match is still going, two sets won together can only mean 1-1.
    return a && b && a->GetSetsWon() + b->GetSetsWon() == 2;
}

void Referee::SetupSet()
{
    Team* a = FindTeam(0);
    Team* b = FindTeam(1);
    if (!a || !b)
        return;
    int start = 0;
    // The sets won so far serve as the index of the set about to start: at 1-0 it is 1.
    SetRules(a->GetSetsWon() + b->GetSetsWon(), g_GameOptions.startpoint, pointsToWin, start);
    a->SetPoints(start);
    b->SetPoints(start);
    GetRallyHooks().StartSet(a->GetSetsWon() + b->GetSetsWon());
}

void Referee::CheckSetPoint()
{
    if (!leftTeam || !rightTeam)
        return;
    Team* leader = leftTeam->GetPoints() >= rightTeam->GetPoints() ? leftTeam : rightTeam;
    Team* other = leader == leftTeam ? rightTeam : leftTeam;
    // With pointsToWin at 25, 24-23 and 25-24 raise the message but 24-24 does not, as a lead of
    // one is needed. A leader who already holds one set gets match point instead.
    if (leader->GetPoints() >= pointsToWin - 1 && leader->GetPoints() >= other->GetPoints() + 1)
        GetRallyHooks().SetGameMessage(leader->GetSetsWon() == 1 ? kGameMessageMatchPoint : kGameMessageSetPoint);
}

void Referee::ChooseFirstServer()
{
    Team* a = FindTeam(0);
    Team* b = FindTeam(1);
    if (!a || !b)
        return;
    const int s = a->GetSetsWon() + b->GetSetsWon();
    bool aServes = false;
    switch (s) {
    // With a person only in team A, A serves first in set 0 and B in set 1; with a person only in
    // team B it is the other way round.
    case 0: aServes = !a->Control().IsAllCpu(); break;
    case 1: aServes = a->Control().IsAllCpu() && !b->Control().IsAllCpu(); break;
    // A network game gives A the serve without drawing a random number.
    case 2: aServes = g_NetRole != kNetRoleNone || NextRandom() % 2 == 0; break;
    default: return;
    }
    a->SetServing(aServes ? 1 : 0);
    b->SetServing(aServes ? 0 : 1);
}

void Referee::ChangeSides()
{
    // The service views swap ends with the teams.
    ViewInput& view = g_ViewInput;
    if (view.present && (view.mode == kCameraService1 || view.mode == kCameraService2)) {
        view.mode = view.mode == kCameraService1 ? kCameraService2 : kCameraService1;
        GetRallyHooks().SwapServiceViews();
    }
    Team* a = FindTeam(0);
    Team* b = FindTeam(1);
    if (!a || !b)
        return;
    a->SwapSide();
    b->SwapSide();
    // Left is worked out from the side sign after both teams have swapped, not by exchanging the
    // two pointers, so it is right even if they were still empty.
    leftTeam = a->GetSideSign() == -1 ? a : b;
    rightTeam = leftTeam == a ? b : a;
}

int Referee::PointGesture()
{
    // The message is read, handed to GestureForReason along with the reason, and written back, so
    // SetPointReason has to come first.
    int message = GetRallyHooks().GetGameMessage();
    const int gesture = GestureForReason(pointReason, message);
    GetRallyHooks().SetGameMessage(message);
    return gesture;
}

void Referee::SetPointReason(int reason)
{
    // A value outside the list, such as -1 or kPointReasonCount itself, becomes kReasonNone before
    // it can be cast.
    pointReason = (reason >= 0 && reason < kPointReasonCount) ? static_cast<PointReason>(reason) : kReasonNone;
}

void Referee::StartAnimation(int bankIndex)
{
    // Recorded even when there is no body to play the clip.
    currentAnimation = static_cast<int16_t>(bankIndex);
    if (body && body->animator.bank) body->animator.StartClipByIndex(bankIndex);
}

// The states stay owned by the referee; an unknown id gives null, which the caller must expect.
BaseState* Referee::StateById(int id)
{
    switch (id) {
    case kRfPreGame: return &states->preGame;
    case kRfDisp: return &states->disp;
    case kRfStartPoint: return &states->startPoint;
    case kRfPlay: return &states->play;
    case kRfEndPoint: return &states->endPoint;
    case kRfNetPlay: return &states->netPlay;
    default: return nullptr;
    }
}
