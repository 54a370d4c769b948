// The online lobby, the way into network play: on opening, this machine becomes a
// client searching the local network and lists the sessions that answer. CONNECT joins
// the session under the list's cursor and waits until the host's set-up stage says
// which screen to show; SERVER hosts a session of its own and goes on to the team
// choice as host. Back closes the client and returns to the main menu.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"

class Button;
class ScrollList;

constexpr int kSelectNetButtonCount = 2;
constexpr uint8_t kSelectNetConnect = 0;
constexpr uint8_t kSelectNetServer = 1;
constexpr float kSessionListRefreshSeconds = 1.0f;
constexpr float kSelectNetHoldOffSeconds = 0.1f;
// A host that sends no set-up stage within this long after the join is given up.
constexpr float kHostStageWaitSeconds = 10.0f;

class SelectNet : public MenuBase {
public:
    SelectNet();  // live 0, ownMusic 0, backdrop 1
    ~SelectNet() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Rebuilds the session list when the search found something new; the timer
    // starts over in any case.
    void RefreshSessionList();
    // The client set up afresh and searching (Init, and after a refused join).
    void StartSearching();

    // State
    Button* buttons[kSelectNetButtonCount] = {};
    ScrollList* sessionList = nullptr;
    float holdOff = 0.0f;
    float refreshTimer = 0.0f;
    uint8_t cursor = kSelectNetConnect;
    Font* font = nullptr;
    uint8_t waitingForHost = 0;
    float waitedForHost = 0.0f;
    IniFile* texts = nullptr;
};

// The lobby and the network options as the screen registry offers them.
void RegisterNetScreens();
