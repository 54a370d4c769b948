// The controller assignment, the last set-up screen before the loading screen. Each
// controller in use is an icon in a middle column between the two teams; a player
// pushes their own controller left or right to slide its icon under team A or team B,
// which makes it drive an athlete of that team. For a drill the right-hand side is a
// list from which team A is chosen. Confirm starts the load once enough sides hold a
// controller; back returns to the venue or the training choice.
#pragma once
#include <cstdint>

#include "frontend/framework/MenuBase.h"
#include "graphics/text/TextObject.h"
#include "shell/maths/Maths.h"
#include "sim/teamfiles/TeamInfo.h"

class FrameBox;
class ScrollList;
class Texture;

constexpr int kControllerIconCount = 12;

// The controller slots of the match set-up, by side x 2 + athlete.
enum ControllerSlot : int {
    kSlotA0 = 0,
    kSlotA1 = 1,
    kSlotB0 = 2,
    kSlotB1 = 3,
};

// Where an icon heads for: the middle, or under team A or B.
enum IconColumn : int {
    kColumnA = 0,
    kColumnMiddle = 1,
    kColumnB = 2,
};

class SelectControllers : public MenuBase {
public:
    SelectControllers();  // live 0, ownMusic 0, backdrop 5; network stage Controllers
    ~SelectControllers() override;

    // MenuBase
    void Init(Font* font, IniFile* texts) override;
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    void Release() override;

    // Steps of Update, public for the tests
    // Controller i pushed left (-1) or right (+1): leaves its side, or joins one.
    void PushController(int controller, int direction);
    // Moves icon i toward the column by speed x dt, snapping when close.
    void SlideIcon(int icon, float target, float dt);
    // The column and slot colour controller i heads for.
    IconColumn TargetColumn(int controller, Rgba& colour) const;
    // How many sides hold a controller, after numbers beyond the present
    // controllers are cleared.
    int SidesHoldingControllers();
    float ColumnX(IconColumn column) const;
    // The top of icon i in pixels from the top edge, with n icons shown.
    static float IconTop(int icon, int iconCount);
    bool Training() const;

    // State
    float columns[7] = {50, 170, 217.5f, 297.5f, 377.5f, 470, 590};  // logo A, columns A, middle, B, logo B
    float rows[2] = {180, 300};                                      // logo top and bottom
    float iconSize = 45.0f / 240.0f;
    float iconX[kControllerIconCount] = {};  // left edges, device coordinates
    float iconSpeed = 0.5f;                  // device units a second
    FrameBox* frames[2] = {};
    TextObject names[2];
    char nameTexts[2][kTeamNameSize] = {};
    TextObject remoteNames[4];  // the players of a session's remote slots, by slot
    char remoteNameTexts[4][100] = {};
    Texture* logos[2] = {};
    Texture* iconTextures[3] = {};  // key, pad, remoto
    uint8_t humanSides[2] = {1, 1};
    uint8_t sidesNeeded = 1;
    Rgba iconColours[kControllerIconCount];
    ScrollList* teamList = nullptr;
    Font* font = nullptr;

private:
    void SetTeamName(int side);
    void LoadLogo(int side);
};

// The colour of the place each slot fills, and the neutral white of the middle.
Rgba SlotColour(int slot);
