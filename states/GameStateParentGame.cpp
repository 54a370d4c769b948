/*
 * Holds what the play states share: loading, the off-screen picture for scene fades, the bodies'
 * skeletons and shadows, the two overlay slots, sound and release. BeginLoading sets up the
 * camera, font and loading overlay first, so that later loading can draw progress; FinishLoading
 * turns the last loading picture into the first scene fade. Two timers drive the fades in opposite
 * directions: sceneFadeTime counts up and overlayFadeTime counts down, with kNoFade meaning idle.
 * The state owns the overlays in both slots, and they are freed through DeleteOverlay, which needs
 * the font to be alive if their queued text is to be dropped.
 */
#include "states/GameStateParentGame.h"

#include <GL/gl.h>

#include <cmath>

#include "frontend/loading/GameLoading.h"
#include "graphics/animation/AnimationBank.h"
#include "sim/match/MatchClips.h"
#include "graphics/camera/Camera.h"
#include "graphics/text/Font.h"
#include "graphics/text/GameFont.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "shell/data/FolderLists.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/ini/LanguageIni.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/SoundDevice.h"
#include "sim/teams/LoadingTick.h"
#include "sim/teams/Team.h"
#include "states/audio/MatchAudio.h"
#include "states/hooks/CompetitionHooks.h"
#include "states/hooks/ScriptHooks.h"
#include "states/overlays/ReplayMenu.h"
#include "states/replay/ReplayRecorder.h"
#include "states/scripts/ScriptManager.h"
#include "states/overlays/Interface.h"
#include "states/overlays/MainInGame.h"
#include "states/overlays/ReplayScript.h"
#include "world/bodies/BodyModel.h"
#include "world/sand/SandSpurts.h"
#include "world/venue/Arena.h"

namespace {

constexpr uint8_t kMenMatch = 0;
constexpr uint8_t kFirstSuitRewardCount = 11;  // nMatch after the tenth match: a suit to announce
// Put back into nMatch when there is no further suit to give.
constexpr uint8_t kLastSuitNMatch = 10;
LoadingStepObserver g_StepObserver = nullptr;

}  // namespace

GameStateParentGame::GameStateParentGame() = default;
GameStateParentGame::~GameStateParentGame() = default;

// ---------------------------------------------------------------- loading

void GameStateParentGame::BeginLoading()
{
    hudMessage = 0;
    ended = 0;
    InstallScriptManager();
    InstallReplayRecorder();
    RegisterReplayMenu();
    camera = new Camera;
    g_CurrentCamera = camera;
    camera->Init();
    glClearColor(0, 0, 0, 0);

    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "font\\");
    g_GameFont = new Font;
    g_GameFont->Load("font\\txt1.qfn");

    Enter2D();

    g_LoadingOverlay = new GameLoading;
    g_ResumeMenu = kNetMenuMatch;
    g_LoadingOverlay->Init(g_GameFont, g_LanguageIni);
    // Set only after the overlay and its font exist. FinishLoading and ReleaseShared clear it
    // before those are deleted.
    SetLoadingTick(DrawLoadingOverlay);

    camera->mode = ChooseCameraMode();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();

    scripts = CreateScriptHooks();
    audio = new MatchAudio;
}

// Entries 0 and 1 of the controllers belong to side 0, entries 2 and 3 to side 1. Training and
// matches with a human on both sides use the side camera. A human on side 0 alone gets
// kCameraService2; side 1 alone, or computers only, gets kCameraService1.
CameraMode GameStateParentGame::ChooseCameraMode() const
{
    if (IsTraining()) return kCameraSide;
    auto human = [](int side) {
        return g_MatchSetup.controllers[side * 2] != kComputerController ||
               g_MatchSetup.controllers[side * 2 + 1] != kComputerController;
    };
    if (human(0) && human(1)) return kCameraSide;
    if (human(0)) return kCameraService2;
    return kCameraService1;
}

