/*
 * Edits the player and server names in a two-row panel. Init copies both from the options into
 * names, and the screen works on those copies until Release writes them back. Update has two
 * modes: browsing passes input to the panel, and a click on a row starts editing, in which typed
 * characters build up editText. Enter moves the masked text into names, Escape drops it, and
 * either one returns to browsing once the controls have been let go.
 */
#include "frontend/net/NetOptions.h"

#include <cstdio>
#include <cstring>

#include "frontend/GameStateMenu.h"
#include "frontend/net/NetTextKeys.h"
#include "frontend/options/MenuOptions.h"
#include "graphics/text/Font.h"
#include "graphics/ui/ListOptions.h"
#include "shell/ini/IniFile.h"
#include "shell/input/TypedQueue.h"
#include "shell/settings/GameOptions.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/UiSounds.h"

namespace {

constexpr uint8_t kKeyBackspace = 8;
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEscape = 27;
constexpr float kPanelX0 = 120, kPanelY0 = 200, kPanelX1 = 520, kPanelY1 = 280, kPanelCorner = 100;
constexpr uint8_t kRows = 2;
constexpr int kAxisThreshold = 128;

const char* const kRowKeys[kRows] = {"PLAYERNAME", "SERVERNAME"};

void PlayOk() { g_SoundDevice.Play(g_OkSound, 1, false); }

// The banned words of the menu state's chat box; without a menu state, the file's.
void MaskName(char* text)
{
    if (GameStateMenu* menu = RunningMenuState()) {
        menu->chatBox.MaskBannedWords(text);
        return;
    }
    ChatFilter filter;
    filter.Load();
    filter.Mask(text);
}

// Cut to the option's field.
void CopyName(char* out, size_t size, const char* text)
{
    // At most size - 1 characters are taken, so the terminator fits; size must be at least 1.
    const size_t length = strnlen(text, size - 1);
    std::memcpy(out, text, length);
    out[length] = 0;
}

}  // namespace

NetOptions::NetOptions()
{
    live = 0;
    ownMusic = 0;
    backdrop = 1;
}

// Release leaves panel null, so this deletes it only when the screen goes without a Release. The
// options are not written here.
NetOptions::~NetOptions() { delete panel; }

void NetOptions::Init(Font* newFont, IniFile* texts)
{
    blinkTimer = 0.0f;
    delayTimer = 0.0f;
    editing = false;
    waitRelease = false;
    font = newFont;
    panel = new ListOptions;
    panel->Init(kRows, true);
    panel->SetFont(font);
    panel->Layout(kPanelX0, kPanelY0, kPanelX1, kPanelY1, kPanelCorner, kRows);
    LoadTitle(texts, kNetOptionsSection, "TITLE");
    for (int row = 0; row < kRows; ++row) {
        char label[kOptionLabelSize];
        if (!texts || !texts->GetString(kNetOptionsSection, kRowKeys[row], label, sizeof label, "ERROR"))
            std::snprintf(label, sizeof label, "ERROR");
        panel->SetRowLabel(row, label);
    }
    CopyName(names[0], sizeof names[0], g_GameOptions.player);
    CopyName(names[1], sizeof names[1], g_GameOptions.server);
    panel->GetButton(0)->SetText(names[0]);
    panel->GetButton(1)->SetText(names[1]);
    LoadHelpLines(texts, kNetOptionsSection);
    panel->SetFocusRow(0);
    panel->Focus();
}

MenuUpdateResult NetOptions::Update(float dt, const MenuInput& input, SoundSource* click)
{
    blinkTimer += dt;
    if (blinkTimer > 1.0f) blinkTimer = 0.0f;
    // Each editing update sets this delay to 0.1 s, so the typed line is worked on about ten times
    // a second. The blink timer above runs on meanwhile.
    if (delayTimer > 0.0f) {
        delayTimer -= dt;
        return MenuUpdateResult::Stay();
    }
    const int row = panel->GetFocusRow();
    Button* button = panel->GetButton(row);
    if (editing && button) {
        // In the order typed, so that fast typing and doubled letters come out as typed.
        uint8_t typed[kTypedQueueSize];
        const size_t count = TakeTypedChars(typed, kTypedQueueSize);
        // Enter or Escape ends the loop as well as the editing, so characters typed after it in
        // the same batch are dropped.
        for (size_t i = 0; i < count && editing; ++i) {
            const uint8_t c = typed[i];
            const size_t length = std::strlen(editText);
            if (c == kKeyEnter) {
                PlayOk();
                // Enter on an empty line keeps the old name.
                if (length > 0) {
                    MaskName(editText);
                    CopyName(names[row], sizeof names[row], editText);
                }
                button->SetText(names[row]);
                editing = false;
            } else if (c == kKeyEscape) {
                button->SetText(names[row]);
                editing = false;
                PlayOk();
            } else if (c == kKeyBackspace) {
                if (length) editText[length - 1] = 0;
            } else if (font && font->HasGlyph(c) && static_cast<int>(length) < RowLimit(row)) {
                editText[length] = static_cast<char>(c);
                editText[length + 1] = 0;
            }
        }
        ClearTypedChars();
        if (editing) {
            char shown[kNetEditSize + 2];
            // The cursor shows during the first half of each one-second blink.
            std::snprintf(shown, sizeof shown, "%s%s", editText, blinkTimer < 0.5f ? "|" : "");
            button->SetText(shown);
        } else {
            button->Focus();
            waitRelease = true;
        }
        delayTimer = kNetOptionsDelaySeconds;
        return MenuUpdateResult::Stay();
    }
    if (waitRelease) {
        const bool idle = !input.confirm && !input.back && input.y >= -kAxisThreshold && input.y <= kAxisThreshold;
        if (!idle) return MenuUpdateResult::Stay();
        waitRelease = false;
    }
    if (input.back) return new MenuOptions;
    if (panel->HandleInput(dt, input, dynamic_cast<Sound*>(click), false, false) == kOptionsClicked) {
        Button* focused = panel->GetFocusedButton();
        if (!focused) return MenuUpdateResult::Stay();
        PlayOk();
        editing = true;
        CopyName(savedText, sizeof savedText, names[panel->GetFocusRow() == 1 ? 1 : 0]);
        // The line starts empty instead of with the old name, which stays in names for Escape or
        // an empty Enter to bring back.
        editText[0] = 0;
        focused->Press();
        focused->SetText("");
        // Keys pressed before the editing began must not reach the new line; an Enter left in the
        // queue would end it at once.
        ClearTypedChars();
    }
    return MenuUpdateResult::Stay();
}

void NetOptions::Tick(float dt)
{
    if (panel) panel->Animate(dt);
}

void NetOptions::Draw(uint8_t alpha, Font*)
{
    if (panel) panel->Draw(alpha, true);
}

void NetOptions::Release()
{
    // Without a panel there is nothing to save: before Init the names are still empty and would
    // wipe the options. A second Release ends here too.
    if (!panel) return;
    // A row still being edited keeps the name it had.
    CopyName(g_GameOptions.player, sizeof g_GameOptions.player, names[0]);
    CopyName(g_GameOptions.server, sizeof g_GameOptions.server, names[1]);
    delete panel;
    panel = nullptr;
}
