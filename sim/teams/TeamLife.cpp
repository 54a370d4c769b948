// A team's construction, set-up, per-step update and state machine.
#include <cmath>

#include "graphics/animation/AnimationBank.h"
#include "world/bodies/BodyLibrary.h"
#include "shell/data/FolderLists.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/LoadingTick.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamStates.h"

namespace {

constexpr float kStartX = 40.0f;
constexpr float kStartZ = 20.0f;

bool TeamFileExists(uint8_t category, uint8_t teamNumber)
{
    // The category bound comes first because it guards the indexing of both tables.
    return category < 2 && g_TeamNames[category] != nullptr && teamNumber < g_TeamCounts[category];
}

}  // namespace

Team::Team(int teamIndex) : index(teamIndex)
{
    machine = new StateMachine();
    states = new TeamStates(this);
    // The machine is given a pointer into states, so states must be built before this call.
    machine->Init(&states->preMatch);
    formation.SetOwner(this);
    points = 0;
    serving = 0;
    activePosition = kNoSlot;
}

Team::~Team()
{
    ForgetTeam(this);
    ReleasePlayers();
    delete states;
    delete machine;
}

bool Team::Init(uint8_t teamNumber, int side, int device0, int device1, BodyLibrary* bodies, LevelConfig* levelConfig,
                AnimationBank* bank, int startState)
{
    // Accepts the ids 14 to 19 and the keep value 20. A wrong side or start state is refused
    // before any member has changed.
    const bool validStart = startState == kTmKeepFirstState || (startState >= kTmServeTraining && startState <= kTmNetPlay);
    if ((side != -1 && side != 1) || !validStart)
        return false;
    level = levelConfig;
    animations = bank;
    loadArt = bodies && bodies->WithTextures();  // a library without textures is headless play
    const uint8_t category = g_MatchSetup.category;
    if (TeamFileExists(category, teamNumber))
        info.Load(category, teamNumber, levelConfig);
    voiceOffset = (teamNumber % 2 == 0) ? 0 : 2;
    playOrder[0] = 0;
    playOrder[1] = 1;
    orderPosition[0] = 0;
    orderPosition[1] = 1;
    sideSign = side;
    const int numset = g_GameOptions.numset == 1 ? 1 : 3;
    // A one-set match begins with a set already counted: numset 1 gives 1 - 0 = 1, while every
    // other setting is treated as 3 and gives 1 - 1 = 0.
    setsWon = 1 - (numset - 1) / 2;
    for (int slot = 0; slot < 2; ++slot) {
        // Init may run again on the same team, so athletes of an earlier call are unloaded and
        // freed before being replaced.
        if (players[slot]) players[slot]->Unload();
        delete players[slot];
        Player* p = new Player(static_cast<uint8_t>(slot));
        players[slot] = p;
        p->info = &info.players[slot];
        p->team = this;
        if (bodies) {
            p->Build(bodies->WithTextures(), &info.players[slot], bodies, bank);
        } else {
            // Without a body library just the animator is set up; a height factor of zero or less,
            // as when no team data gave one, becomes 1.
            p->animator.Reset(info.players[slot].GetHeightFactor() > 0.0f ? info.players[slot].GetHeightFactor() : 1.0f);
            p->animator.bank = bank;
        }
        // Side 1 puts slot 0 at x 40, z -20 and slot 1 at x 40, z 20; side -1 mirrors x.
        p->animator.position.Set(static_cast<float>(side) * kStartX, 0.0f, slot == 0 ? -kStartZ : kStartZ);
        p->animator.facing.Set(static_cast<float>(-side), 0.0f);  // towards the net
        if (bank)
            p->animator.StartClipByIndex(bank->RandomIdleAnimation(true));
        // A zero step brings the body to the position, facing and clip set just above without
        // advancing time.
        p->UpdateBody(0.0f);
        TickLoading();
    }
    formation.InitFormationTables();
    humanSlot = control.BindControllers(this, device0, device1);
    ApplyComputerBoost(g_GameOptions.difficult);
    formation.roles[0] = formation.roles[1] = kNoSlot;
    secondTouchSlot = kNoSlot;
    formation.thirdTouchSlot = formation.firstTouchSlot = kNoSlot;
    activePosition = kNoSlot;
    intercepting = 0;
    blockDecided = 0;
    attacksLaunched = attacksPlanned = 0;
    // kTmKeepFirstState leaves the machine in the state it already has, which is pre-match after
    // construction.
    if (startState != kTmKeepFirstState)
        machine->ForceState(states->ById(startState));
    // A client starts with roles equal to the play order, 0 and 1, instead of the kNoSlot set
    // above.
    if (g_NetRole == kNetRoleClient) {
        formation.roles[0] = static_cast<uint8_t>(playOrder[0]);
        formation.roles[1] = static_cast<uint8_t>(playOrder[1]);
    }
    return true;
}

void Team::Update(float dt)
{
    // The input snapshot is taken even while network play is held. The hold stops the HUD and the
    // state machine, but the athletes below still update.
    control.TakeInputSnapshot();
    if (g_NetRole == kNetRoleNone || !GetRallyHooks().NetworkPlayHeld()) {
        control.hud.Update(dt);
        machine->Update(dt);
    }
    for (int position = 0; position < 2; ++position)
        if (Player* p = PlayerByOrder(position))
            p->Update(dt);
}

int Team::GetStateId() const { return machine->CurrentStateId(); }
int Team::PreviousStateId() const { return machine->PreviousStateId(); }
void Team::Post(int message) { machine->Post(message); }
BaseState* Team::StateById(int id) { return states->ById(id); }

bool Team::IsReady(int stateId) const
{
    // An athlete with a running or waiting command makes the team not ready; a missing athlete
    // does not count. A client skips the state check that follows.
    for (const Player* p : players)
        if (p && (p->current.kind != CmdNone || p->pending.kind != CmdNone))
            return false;
    return g_NetRole == kNetRoleClient || GetStateId() == stateId;
}

void Team::SwapSide()
{
    // The sign must flip before the formation is computed, so that the spots are laid out for the
    // new side.
    sideSign = -sideSign;
    ComputeFormation(serving ? kPhaseServe : kPhaseReception, -1);
}