const char* GameStateParentGame::VenueName() const
{
    // A missing list or an index past its end gives an empty name, so callers get a valid string
    // in each case.
    if (g_ArenaNames && g_MatchSetup.arena < g_ArenaCount) return g_ArenaNames[g_MatchSetup.arena];
    return "";
}

void GameStateParentGame::LoadArena()
{
    arena = new Arena;
    arena->LoadPitch(VenueName());
    sandSpurts = new SandSpurts;
    sandSpurts->Init(VenueName());
}

void GameStateParentGame::LoadAnimations()
{
    animations = new AnimationBank;
    const char* athleteClips = g_MatchSetup.category != kMenMatch ? kAthleteClipFolder : "Models\\Man\\Animation";
    animations->Load(athleteClips, kRefereeClipFolder);
    RefuseMatchWithoutClips(*animations, athleteClips, kRefereeClipFolder);
}

// Picks a power of two from the display height: 480 gives 256, 768 gives 512, 1024 gives 1024. It
// is then halved until it fits the shorter side of the back buffer, so 1024 with a side of 1000
// becomes 512. The size > 1 test ends the loop when that side is zero.
uint16_t GameStateParentGame::RenderTargetSize(int displayHeight, int backBufferWidth, int backBufferHeight)
{
    uint16_t size = displayHeight < 512 ? 256 : (displayHeight >= 1024 ? 1024 : 512);
    // The target is copied from the back buffer, so it must fit inside it.
    const int fits = backBufferWidth < backBufferHeight ? backBufferWidth : backBufferHeight;
    while (size > 1 && size > fits) size /= 2;
    return size;
}

void GameStateParentGame::CreateRenderTarget()
{
    sceneFadeTime = kNoFade;
    offscreenCamera = new Camera;
    offscreenCamera->Init();
    GLint viewport[4] = {0, 0, g_DisplayMode.width, g_DisplayMode.height};
    // A display mode without a size falls back on the viewport GL is using.
    if (viewport[2] <= 0 || viewport[3] <= 0) glGetIntegerv(GL_VIEWPORT, viewport);
    offscreenCamera->CreateRenderTarget(RenderTargetSize(g_DisplayMode.height, viewport[2], viewport[3]), 0);
    // Leaves the match camera current, whatever setting up the off-screen one did.
    g_CurrentCamera = camera;
}

void GameStateParentGame::LoadSounds()
{
    if (audio) audio->LoadSounds(VenueName(), IsTraining(), DrawLoadingOverlay);
}

void GameStateParentGame::LoadingStep(const char* name)
{
    if (g_LoadingOverlay) g_LoadingOverlay->SetProgress(1.0f / kLoadingSteps, true);
    DrawLoadingOverlay();
    // Called after the drawing, with the progress as it now stands, or 0 when there is no loading
    // overlay.
    if (g_StepObserver) g_StepObserver(name, g_LoadingOverlay ? g_LoadingOverlay->GetProgress() : 0.0f);
}

// Holds a single observer: a new one replaces the old, and null turns the calls off.
void SetLoadingStepObserver(LoadingStepObserver observer) { g_StepObserver = observer; }

void GameStateParentGame::FinishLoading()
{
    // The last loading frame goes into the off-screen texture, so that the first second
    // of play cross-fades from it: no black frame comes between.
    if (offscreenCamera && g_LoadingOverlay) {
        offscreenCamera->BeginFrame();
        g_LoadingOverlay->SetProgress(1.0f, false);
        // The 2D drawing reads arrays from client memory, so buffers left bound must be released
        // first.
        if (g_UseVertexBuffers) UseClientArraysFor2D();
        Enter2D();
        g_LoadingOverlay->Draw(255, g_GameFont);
        if (g_GameFont) g_GameFont->DrawQueued();
        offscreenCamera->EndFrame();
        g_CurrentCamera = camera;
        // Zero starts the fade that DrawSceneFade then counts up.
        sceneFadeTime = 0.0f;
    }
    // Cleared before the overlay is deleted, so no later tick draws through it.
    SetLoadingTick(nullptr);
    if (g_LoadingOverlay) {
        g_LoadingOverlay->Release();
        delete g_LoadingOverlay;
        g_LoadingOverlay = nullptr;
    }
}

