// The front end. Entered after the logos and after every match or drill: it owns the
// font, the camera, the menu sea and the menu music, picks the first screen, feeds the
// screen the merged input, cross-fades from one screen to the next in 1 s, draws what
// every screen shares (backdrop, animated title with its leaves, help lines) and owns
// the game's only message box.
#pragma once
#include <cstdint>
#include <mutex>

#include "frontend/framework/MenuBase.h"
#include "graphics/render/GlVertex.h"
#include "graphics/text/TextObject.h"
#include "graphics/ui/MenuInput.h"
#include "net/ChatBox.h"
#include "shell/GameState.h"

class Button;
class Camera;
class Font;
class FrameBox;
class Sea;
class Sound;
class Texture;
class TitleAnim;

constexpr float kMenuFadeSeconds = 1.0f;

// A vertex of the vertical band, in the layout GL_C4UB_V3F.
struct BandVertex {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};
constexpr int kMessageLineSize = 100;
constexpr int kSpeakerListSize = 100;

enum MessageBoxMode : int {
    kBoxYesNo = 0,
    kBoxOk = 1,
    kBoxYesQuit = 2,
};

class GameStateMenu : public GameState {
public:
    GameStateMenu();
    ~GameStateMenu() override;

    // GameState
    void Init() override;
    bool Update(float dt) override;  // false ends the program
    void Exit() override;

    // Screens
    // A new, not yet initialised screen for the present situation (network stage,
    // competition, the state that was left); the main menu when nothing else fits.
    static MenuBase* CreateFirstMenu();
    // Hands in a screen that replaces the current one when no cross-fade runs; safe
    // from any thread.
    void SetNextMenu(MenuBase* screen);
    // One animation per letter of the screen's title, and the leaves sized to it
    // (row 0 for the current screen, row 1 for any other).
    void InitTitle(MenuBase* screen, TitleAnim** animations);

    // The message box: two lines of the section, buttons by mode; the answer of a
    // question reaches the current screen as MenuInput::answer (an OK box asks
    // nothing and answers nothing). Every call builds the box anew.
    void ShowMessageBox(const char* section, const char* upperKey, const char* lowerKey, int mode);
    // The same with the two lines as they are (cut to kMessageLineSize - 1).
    void ShowMessageLines(const char* upper, const char* lower, int mode);

    // Music: menu loop against the credits track by the screens' ownMusic, and the
    // three interface sounds; force applies the sound options at once.
    void UpdateMusic(float musicFactor, float effectsFactor, bool force);

    // Drawing of the shared parts (the menu state calls them each frame)
    void DrawBackdrop(float opacity, uint8_t flags, bool withSea);
    void DrawLeaves(int row);
    void AnimateTitle(const char* text, TitleAnim* animations, float dt);
    // One frame: backdrops, screens, titles, help lines and the message box.
    void DrawFrame(float dt);
    void DrawMessageBox(float dt);

    // Network presence (Pump of the session calls these on the game thread; chatLock
    // serialises them with the chat box's update and drawing all the same)
    void AddChatLine(const char* text);
    // Names separated by ",": a new speaker goes first; at most 99 characters.
    void AddSpeaker(const char* name);
    void RemoveSpeaker(const char* name);
    // "(name JOINED)" and "(name LEFT)" in the chat lines.
    void NotifyConnect(const char* name);
    void NotifyDisconnect(const char* name);
    // Host: a box says that the player's connection was lost; the session goes on.
    void NotifyLinkFailed(const char* name);
    // Each frame: the network's messages applied, then a joined client's failed
    // connection or ended session sends it back to the main menu (role lost).
    void CheckNetSession();
    // A joined client confirms nothing (only the host does) and asks before leaving.
    void RestrictJoinedClient();
    // The keys that ended a chat line (Enter, Escape) reach no screen: after a line
    // the screen waits until every button is let go.
    void HoldInputAfterChat(bool wasTyping);
    // The chat lines, the typed line and who is typing, queued on the font.
    void DrawNetText();

    // State
    Sea* sea = nullptr;
    Texture* background = nullptr;
    Texture* leaves[3] = {};
    Texture* logo = nullptr;
    Font* font = nullptr;
    Camera* camera = nullptr;
    TitleAnim* titleAnims = nullptr;
    TitleAnim* incomingTitleAnims = nullptr;
    TextObject helpTexts[2][4];  // help lines of the current screen (row 0) and the incoming one (row 1)
    VertexT2fV3f backgroundQuad[4];
    VertexT2fV3f leafQuads[2][12];
    VertexT2fV3f logoQuad[4];
    BandVertex band[8];
    MenuBase* current = nullptr;
    MenuBase* incoming = nullptr;
    MenuBase* queued = nullptr;  // under queueLock
    float fadeTime = -1.0f;
    MenuInput input;
    Sound* menuMusic = nullptr;
    Sound* creditsMusic = nullptr;
    bool musicLoaded = false;
    ChatBox chatBox;
    uint8_t boxActive = 0;
    char speakers[kSpeakerListSize] = {};
    uint8_t speakerCount = 0;
    int boxMode = kBoxOk;
    FrameBox* boxPanel = nullptr;
    Button* boxFirst = nullptr;
    Button* boxSecond = nullptr;
    char boxLower[kMessageLineSize] = {};
    char boxUpper[kMessageLineSize] = {};
    TextObject boxTexts[2];
    float boxFadeTime = -1.0f;
    float lastDt = 0.0f;
    std::mutex queueLock;
    std::recursive_mutex chatLock;
    bool chatReleaseWait = false;
    TextObject chatTexts[kChatLineCount];
    TextObject typingText;
    TextObject speakingText;
    char typingLine[kChatTypedSize + 100] = {};
    char speakingLine[kSpeakerListSize + 100] = {};
};

// The running menu state, or null when another state runs.
GameStateMenu* RunningMenuState();
