/*
 * Turns a click on one of five buttons into a drill number in the match set-up and moves on to the
 * next screen. Init creates the buttons and hands focus to the first; Update then passes them to
 * the column, which reports the clicked index. Tick and Draw skip null buttons, so they also work
 * before Init and after Release.
 */
#include "frontend/screens/SelectTraining.h"

#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/texts/MenuTextKeys.h"
#include "graphics/ui/Button.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/MatchSetup.h"

namespace {

const char* const kButtonKeys[kTrainingButtonCount] = {"SRV", "REC", "SET", "ATK", "WALL"};

}  // namespace

SelectTraining::SelectTraining()
{
    live = 1;
    ownMusic = 0;
    backdrop = 1;
    g_ResumeMenu = kNetMenuNone;
}

SelectTraining::~SelectTraining() { Release(); }

void SelectTraining::Init(Font* font, IniFile* texts)
{
    for (int i = 0; i < kTrainingButtonCount; ++i) {
        Button* button = new Button;
        button->LoadSkin(0);
        // Each button lies 14 further right and 48 lower than the one above: button 4 spans 121 to
        // 296 across and 342 to 371 down.
        button->Layout(65.0f + 14 * i, 150.0f + 48 * i, 240.0f + 14 * i, 179.0f + 48 * i);
        button->SetFont(font);
        button->Unfocus();
        char label[kButtonTextSize];
        texts->GetString(kSelectTrainingSection, kButtonKeys[i], label, sizeof label, "ERROR");
        button->SetText(label);
        buttons[i] = button;
    }
    LoadTitle(texts, kSelectTrainingSection, "TITLE");
    column = ButtonColumn();
    column.FocusOn(buttons, kTrainingButtonCount, 0);
    LoadHelpLines(texts, kSelectTrainingSection);
}

MenuUpdateResult SelectTraining::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (input.back) {
        // Back takes effect once the repeat timer shared with the column runs out; until then the
        // frame continues to the column.
        column.repeatTimer -= dt;
        if (column.repeatTimer <= 0.0f) {
            g_MatchSetup.drill = kNoDrill;
            return new MainMenu;
        }
    }
    const int clicked = column.Update(dt, input, buttons, kTrainingButtonCount, click, true);
    if (clicked < 0) return MenuUpdateResult::Stay();
    // Button index and drill number run in step, so index 2 gives 14 + 2 = 16; reordering
    // kButtonKeys would change which drill a label starts.
    g_MatchSetup.drill = static_cast<uint8_t>(kFirstDrill + clicked);
    return new SelectControllers;
}

void SelectTraining::Tick(float dt)
{
    for (Button* button : buttons)
        if (button) button->Animate(dt);
}

void SelectTraining::Draw(uint8_t alpha, Font*)
{
    for (Button* button : buttons)
        if (button) button->Draw(alpha, false);
}

void SelectTraining::Release()
{
    // Taken by reference so that the pointer is cleared too: the destructor calls Release again,
    // and must find nothing left to delete.
    for (Button*& button : buttons) {
        delete button;
        button = nullptr;
    }
}