void GameStateParentGame::Enter2D() { BeginVirtualScreenDrawing(); }

// Sets only lighting, depth writes and the depth comparison. The matrices are the caller's job, as
// in StartFade.
void GameStateParentGame::Enter3D()
{
    glEnable(GL_LIGHTING);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
}

void GameStateParentGame::UseClientArraysFor2D()
{
    // The pointer is null where the extension is absent, and then no buffer can be bound. With a
    // buffer bound, GL would take array pointers as offsets into it.
    if (!glBindBufferARB) return;
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
}

void GameStateParentGame::ReleaseShared()
{
    SetLoadingTick(nullptr);
    if (sandSpurts) {
        sandSpurts->Release();
        delete sandSpurts;
        sandSpurts = nullptr;
    }
    delete overlayFrame;
    overlayFrame = nullptr;
    // The overlays go before the font, because DeleteOverlay takes their text out of the font's
    // queue.
    DeleteOverlay(nextOverlay);
    DeleteOverlay(currentOverlay);
    currentTitle.text = nextTitle.text = nullptr;
    if (g_GameFont) {
        g_GameFont->Release();
        delete g_GameFont;
        g_GameFont = nullptr;
    }
    delete scripts;
    scripts = nullptr;
    delete audio;  // deletes every sound (nothing exists without a device)
    audio = nullptr;
}

void GameStateParentGame::ReleaseCamerasAndArena()
{
    // Each camera gives up its render target before it is deleted; one that was not made is
    // skipped.
    for (Camera** c : {&camera, &offscreenCamera}) {
        if (!*c) continue;
        (*c)->ReleaseTarget();
        delete *c;
        *c = nullptr;
    }
    g_CurrentCamera = nullptr;  // no camera of this state may be used after it
    delete arena;
    arena = nullptr;
    if (g_LoadingOverlay) {  // a load that ended early
        g_LoadingOverlay->Release();
        delete g_LoadingOverlay;
        g_LoadingOverlay = nullptr;
    }
}

// ---------------------------------------------------------------- scene

void GameStateParentGame::StartFade()
{
    // A fade already running is left alone, so a second call does not replace its picture.
    if (sceneFadeTime != kNoFade || !offscreenCamera || !camera) return;
    const int count = CountSceneModels();
    for (int i = 0; i < count; ++i)
        if (BodyModel* body = GetSceneModel(i)) body->UpdatePartBoxes(false);
    // The still is drawn from the match camera's present view, so the fade begins on the picture
    // the player is seeing.
    offscreenCamera->CopyFrom(*camera);
    offscreenCamera->BeginFrame();
    RenderScene(0.0f);
    // Switching to 2D changes the matrices, so both are saved here and put back before the 3D
    // state returns.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    Enter2D();
    // Zero elapsed time, as this draws a still and not a new frame of play.
    DrawLensFlare(0.0f);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    Enter3D();
    offscreenCamera->EndFrame();
    // The off-screen camera was current for the still; drawing goes back to the match camera
    // before the fade starts.
    g_CurrentCamera = camera;
    sceneFadeTime = 0.0f;
}

// Checks that each body's world matrix is still a rotation with an even scale: its determinant
// must lie within 0.02 of the scale cubed. At scale 1, 1.01 passes while 1.03 or a mirrored -1
// fails. Scene entries without a body are passed over. Update closes the play gate when this is
// false.
bool GameStateParentGame::BodiesSound() const
{
    const int count = CountSceneModels();
    for (int i = 0; i < count; ++i) {
        const BodyModel* body = GetSceneModel(i);
        if (!body) continue;
        const float* m = body->animator.world.m;
        const float det = m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
                          m[8] * (m[1] * m[6] - m[5] * m[2]);
        const float s = body->animator.scale;
        // Written as a negated <= so that a NaN, which fails each comparison, counts as unsound.
        if (!(std::fabs(det - s * s * s) <= 0.02f)) return false;
    }
    return true;
}

