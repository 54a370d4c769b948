// The network names of the options: the player's name shown to the others and in the
// chat, and the name of the server to look for. Each is a row of a two-row panel;
// choosing a row turns it into a typed line with a blinking cursor. The typed
// characters come in the order typed; the names reach the options when the screen is
// released and gameopt.ini at the next save.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"

class ListOptions;

constexpr int kPlayerNameLimit = 18;
constexpr int kServerNameLimit = 98;
constexpr int kNetEditSize = 100;
constexpr float kNetOptionsDelaySeconds = 0.1f;

class NetOptions : public MenuBase {
public:
    NetOptions();  // live 0, ownMusic 0, backdrop 1
    ~NetOptions() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // The longest text a row takes: 18 for the player name, 98 for the server name.
    static int RowLimit(int row) { return row == 0 ? kPlayerNameLimit : kServerNameLimit; }

    // State
    ListOptions* panel = nullptr;
    bool editing = false;
    char savedText[kNetEditSize] = {};
    // The two names as typed: a row's button shows at most 63 characters of them.
    char names[2][kNetEditSize] = {};
    char editText[kNetEditSize + 1] = {};  // room for the cursor character
    float blinkTimer = 0.0f;
    float delayTimer = 0.0f;
    // The Enter or Escape that ended the editing also confirms or goes back: nothing
    // is taken until they are let go.
    bool waitRelease = false;
    Font* font = nullptr;
};
