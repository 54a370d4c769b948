// The pause menu of a match or a training drill: a column of six buttons (BACK,
// SCOUT or RESTART, CAMERA, OPTIONS, REPLAY, EXIT). The play state opens it on a
// local pause and by itself when play has ended; it returns to the HUD, opens the
// statistics, the camera choice, the in-play options or the replay viewer, or leaves.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"

class Button;

constexpr int kPauseButtonCount = 6;

enum PauseButton : uint8_t {
    kPauseBack = 0,
    kPauseScout = 1,  // RESTART in training
    kPauseCamera = 2,
    kPauseOptions = 3,
    kPauseReplay = 4,
    kPauseExit = 5,
};

class MainInGame : public MenuBase {
public:
    MainInGame();  // live 0, ownMusic 1, backdrop 1
    ~MainInGame() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Queries
    bool Enabled(int index) const;

    // State
    float repeatTime = 0.0f;  // seconds until a held direction or back acts again
    uint8_t focus = 0;        // 0 to 5
    Button* buttons[kPauseButtonCount] = {};
};
