// Draws menu screens and overlays from the generated data set under the virtual X
// server, as their owner would (backdrop colour, the screen, its title and help
// lines), and checks that their texts fit their widgets.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "graphics/text/Font.h"
#include "shell/GameState.h"
#include "shell/ini/IniFile.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/TempDir.h"

class Button;
class ListOptions;
class MenuBase;
class Slider;

class MenuScreenKit {
public:
    // Enters a folder of its own that shows the data set (its INI files copied, so a
    // test may save them), opens the window, loads the menu font and the
    // English texts; runningState is the id the running game state reports.
    explicit MenuScreenKit(uint8_t runningState = kStateMenu);
    ~MenuScreenKit();

    bool Ok() const { return ok_; }
    Font* GetFont() { return &font; }
    IniFile* Texts() { return &texts; }

    // Clears to the backdrop, draws the screen at full opacity with its title and
    // help lines, and saves the frame as <artefacts>/<name>.png.
    void DrawAndSave(MenuBase& screen, const char* name);

    // Texts that are missing ("ERROR") or do not fit their widget at their own
    // size, one line each (after the
    // screen was drawn once, since panels lay out their rows as they draw).
    std::vector<std::string> ButtonMisfits(const Button& button, const char* what) const;
    std::vector<std::string> SliderMisfits(const Slider& slider, const char* what) const;
    std::vector<std::string> RowLabelMisfits(const ListOptions& panel, const char* what) const;
    // The title and help lines present and within their fields and places: the title
    // within the band, each help line before the next one in the menu state's row.
    std::vector<std::string> FrameMisfits(const MenuBase& screen, const char* what) const;

    Font font;
    IniFile texts;
    GameState runningState;
    TempDir folder;

private:
    std::unique_ptr<GlTestWindow> window_;
    bool ok_ = false;
};

// The pixels of the last frame, by virtual pixel with y down from the top.
struct ScreenPixel {
    int r = 0, g = 0, b = 0;
};
class FramePixels {
public:
    FramePixels();
    ScreenPixel At(int x, int y) const;
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(At(x, y))) ++n;
        return n;
    }

private:
    std::vector<unsigned char> data_;
};
// The orange of focused labels and the near-white of the others.
bool IsFocusOrange(ScreenPixel p);
bool IsLabelWhite(ScreenPixel p);
