// The common base of the match and training states: everything a 3D scene needs
// (venue, net, teams, ball, animations, bodies, cameras, sounds), the two overlay
// slots with their 1 s cross-fade, the scene fade, the HUD message and the ended
// flag, and the list of the bodies the scene draws. Never created by itself.
#pragma once
#include "simdraw/BallDrawing.h"
#include "simdraw/TeamHudDrawing.h"
#include <cstdint>

#include "graphics/camera/Camera.h"
#include "graphics/text/TextObject.h"
#include "graphics/ui/MenuInput.h"
#include "shell/GameState.h"

class AnimationBank;
class Arena;
class Ball;
class BodyLibrary;
class BodyModel;
class FrameBox;
class LevelConfig;
class MatchAudio;
class MatchStatistics;
class MenuBase;
class Net;
class Player;
class SandSpurts;
class ScriptHooks;
class Team;

constexpr float kMatchStep = 0.0166f;  // the fixed step of play, not 1/60
constexpr float kOverlayFadeSeconds = 1.0f;
constexpr float kNoFade = -1.0f;  // scene and overlay fade times when idle
constexpr int kLoadingSteps = 12;
constexpr int kRefereeSceneIndex = 4;

// Called after each loading step with its name and the progress then shown (tests, benchmark).
using LoadingStepObserver = void (*)(const char* step, float progress);
void SetLoadingStepObserver(LoadingStepObserver observer);

// Among the bodies in view, the two with the oldest shadows (index order breaks ties);
// -1 where there is none.
void PickShadowRenders(const int* ages, const bool* inView, int count, int picks[2]);
// An alpha byte for a fade fraction, truncated.
uint8_t FadeAlpha(float fraction);
// The suit countdown of a match played outside a competition.
struct GameOptions;
void ApplySuitCountdown(GameOptions& options);

class GameStateParentGame : public GameState {
public:
    GameStateParentGame();
    ~GameStateParentGame() override;

    // Loading (shared by both play states)
    // HUD message and ended cleared; the match camera, the font and the loading overlay.
    void BeginLoading();
    void LoadArena();       // the venue's pitch and its sand spurts
    void LoadAnimations();  // athletes' and referee's clips
    // The off-screen camera with its square target (256, 512 or 1024 by display height).
    void CreateRenderTarget();
    void LoadSounds();  // the sound table of the match or drill
    // One of the twelve loading steps: progress + 1/12, the overlay redrawn.
    static void LoadingStep(const char* name);
    // The last loading frame captured for the first second's cross-fade; the overlay goes.
    void FinishLoading();
    // The venue folder name of the set-up's venue ("" when out of range).
    const char* VenueName() const;
    CameraMode ChooseCameraMode() const;
    // The side of the square fade target for a display height (largest that fits the back buffer).
    static uint16_t RenderTargetSize(int displayHeight, int backBufferWidth, int backBufferHeight);

    // Scene models (bodies drawn, animated, shadowed and checked, by scene index)
    virtual int CountSceneModels() const = 0;
    virtual BodyModel* GetSceneModel(int index) const = 0;
    // The athlete behind a scene index (null for the referee and script extras that are no athletes).
    virtual Player* GetScenePlayer(int index) const = 0;
    virtual bool IsRefereeModel(int /*index*/) const { return false; }
    Team* GetTeam(int side) const { return side % 2 ? team1 : team0; }

    // Scene
    // Draws the 3D scene inside a frame already begun on the match camera.
    virtual void RenderScene(float dt) = 0;
    // Captures the scene now for a 1 s cross-fade (only when no scene fade runs).
    void StartFade();
    virtual void DrawLensFlare(float dt) = 0;
    // Parts of the frame both play states share.
    // False when a body's world matrix is degenerate (its determinant is not its scale cubed).
    bool BodiesSound() const;
    void UpdatePartBoxesExceptReferee();
    void UpdateSkeletons();
    void RefreshShadows();  // the two oldest body shadows, with the complex shadow option
    void DrawSceneFade(float dt);
    void DrawOverlays();  // frame, overlays and their titles, cross-faded
    static void Enter2D();
    static void Enter3D();
    static void UseClientArraysFor2D();

