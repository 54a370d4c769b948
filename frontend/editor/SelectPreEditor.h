// The screen before the player editor: a team of the category in a value selector
// and its two athletes as buttons, both turning live in 3D side by side. Choosing an
// athlete opens the editor for it; back returns to the options menu. The team chosen
// becomes team A of the match set-up, so the editor and the next exhibition match
// start from it.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"
#include "sim/teamfiles/TeamInfo.h"

class AnimationClip;
class BodyModel;
class Button;
class Slider;

// Focus of the athlete choice.
enum PreEditorFocus : int8_t {
    kPreEditorTeam = 0,
    kPreEditorFirst = 1,
    kPreEditorSecond = 2,
};

class SelectPreEditor : public MenuBase {
public:
    SelectPreEditor();  // live 1, ownMusic 0, backdrop 1
    ~SelectPreEditor() override;

    // MenuBase
    // Creates the shared editor resources when they are missing.
    void Init(Font* font, IniFile* texts) override;
    // The team selector, the move between it and the athletes, and a chosen athlete.
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    // Widgets, and the previews in fixed steps (the variation while the first game
    // controller holds its button 2).
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    // Frees the shared editor resources unless the editor was opened.
    void Release() override;

    // Reads team A's file and builds both athletes' buttons and previews; the previews
    // are hidden for the next frames while the build settles.
    void BuildPreviews(Font* font);

    // State
    Slider* teamSlider = nullptr;
    Button* athleteButtons[2] = {};
    BodyModel* previews[2] = {};
    int8_t focus = kPreEditorTeam;
    int8_t lastAthleteFocus = kPreEditorFirst;
    int previewDelay = 0;
    float navigationTimer = -1.0f;
    float accumulator = 0.0f;
    TeamInfo team;
    uint8_t category = 1;
    bool freeResources = true;

private:
    void ResetPreviews(AnimationClip* clip);
    void FreePreviews();
};

// The options menu's EDITOR screen, as installed in the screen registry.
MenuBase* CreateSelectPreEditor();