void GameStateParentGame::UpdatePartBoxesExceptReferee()
{
    const int count = CountSceneModels();
    for (int i = 0; i < count; ++i) {
        if (i == kRefereeSceneIndex) continue;
        if (BodyModel* body = GetSceneModel(i)) body->UpdatePartBoxes(true);
    }
}

void GameStateParentGame::UpdateSkeletons()
{
    const int count = CountSceneModels();
    for (int i = 0; i < count; ++i)
        if (BodyModel* body = GetSceneModel(i)) body->UpdateSkeleton();
}

// Finds the two bodies in view with the highest ages in one pass. Ages 3, 7, 5, all in view, give
// picks 1 and 2: index 1 pushes 0 into second place, then index 2 takes that place. On equal ages
// the earlier index stays, and a place not filled holds -1.
void PickShadowRenders(const int* ages, const bool* inView, int count, int picks[2])
{
    picks[0] = picks[1] = -1;
    for (int i = 0; i < count; ++i) {
        if (!inView[i]) continue;
        if (picks[0] < 0 || ages[i] > ages[picks[0]]) {
            picks[1] = picks[0];
            picks[0] = i;
        } else if (picks[1] < 0 || ages[i] > ages[picks[1]]) {
            picks[1] = i;
        }
    }
}

void GameStateParentGame::RefreshShadows()
{
    // Done before the shadow setting is looked at, so it applies with shadows off as well.
    if (!g_UseVertexPrograms) g_GameOptions.useHardware = 0;
    if (g_GameOptions.shadow != 2) return;
    constexpr int kMaxBodies = 32;
    const int count = CountSceneModels() < kMaxBodies ? CountSceneModels() : kMaxBodies;
    int ages[kMaxBodies] = {};
    bool inView[kMaxBodies] = {};
    for (int i = 0; i < count; ++i) {
        BodyModel* body = GetSceneModel(i);
        // A missing body keeps inView false, which is why the last loop can use GetSceneModel(i)
        // without a null test.
        if (!body) continue;
        inView[i] = body->InView();
        body->shadowInView = inView[i] ? 1 : 0;
        // Out of view the countdown is held at 255, so a body coming back ranks ahead of those
        // with lower values.
        if (!inView[i]) body->shadowCountdown = 255;
        ages[i] = body->shadowCountdown;
    }
    int picks[2];
    PickShadowRenders(ages, inView, count, picks);
    for (int i = 0; i < count; ++i)
        if (inView[i]) GetSceneModel(i)->RenderShadow(i == picks[0] || i == picks[1]);
}

void GameStateParentGame::DrawSceneFade(float dt)
{
    if (sceneFadeTime == kNoFade) return;
    // Counted before the texture is checked, so the fade runs out even when there is no picture to
    // draw.
    sceneFadeTime += dt;
    if (sceneFadeTime > 1.0f) {
        sceneFadeTime = kNoFade;
        return;
    }
    if (!offscreenCamera || !offscreenCamera->targetTexture) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, offscreenCamera->targetTexture);
    // The old picture thins out over the new frame: at 0.25 s its alpha is 191. Times above 1 have
    // returned already, so the value cannot go below zero.
    DrawFullScreenQuad(static_cast<uint8_t>(255.0f - sceneFadeTime * 255.0f), true, false);
}

uint8_t FadeAlpha(float fraction)
{
    if (fraction <= 0.0f) return 0;
    if (fraction >= 1.0f) return 255;
    return static_cast<uint8_t>(fraction * 255.0f);
}

