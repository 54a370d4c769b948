// The player editor: one athlete of team A of the match set-up, with her first name,
// height, hand, three playing values and eight looks in three panels, and a live 3D
// preview the player can turn that is re-dressed at every change. The edits reach the
// team file only after the player says yes to saving them; the editor always returns
// to the athlete choice. The two special athletes, whose bodies are their own, may
// change only their playing values and their suit.
#pragma once
#include <cstdint>

#include "frontend/editor/EditorRows.h"
#include "frontend/framework/MenuBase.h"
#include "sim/teamfiles/PlayerInfo.h"

class BodyModel;
class FrameBox;
class ListOptions;
class Slider;
class Texture;

constexpr int kEditorPanelCount = 3;

class Editor : public MenuBase {
public:
    explicit Editor(uint8_t athleteIndex);  // live 1, ownMusic 0, backdrop 1
    ~Editor() override;

    // MenuBase
    // Reads the athlete from team A's file and fills the rows from her record, every
    // index kept within its row.
    void Init(Font* font, IniFile* texts) override;
    // Typing the name, moving through the panels, changing a value, turning the
    // preview, and back with the question whether to save.
    MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) override;
    void Tick(float dt) override;
    void Draw(uint8_t alpha, Font* font) override;
    // Frees the shared editor resources unless the athlete choice is returned to.
    void Release() override;

    // Applies the focused slider's new value to the preview (height, build, skin and
    // face, suit, hair style and colour, breasts) and marks the athlete changed.
    void ChangeOpt();
    // The athlete as the rows show her, written over her record: fields the editor does
    // not show, the locked rows of a special athlete and every row left where the
    // record opens it keep the record's values.
    void StoreRows(PlayerInfo& record) const;
    // Reads team A's file again, puts the rows into the athlete and writes the file.
    bool SaveToTeamFile() const;

    // Rows
    Slider* PlayingSlider(int row) const;
    Slider* LooksSlider(int row) const;

    // State
    Font* font = nullptr;
    ListOptions* panels[kEditorPanelCount] = {};
    FrameBox* frames[2] = {};
    int currentPanel = kEditorPanelName;
    uint8_t athlete = 0;
    uint8_t category = 1;
    uint8_t teamIndex = 0;
    PlayerInfo player;  // the athlete as read at Init
    EditorLookCounts counts;
    BodyModel* preview = nullptr;
    float heading = 0.0f;
    int previewDelay = 0;
    bool changed = false;
    bool freeResources = true;
    bool special = false;
    bool editing = false;
    char savedName[kPlayerNameSize] = {};
    char editText[kPlayerNameSize] = {};
    float blinkTimer = 0.0f;
    float inputDelay = 0.0f;
    float accumulator = 0.0f;

private:
    void FillRows(IniFile* texts);
    void ApplySpecialFocus();
    void MoveFocus(int panel, int row);
    void UpdateTyping();
    void StartTyping();
    // Dressing the preview (EditorChangeOpt.cpp)
    void ReplaceTexture(Texture*& texture, const char* format, int first, int second);
    void ChangeHair(uint8_t style);
};
