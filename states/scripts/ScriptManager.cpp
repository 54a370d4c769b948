/*
 * Loads named scripts, picks one by the start of its name and steps it until it ends or chains to
 * another. Start records the camera mode and the ball's position, Update advances the script and
 * the ball's frame, and End stops the sounds and restores the play state. The isRunning flag
 * guards End, so code that finishes a script raises it before calling End. Instructions reach the
 * scene through the stage, which the manager may own or borrow.
 */
#include "states/scripts/ScriptManager.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "graphics/camera/Camera.h"
#include "platform/Random.h"
#include "sim/ball/Ball.h"
#include "sim/teams/Team.h"
#include "states/replay/Replay.h"
#include "states/scripts/PlayScriptStage.h"
#include "states/scripts/ScriptLineSource.h"
#include "states/scripts/ScriptStage.h"
#include "states/scripts/ScriptTokens.h"

namespace {

constexpr float kStill = 0.001f;

}  // namespace

ScriptManager::ScriptManager(ScriptStage* stage) : stage_(stage)
{
    // A stage passed in stays the caller's; the default one is owned here and destroyed with the
    // manager.
    if (!stage_) {
        ownStage_ = std::make_unique<PlayScriptStage>();
        stage_ = ownStage_.get();
    }
}

ScriptManager::~ScriptManager() { Clear(); }

bool ScriptManager::Load(const char* path)
{
    ScrambledFileLines source(path);
    if (!source.IsOpen()) return false;
    LoadLines(source);
    return true;
}

void ScriptManager::LoadText(const char* text)
{
    TextLines source(text);
    LoadLines(source);
}

void ScriptManager::LoadLines(ScriptLineSource& source)
{
    char line[kScriptLineSize];
    // Script::Parse reads on from the same source, so this loop resumes after the block's end and
    // passes over lines outside blocks.
    while (source.ReadLine(line)) {
        ScriptTokens tokens(line);
        const char* first = tokens.Next();
        if (!first || strcasecmp(first, "Begin") != 0) continue;
        const char* name = tokens.Next();
        auto script = std::make_unique<Script>();
        script->Parse(source, name, *stage_);
        scripts.push_back(std::move(script));
    }
}

void ScriptManager::Clear()
{
    // The running pointer refers to an element of the list, so it is dropped before the list is
    // emptied.
    running = nullptr;
    isRunning = false;
    scripts.clear();
}

bool ScriptManager::Start(const char* name, const char* next, bool keepCamera)
{
    extraModelCount = 0;
    loopSoundCount = 0;
    // An empty name would match every script.
    if (!name || !name[0]) return false;
    // Names are matched on this many characters, letter case aside, so "Intro" finds both
    // "Intro01" and "Intro02".
    const size_t length = std::strlen(name);
    int count = 0;
    Script* last = nullptr;
    for (const auto& script : scripts)
        if (strncasecmp(script->Name(), name, length) == 0) {
            ++count;
            last = script.get();
        }
    if (count == 0) return false;
    Script* chosen = last;
    if (count != 1) {
        int r = static_cast<int>(NextRandom() % static_cast<unsigned>(count));
        // Avoids the same variant twice in a row: with three matches and 2 drawn again, (2 + 1) %
        // 3 gives 0, which is the name ending in 01. The remembered number is shared by all script
        // names.
        if (r == lastVariant) r = (r + 1) % count;
        lastVariant = static_cast<int8_t>(r);
        char variant[kScriptNameSize + 4];
        std::snprintf(variant, sizeof variant, "%s%02i", name, r + 1);
        // Variants are found by their exact numbered name; if none has it, the last prefix match
        // stays chosen.
        for (const auto& script : scripts)
            if (strcasecmp(script->Name(), variant) == 0) {
                chosen = script.get();
                break;
            }
    }
    running = chosen;
    std::snprintf(nextName, sizeof nextName, "%s", next ? next : "");
    Camera* camera = stage_->GetCamera();
    // A mode that is already scripted is not saved, because End would then restore the camera to a
    // script's control.
    if (keepCamera && camera && camera->mode != kCameraScripted) savedCameraMode = camera->mode;
    // The flag is raised before the instructions start, so any that ask the manager see it
    // running; the result of Restart then replaces it.
    isRunning = true;
    isRunning = running->Restart(*this);
    // Taken after the first instructions have run, so a ball they placed does not count as motion
    // in the first frame update.
    if (Ball* ball = stage_->GetBall()) previousBallPosition = ball->position;
    for (int side = 0; side < 2; ++side)
        if (Team* team = stage_->PlayTeam(side)) team->Hud().HideGauges();
    // A script that is over at its start is cleaned up as one that ends later.
    if (!isRunning) {
        isRunning = true;
        End();
    }
    return true;
}

