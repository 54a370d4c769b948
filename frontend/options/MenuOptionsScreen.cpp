/*
 * Shows one option table as a panel of sliders and writes changes straight into the game options.
 * Init builds the panel from the table picked by the constructor's number, Update moves the
 * sliders and stores the focused one, and Release frees the panel. Whether the menu state is
 * active decides if sound and the way back go through the menu or through the in-play link. A
 * number without a table leaves the panel null, and Update, Tick and Draw then do nothing.
 */
#include "frontend/options/MenuOptionsScreen.h"

#include "frontend/options/InPlayOptionsLink.h"
#include "frontend/options/MenuOptions.h"
#include "frontend/options/MenuStateCalls.h"
#include "frontend/options/OptionScreens.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/Slider.h"
#include "shell/GameState.h"
#include "shell/display/RenderSwitches.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/Sound.h"

#include <cstdio>

namespace {

constexpr float kPanelLeft = 120.0f;
constexpr float kPanelRight = 520.0f;
constexpr float kPanelCentreY = 240.0f;
constexpr float kHalfRowPitch = 20.0f;  // 40 units a row
constexpr float kPanelCorner = 100.0f;
constexpr int kActiveSliderStyle = 1;

// A missing game state counts as being outside the menu.
bool InMenuState() { return g_GameState && g_GameState->id == kStateMenu; }

}  // namespace

MenuOptionsScreen::MenuOptionsScreen(uint8_t screenNumber) : screen(screenNumber)
{
    live = 0;
    backdrop = 1;
    // Decided once here, whereas Update asks for the state again each time.
    ownMusic = InMenuState() ? 0 : 1;
}

MenuOptionsScreen::~MenuOptionsScreen() { delete panel; }

const OptionScreen* MenuOptionsScreen::Table() const { return GetOptionScreen(screen); }

void MenuOptionsScreen::Init(Font* font, IniFile* texts)
{
    const OptionScreen* table = Table();
    if (!table) {
        LoadTitle(nullptr, "", "");
        return;
    }
    LoadTitle(texts, table->section, "TITLE");
    LoadHelpLines(texts, table->section);

    const uint8_t rows = table->EntryCount();
    panel = new ListOptions;
    panel->Init(rows, false);
    panel->SetFont(font);
    // The panel grows evenly about y 240: three rows span 180 to 300, four rows 160 to 320.
    panel->Layout(kPanelLeft, kPanelCentreY - kHalfRowPitch * rows, kPanelRight, kPanelCentreY + kHalfRowPitch * rows,
                  kPanelCorner, rows);
    char text[kSliderNameSize];
    for (uint8_t row = 0; row < rows; ++row) {
        const OptionEntry& entry = table->entries[row];
        if (!texts || !texts->GetString(table->section, entry.key, text, sizeof text, "ERROR"))
            snprintf(text, sizeof text, "ERROR");
        panel->SetRowLabel(row, text);
        Slider* slider = panel->GetSlider(row);
        if (!slider) continue;
        slider->Init(entry.count, kActiveSliderStyle);
        if (entry.kind == kOptionNumeric) {
            slider->SetNumeric(entry.step, entry.minimum, 0);
        } else {
            // Reading count keys is valid because MakeChoiceOption sizes choiceKeys to count.
            for (uint8_t value = 0; value < entry.count; ++value) {
                if (!texts || !texts->GetString(table->section, entry.choiceKeys[value], text, sizeof text, "ERROR"))
                    snprintf(text, sizeof text, "ERROR");
                slider->SetValueName(value, text);
            }
        }
        // Comes after Init has given the slider its number of values; IndexOfValue keeps the index
        // below that number.
        slider->SetValue(entry.IndexOfValue());
    }
    panel->SetFocusRow(0);
    panel->Focus();
}

MenuUpdateResult MenuOptionsScreen::Update(float dt, const MenuInput& input, SoundSource* click)
{
    const OptionScreen* table = Table();
    if (!table || !panel) return MenuUpdateResult::Stay();

    // The sound options are heard as they change.
    if (InMenuState()) {
        // Runs before the input is handled, so a change stored below is heard from the next update
        // on.
        ApplyMenuSoundOptions();
    } else if (GetInPlayOptionsLink().applySound) {
        GetInPlayOptionsLink().applySound();
    }

    // The cast gives null when click is not a Sound.
    panel->HandleInput(dt, input, dynamic_cast<Sound*>(click), false, false);
    // Read after HandleInput, so the row and value are this frame's. The focused row is stored
    // whether or not it moved; the other rows are left alone.
    const int row = panel->GetFocusRow();
    if (row >= 0 && row < table->EntryCount())
        if (const Slider* slider = panel->GetSlider(row))
            table->entries[static_cast<size_t>(row)].Store(slider->GetValue());

    // Confirm and Back both keep the changes: the options were already written above, so there is
    // no way to cancel.
    if (input.confirm || input.back) {
        SaveGameOptions();
        if (!InMenuState() && GetInPlayOptionsLink().createReturnScreen)
            return GetInPlayOptionsLink().createReturnScreen();
        // Also the way out during play when no return screen callback is installed.
        return new MenuOptions;
    }
    return MenuUpdateResult::Stay();
}

void MenuOptionsScreen::Tick(float dt)
{
    if (panel) panel->Animate(dt);
}

void MenuOptionsScreen::Draw(uint8_t alpha, Font* /*font*/)
{
    if (panel) panel->Draw(alpha, true);
}

void MenuOptionsScreen::Release()
{
    // Runs for whichever table is shown: whatever the USEHW row stored, the option ends at 0 when
    // vertex programs are off.
    if (!g_UseVertexPrograms) g_GameOptions.useHardware = 0;
    delete panel;
    panel = nullptr;
}
