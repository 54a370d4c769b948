// The start-up logos, the first state after start-up: two full-colour images one
// after the other with a cross-fade, then the title logo, then the menus (state 2),
// which open on the logo's glide into place. Releasing any button skips ahead.
#pragma once
#include <cstdint>

#include "shell/GameState.h"

class Camera;
class Texture;

constexpr float kLogoImageSeconds = 3.5f;
constexpr float kLogoFadeStart = 3.0f;  // into each image, its fade begins
constexpr float kLogoHoldSeconds = 0.1f;

enum LoghiPhase : uint8_t {
    kLoghiImages = 1,
    kLoghiBeginLogo = 2,
    kLoghiLogo = 3,
};

class GameStateLoghi : public GameState {
public:
    // GameState
    void Init() override;
    bool Update(float dt) override;  // always true
    void Exit() override;

    // One frame of each phase
    void DrawImages();
    void BeginLogo();
    void DrawLogo();

    // A button was down in the last frame and is up in this one.
    bool Released() const { return buttonBefore && !buttonNow; }

    // State
    Texture* images[2] = {};
    Texture* logo = nullptr;
    uint8_t phase = kLoghiImages;
    float timer = 0.0f;
    uint8_t buttonNow = 0;
    uint8_t buttonBefore = 0;
    Camera* camera = nullptr;
};