void GameStateParentGame::DrawOverlays()
{
    const bool fading = overlayFadeTime != kNoFade;
    // The fade time counts down, so it is the current overlay's share and 1 - fade the next one's:
    // at 0.25 they get alpha 63 and 191.
    const float fade = fading ? overlayFadeTime : 1.0f;
    auto wantsFrame = [](const MenuBase* o) { return o && o->backdrop != 0 && o->backdrop != kBackdropNone; };
    if (currentOverlay) {
        if (overlayFrame) {
            if (wantsFrame(currentOverlay)) {
                // When both overlays want the frame it stays at full strength, so it does not dim
                // halfway through. If only one wants it, the frame fades with that one.
                const bool full = !fading || wantsFrame(nextOverlay);
                overlayFrame->Draw(full ? 255 : FadeAlpha(fade));
            } else if (fading && wantsFrame(nextOverlay)) {
                overlayFrame->Draw(FadeAlpha(1.0f - fade));
            }
        }
        const uint8_t alpha = fading ? FadeAlpha(fade) : 255;
        currentOverlay->Draw(alpha, g_GameFont);
        currentTitle.colour.a = alpha;
        if (currentTitle.text && g_GameFont) g_GameFont->Queue(&currentTitle);
    }
    if (nextOverlay) {
        const uint8_t alpha = FadeAlpha(1.0f - fade);
        // With a current overlay the frame was dealt with above; drawing it here too would blend
        // it twice.
        if (overlayFrame && wantsFrame(nextOverlay) && !currentOverlay) overlayFrame->Draw(alpha);
        nextOverlay->Draw(alpha, g_GameFont);
        nextTitle.colour.a = alpha;
        if (nextTitle.text && g_GameFont) g_GameFont->Queue(&nextTitle);
    }
}

void GameStateParentGame::SetUpOverlaySlots(const char* frameTexture)
{
    DeleteOverlay(currentOverlay);
    DeleteOverlay(nextOverlay);
    overlayFadeTime = kNoFade;
    overlayFrame = new FrameBox;
    overlayFrame->SetTexture(frameTexture);
    overlayFrame->Layout(75, 40, 565, 440, 120);
    currentTitle = TextObject();
    currentTitle.x = 320;
    currentTitle.y = 418;
    currentTitle.size = 25;
    currentTitle.spacing = 0;
    currentTitle.colour = Rgba{250, 250, 250, 255};
    currentTitle.align = kAlignCentre;
    currentTitle.outline = 0;
    // Copied after all the fields are set, so the two titles share one place and style and
    // cross-fade on the spot.
    nextTitle = currentTitle;
}

// ---------------------------------------------------------------- overlays

void GameStateParentGame::DeleteOverlay(MenuBase*& overlay)
{
    if (!overlay) return;
    // The font queues pointers, so entries lying in the overlay's MenuBase part are dropped before
    // its memory is freed. The two titles may point at its title text and are cleared for the same
    // reason.
    if (g_GameFont) g_GameFont->UnqueueRange(overlay, reinterpret_cast<const char*>(overlay) + sizeof(MenuBase));
    if (currentTitle.text == overlay->title) currentTitle.text = nullptr;
    if (nextTitle.text == overlay->title) nextTitle.text = nullptr;
    overlay->Release();
    delete overlay;
    // The slot is passed by reference, so it ends up null and a second call does nothing.
    overlay = nullptr;
}

void GameStateParentGame::OpenPauseMenu()
{
    DeleteOverlay(nextOverlay);
    nextOverlay = NewPauseMenu();
}

void GameStateParentGame::OpenScriptOverlay()
{
    DeleteOverlay(nextOverlay);
    nextOverlay = NewScriptOverlay(kReplayScriptCaption);
    if (!nextOverlay) return;
    // Started here and not through InitNextOverlay, so no menu message goes out to the other
    // players.
    nextOverlay->Init(g_GameFont, g_LanguageIni);
    overlayFadeTime = kOverlayFadeSeconds;
    g_SkipNextUpdate = true;
}

