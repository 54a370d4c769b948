// The venue choice of an exhibition match: the list of venues with a photo of the
// one under the cursor. Only the venues the player has unlocked take the cursor;
// the others are listed. Confirm goes on to the controller assignment, back to the
// team choice.
#pragma once
#include <vector>

#include "frontend/framework/MenuBase.h"

class FrameBox;
class ScrollList;
class Texture;

// The venues that may be chosen: the unlocked count kept within 1 .. the venues.
int UnlockedVenueCount();

class SelectPitch : public MenuBase {
public:
    SelectPitch();  // live 0, ownMusic 0, backdrop 1; network stage Pitch
    ~SelectPitch() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // State
    ScrollList* list = nullptr;
    std::vector<Texture*> photos;  // one per venue, null when its photo is missing
    FrameBox* frame = nullptr;
};
