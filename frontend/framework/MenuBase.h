// The base of every front-end screen and every in-play overlay. The owner (the menu
// state or a play state) initialises a screen once, then each frame ticks it, hands it
// the merged input and draws it; the screen answers with what the owner does next.
// The owner draws what all screens share: the backdrop, the title and the help lines.
#pragma once
#include <cstdint>

#include "graphics/ui/MenuInput.h"

class Font;
class IniFile;
class SoundSource;
struct ControllerState;

constexpr int kMenuTitleSize = 25;  // 24 characters and the terminator
constexpr int kMenuHelpLineCount = 4;
constexpr int kMenuHelpLineSize = 103;  // 102 characters and the terminator
constexpr uint8_t kBackdropNone = 255;
constexpr uint8_t kBackdropLogoBit = 2;  // the bit of value 2
constexpr uint8_t kBackdropBandBit = 4;  // the bit of value 4

class MenuBase;

// What Update asks of the owner: stay, leave, close the overlay (and its cut-scene),
// or go on to a newly created screen that the owner initialises.
class MenuUpdateResult {
public:
    MenuUpdateResult() = default;
    MenuUpdateResult(MenuBase* next) : value_(reinterpret_cast<uintptr_t>(next)) {}

    static MenuUpdateResult Stay() { return MenuUpdateResult(uintptr_t{0}); }
    static MenuUpdateResult Leave() { return MenuUpdateResult(uintptr_t{1}); }
    static MenuUpdateResult CloseOverlay() { return MenuUpdateResult(uintptr_t{2}); }

    bool IsStay() const { return value_ == 0; }
    bool IsLeave() const { return value_ == 1; }
    bool IsCloseOverlay() const { return value_ == 2; }
    // The next screen, or null for the three plain answers.
    MenuBase* Next() const { return value_ > 2 ? reinterpret_cast<MenuBase*>(value_) : nullptr; }
    uintptr_t Value() const { return value_; }

private:
    explicit MenuUpdateResult(uintptr_t value) : value_(value) {}
    uintptr_t value_ = 0;
};

class MenuBase {
public:
    virtual ~MenuBase() = default;

    // Builds the screen's widgets and fills title and helpLines; called once by the owner.
    virtual void Init(Font* font, IniFile* texts) = 0;
    // Reads this frame's input; never deletes this screen nor initialises the one it returns.
    virtual MenuUpdateResult Update(float dt, const MenuInput& input, SoundSource* click) = 0;
    // Widget animation; called for the current screen and, in a cross-fade, the incoming one.
    virtual void Tick(float /*dt*/) {}
    // Draws the screen's own widgets at the opacity (255 opaque).
    virtual void Draw(uint8_t alpha, Font* font) = 0;
    // Frees the screen's widgets and textures; called by the owner before deleting it.
    virtual void Release() = 0;

    // Fills helpLines from "HELPn1" (glyph) and "HELPn2" (text) of the section.
    void LoadHelpLines(IniFile* texts, const char* section);
    // Reads the title from the section's key, cut to 24 characters ("ERROR" when missing).
    void LoadTitle(IniFile* texts, const char* section, const char* key);

    uint8_t live = 0;      // the match keeps running under this overlay
    uint8_t ownMusic = 0;  // the screen has music of its own
    char title[kMenuTitleSize] = {};
    uint8_t backdrop = kBackdropNone;
    char helpLines[kMenuHelpLineCount][kMenuHelpLineSize] = {};
};

// Merges one controller into the menu input: axes past +-128 give +-1000 (a later
// controller overwrites an earlier one), buttons 0 or 9 confirm, 1 or 8 go back.
void MergeMenuInput(MenuInput& input, const ControllerState& controller);
