// Driving a menu screen in a test a frame at a time, as the menu state does.
#pragma once
#include "frontend/framework/MenuBase.h"
#include "graphics/ui/MenuInput.h"

namespace menu_presses {

// Whether each frame also calls the screen's Tick after its Update, as the menu state does.
enum class Ticks { kNo, kYes };

// Frames of dt with the input; the first result other than stay.
MenuUpdateResult Run(MenuBase& screen, const MenuInput& input, int frames, float dt, Ticks ticks);
// A press and release of confirm: the focused button clicks on the release.
MenuUpdateResult Click(MenuBase& screen, Ticks ticks);
MenuInput Axis(int x, int y);

// Whether the result is a screen of that class; the screen is deleted.
template <class Expected>
bool Is(const MenuUpdateResult& result)
{
    MenuBase* next = result.Next();
    const bool matches = next && dynamic_cast<Expected*>(next);
    delete next;
    return matches;
}

}  // namespace menu_presses
