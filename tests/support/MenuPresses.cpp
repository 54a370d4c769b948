/*
 * Feeds a screen a fixed input frame by frame and stops at the first result that is not stay.
 */
#include "tests/support/MenuPresses.h"

namespace menu_presses {

MenuUpdateResult Run(MenuBase& screen, const MenuInput& input, int frames, float dt, Ticks ticks)
{
    for (int i = 0; i < frames; ++i) {
        MenuUpdateResult result = screen.Update(dt, input, nullptr);
        // Tick also runs in the frame whose Update ends the loop.
        if (ticks == Ticks::kYes) screen.Tick(dt);
        if (!result.IsStay()) return result;
    }
    return MenuUpdateResult::Stay();
}

MenuUpdateResult Click(MenuBase& screen, Ticks ticks)
{
    MenuInput held;
    held.confirm = 1;
    // Two held frames, then one with empty input; a result during the hold returns before the
    // release.
    MenuUpdateResult result = Run(screen, held, 2, 0.02f, ticks);
    if (!result.IsStay()) return result;
    return Run(screen, MenuInput(), 1, 0.02f, ticks);
}

MenuInput Axis(int x, int y)
{
    MenuInput input;
    input.x = static_cast<int16_t>(x);
    input.y = static_cast<int16_t>(y);
    return input;
}

}  // namespace menu_presses
