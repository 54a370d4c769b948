/*
 * Searches a ring of widgets for the next enabled one and moves the focus there.
 */
#include "graphics/ui/WidgetFocus.h"

int MoveWidgetFocus(WidgetFocus* const* widgets, int count, int current, int step)
{
    if (count <= 0) return current;
    step = step < 0 ? -1 : 1;
    for (int tried = 1; tried < count; ++tried) {
        // Adding count corrects a negative remainder: from 0 of 4, step -1 gives -1, then 3.
        const int next = ((current + step * tried) % count + count) % count;
        WidgetFocus* widget = widgets[next];
        if (!widget || !widget->IsEnabled()) continue;
        if (current >= 0 && current < count && widgets[current] && widgets[current]->IsEnabled())
            widgets[current]->Unfocus();
        widget->Focus();
        return next;
    }
    return current;
}