// Takes ownership of the overlay and deletes the one that was waiting. A null empties the slot
// without starting a fade.
void GameStateParentGame::ReplaceNextOverlay(MenuBase* overlay)
{
    DeleteOverlay(nextOverlay);
    nextOverlay = overlay;
    if (nextOverlay) InitNextOverlay();
}

void GameStateParentGame::FinishOverlayFade(float dt)
{
    if (overlayFadeTime == kNoFade) return;
    overlayFadeTime -= dt;
    // UpdateOverlays clears both titles each frame, so they are set again for as long as the fade
    // runs.
    currentTitle.text = currentOverlay ? currentOverlay->title : nullptr;
    nextTitle.text = nextOverlay ? nextOverlay->title : nullptr;
    UpdateMusic(overlayFadeTime, overlayFadeTime, 0);
    if (overlayFadeTime > 0.0f) return;
    // The old overlay is deleted before its slot is overwritten, then the next one moves up and
    // its own slot is emptied, so each overlay has one owner. The next may be null: the current
    // one has then faded out to nothing.
    DeleteOverlay(currentOverlay);
    currentOverlay = nextOverlay;
    nextOverlay = nullptr;
    currentTitle.text = currentOverlay ? currentOverlay->title : nullptr;
    nextTitle.text = nullptr;
    overlayFadeTime = kNoFade;
}

// Counts matches down to the next suit. 5 becomes 4 and nothing else happens; 1 sets nMatch to 11
// and raises suit by one. If suit was already kSuitCount, it is held there and nMatch becomes 10,
// so no new suit is announced.
void ApplySuitCountdown(GameOptions& options)
{
    const uint8_t before = options.nMatch;
    options.nMatch = static_cast<uint8_t>(options.nMatch - 1);
    if (before != 1) return;
    options.nMatch = kFirstSuitRewardCount;
    ++options.suit;
    if (options.suit > kSuitCount) {
        options.suit = kSuitCount;
        options.nMatch = kLastSuitNMatch;
    }
}

void GameStateParentGame::EndMatch()
{
    // Only a match outside training and outside a competition counts towards a suit.
    if (!IsTraining() && !GetCompetitionHooks().Running()) ApplySuitCountdown(g_GameOptions);
    ended = 1;
    // Dropping the waiting overlay and its fade leaves the slot free, so UpdateOverlays can bring
    // in the pause menu, which it does only when nothing is waiting.
    if (nextOverlay) {
        DeleteOverlay(nextOverlay);
        overlayFadeTime = kNoFade;
    }
}

// These three return a new overlay that the caller owns; once in a slot, it is freed by
// DeleteOverlay.
MenuBase* GameStateParentGame::NewPauseMenu() { return new MainInGame; }
MenuBase* GameStateParentGame::NewHud() { return new Interface; }
MenuBase* GameStateParentGame::NewScriptOverlay(uint8_t mode) { return new ReplayScript(mode); }

// ---------------------------------------------------------------- sounds

void GameStateParentGame::StartMusic()
{
    // Needs both the audio object and a working device; without them the match goes on silently.
    if (audio && g_SoundDevice.available) audio->StartMusic();
}

void GameStateParentGame::UpdateMusic(float musicFade, float effectsFade, uint8_t apply)
{
    if (audio) audio->UpdateMusic(musicFade, effectsFade, apply, currentOverlay, nextOverlay);
}

void GameStateParentGame::UpdateVenueEffects(float dt)
{
    if (audio) audio->UpdateVenueEffects(dt);
}

void GameStateParentGame::PlaySceneSound(int number)
{
    if (audio) audio->PlaySlot(number, false);
}

GameStateParentGame* GetPlayState()
{
    // The id is what makes the cast valid, since other states derive from GameState alone. In
    // those, or with no state at all, callers get null and must test for it.
    if (g_GameState && (g_GameState->id == kStateInGame || g_GameState->id == kStateTraining))
        return static_cast<GameStateParentGame*>(g_GameState);
    return nullptr;
}