    // Overlays
    // A new pause menu as the next overlay, not yet initialised; the caller runs InitNextOverlay.
    void OpenPauseMenu();
    // The "SHOWPITCH" caption as the next overlay, initialised, cross-fading in.
    void OpenScriptOverlay();
    virtual void InitNextOverlay() = 0;
    // Releases and deletes the next overlay, stores the new one and runs InitNextOverlay.
    void ReplaceNextOverlay(MenuBase* overlay);
    // Release slot, delete, null.
    void DeleteOverlay(MenuBase*& overlay);
    // The cross-fade's step: when it ends the next overlay becomes the current one.
    void FinishOverlayFade(float dt);
    void SetUpOverlaySlots(const char* frameTexture);
    // Play is over: the suit countdown (matches outside a competition), ended, no next overlay.
    virtual void EndMatch();
    bool IsMatchEnded() const { return ended != 0; }
    bool IsTraining() const { return id == kStateTraining; }
    // What the overlays create; tests replace them with fakes.
    virtual MenuBase* NewPauseMenu();
    virtual MenuBase* NewHud();
    virtual MenuBase* NewScriptOverlay(uint8_t mode);  // 0 "SHOWPITCH" caption, 1 replay marker

    // Sounds and music (kept by MatchAudio)
    void StartMusic();  // both tracks, once per state
    // Music and effect volumes follow the cross-fade; apply 1 after the sound options changed.
    void UpdateMusic(float musicFade, float effectsFade, uint8_t apply);
    void UpdateVenueEffects(float dt);
    void PlaySceneSound(int number);  // a slot of the 128-sound table; no-op when empty

    // Camera
    // Runs the match camera's director once with its restart flag, so that a mode the
    // camera choice just set frames the play at once.
    virtual void RestartMatchCamera(float /*dt*/) {}

    // Exit's shared parts: spurts, frame, overlays, font, scripts, sounds; cameras and arena.
    void ReleaseShared();
    void ReleaseCamerasAndArena();

    // Statistics (the match's; null in training)
    virtual MatchStatistics* GetStatistics() { return nullptr; }

    // State
    float sceneFadeTime = kNoFade;   // 0 to 1 while the captured scene fades out
    Camera* camera = nullptr;        // the match camera (g_CurrentCamera while it draws)
    ScriptHooks* scripts = nullptr;  // cut-scene scripts; never null after BeginLoading
    Net* net = nullptr;
    Arena* arena = nullptr;
    BallDrawing ballDrawing;        // the ball's mesh and shadow
    TeamHudDrawing hudDrawings[2];  // the on-court aids of team0 and team1
    Team* team0 = nullptr;          // side -1
    Team* team1 = nullptr;          // side +1; null in drills other than the wall
    AnimationBank* animations = nullptr;
    LevelConfig* level = nullptr;
    BodyLibrary* athleteBodies = nullptr;
    Ball* ball = nullptr;  // also g_Ball while the state runs
    SandSpurts* sandSpurts = nullptr;
    MatchAudio* audio = nullptr;        // the 128-slot sound table and the music
    Camera* offscreenCamera = nullptr;  // captures the scene (and the last loading frame) for fades
    MenuBase* currentOverlay = nullptr;
    MenuBase* nextOverlay = nullptr;
    TextObject currentTitle;  // the titles of the running and the next overlay
    TextObject nextTitle;
    float overlayFadeTime = kNoFade;   // 1 down to 0 while the overlays cross-fade
    FrameBox* overlayFrame = nullptr;  // drawn behind overlays that ask for it
    MenuInput menuInput;               // x, y, confirm and back for the current overlay
    int32_t hudMessage = 0;            // 0 none, 1 to 12 the GAMEMESS texts
    uint8_t ended = 0;                 // play is over; the pause menu opens
};

// The running play state (id 3 or 4), or null.
GameStateParentGame* GetPlayState();