void ScriptManager::Update(float dt)
{
    if (!isRunning || !running) return;
    isRunning = running->Update(*this, dt);
    if (!isRunning) {
        // Raised again because End returns at once when the flag is down.
        isRunning = true;
        End();
        return;
    }
    UpdateBallFrame();
    Replay* replay = stage_->GetReplay();
    // The replay advances with the script's steps, and only while replayRun is set.
    if (replay && replay->playing && replayRun) replay->Seek(dt);
}

// Builds the ball's scriptFrame from its motion since the last call, with the third axis along the
// direction of travel.
void ScriptManager::UpdateBallFrame()
{
    Ball* ball = stage_->GetBall();
    if (!ball) return;
    Vec3 d;
    d.Sub(ball->position, previousBallPosition);
    previousBallPosition = ball->position;
    // A ball that has not moved keeps the frame of its last motion.
    if (d.Normalize() == 0.0f) return;
    Vec3 up{0.0f, 1.0f, 0.0f};
    // For a nearly vertical path the world's up axis is parallel to the motion and their cross
    // product would vanish, so the z axis takes its place. A ball falling straight down has x and
    // z of 0 and takes this branch.
    if (std::fabs(d.x) < kStill && std::fabs(d.z) < kStill) up.Set(0.0f, 0.0f, 1.0f);
    Vec3 x, y;
    x.Cross(up, d);
    y.Cross(d, x);
    Matrix4& m = ball->scriptFrame;
    m.SetIdentity();
    const Vec3* axes[3] = {&x, &y, &d};
    for (int c = 0; c < 3; ++c) {
        // Each axis fills one column of four: the motion axis, c = 2, goes to elements 8, 9 and
        // 10.
        m.m[4 * c] = axes[c]->x;
        m.m[4 * c + 1] = axes[c]->y;
        m.m[4 * c + 2] = axes[c]->z;
    }
    m.SetTranslation(ball->position);
}

void ScriptManager::End()
{
    if (!isRunning) return;
    extraModelCount = 0;
    // Loops are stopped before any chaining, so they do not play on into the next script.
    for (int i = 0; i < loopSoundCount; ++i) stage_->StopSound(loopSounds[i]);
    loopSoundCount = 0;
    if (nextName[0]) {
        // Start overwrites nextName, so the name is copied out first. Clearing it also ends the
        // chain: if the next script finishes at once, the nested End finds no name and does the
        // final clean-up.
        char name[kScriptNameSize];
        std::snprintf(name, sizeof name, "%s", nextName);
        nextName[0] = 0;
        isRunning = false;
        // Passing false for keepCamera preserves the mode saved by the first script, which is the
        // one to restore when the chain is over.
        if (Start(name, nullptr, false)) return;
        isRunning = true;  // the chained name matched nothing: end as if there were none
    }
    isRunning = false;
    Camera* camera = stage_->GetCamera();
    stage_->StartFade();
    if (!stage_->IsTraining()) {
        Replay* replay = stage_->GetReplay();
        if (replay && replay->playing) replay->StopPlayback();
    } else {
        stage_->ClearMessage();
    }
    if (camera) camera->mode = static_cast<CameraMode>(savedCameraMode);
    if (Ball* ball = stage_->GetBall()) ball->ReleaseTouchSlots();
}

Player* ScriptManager::GetExtraModel(int index) const
{
    return index >= 0 && index < extraModelCount ? extraModels[index] : nullptr;
}

void ScriptManager::AddExtraModel(Player* athlete)
{
    // A full list or a repeated athlete is ignored without notice, so the caller cannot tell
    // whether one was added.
    if (!athlete || extraModelCount >= kScriptExtraModels) return;
    for (int i = 0; i < extraModelCount; ++i)
        if (extraModels[i] == athlete) return;
    extraModels[extraModelCount++] = athlete;
}

bool ScriptManager::AddLoopSound(uint8_t number)
{
    if (loopSoundCount >= kScriptLoopSounds) return false;
    loopSounds[loopSoundCount++] = number;
    return true;
}

namespace {

ScriptHooks* NewScriptManager() { return new ScriptManager; }

}  // namespace

void InstallScriptManager()
{
    // A factory that is already set is left in place, so a replacement has to be installed before
    // this call.
    if (!GetScriptHooksFactory()) SetScriptHooksFactory(NewScriptManager);
}
