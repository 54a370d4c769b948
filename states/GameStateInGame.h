// A match (state 3). Entered from the loading screen; loads the match in twelve steps,
// plays it in fixed steps under the HUD and the pause menu, and asks for the menus
// (state 2) when the player leaves it.
#pragma once
#include <cstdint>

#include "graphics/text/TextObject.h"
#include "net/ChatBox.h"
#include "sim/statistics/MatchStatistics.h"
#include "states/GameStateParentGame.h"

class BodyLibrary;
class MatchNetPlay;
class MatchWiring;
class Referee;
class ReplayHooks;

constexpr float kMenuIdleCloseSeconds = 5.0f;
constexpr int kPresenceListSize = 100;

class GameStateInGame : public GameStateParentGame {
public:
    GameStateInGame();
    ~GameStateInGame() override;

    // GameState
    void Init() override;
    bool Update(float dt) override;  // always true
    void Exit() override;

    // Frame
    void StepMatch(float step);
    void StepScriptedSequence(float step);
    void UpdateOverlays(float dt);
    void InitNextOverlay() override;

    // Scene
    int CountSceneModels() const override;
    BodyModel* GetSceneModel(int index) const override;
    Player* GetScenePlayer(int index) const override;
    bool IsRefereeModel(int index) const override;
    void RenderScene(float dt) override;
    void DrawLensFlare(float dt) override;
    // Begins the frame on the match camera, draws the scene and the 2D pass, presents it.
    void RenderFrame(float dt);
    // One director step; in the scripted mode with the script manager's saved mode.
    void RunCameraDirector(float dt, bool restart = false);
    void RestartMatchCamera(float dt) override { RunCameraDirector(dt, true); }
    MatchStatistics* GetStatistics() override { return &statistics; }

    // Rules of the overlays
    // True when menus may open over play now (always without a network session).
    bool MenusAllowedNow() const;
    // The controllers examined for overlay input and skips: every local one when no
    // local human plays, else the athletes' four and both keyboards. Returns the count.
    int OverlayControllers(uint8_t (&out)[8]) const;
    // Bits by controller index of the overlay controllers holding the pause button, or a
    // skip button (confirm, back, pause, start); a press is a bit that was clear before.
    uint8_t PauseButtonsDown() const;
    uint8_t SkipButtonsDown() const;
    void NoteSkipButtons();

    // Network presence (the session's Pump calls these on the game thread). A speaker
    // goes first in its list, a player in a menu last; while either list holds a name
    // the athletes stand and the replay does not record.
    void AddChatLine(const char* text);
    void AddSpeaker(const char* name);
    void RemoveSpeaker(const char* name);
    void AddMenuingPlayer(const char* name);
    void RemoveMenuingPlayer(const char* name);
    void NotifyConnect(const char* name);
    void NotifyDisconnect(const char* name);
    // False while anybody types a chat line or has a menu open.
    bool CanResumePlay() const;
    // Whether this player may open a menu over play now (the host decides).
    bool IsMenuAllowed() const;
    // Each frame: the session's messages applied. A client whose session ended, or a
    // host that lost a player, ends the match and goes back to the menus, which tell
    // the player. True when the match is being left.
    bool CheckNetSession();
    // The chat lines, the typed line and who is typing or in a menu, queued on the font.
    void DrawNetText();

    // State
    float stepRemainder = 0.0f;
    ReplayHooks* replay = nullptr;
    uint8_t noLocalHuman = 0;
    ReplayHooks* viewReplay = nullptr;  // only when no local human plays
    Referee* referee = nullptr;
    BodyLibrary* refereeBodies = nullptr;
    MatchStatistics statistics;
    ChatBox chatBox;
    char speakingList[kPresenceListSize] = {};
    uint8_t speakingCount = 0;
    char menuingList[kPresenceListSize] = {};
    uint8_t menuingCount = 0;
    float menuIdleTime = 0.0f;
    MatchWiring* wiring = nullptr;    // the simulation's hooks into this state
    MatchNetPlay* netPlay = nullptr;  // while a network session runs
    bool sessionLost = false;         // the session ended under the match
    uint8_t pauseWasDown = 0;         // button 8 of the overlay controllers last frame
    uint8_t skipWasDown = 0;          // a skip button last step
    bool peerLeft = false;            // host: a player left the session during the match
    TextObject chatTexts[kChatLineCount];
    TextObject presenceTexts[3];  // the typed line, who is typing, who is in a menu
    char presenceLines[3][kPresenceListSize + 100] = {};
};
