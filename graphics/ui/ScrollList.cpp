/*
 * Shows a long table of texts through a short window of rows. Init sizes the table and Layout
 * builds the row objects; Draw then asks ScrollWindow which entries surround the cursor, points
 * the rows at their texts and queues them on the font. The queue refers to the rows and the rows
 * to the texts, so both set-up calls unqueue the rows before replacing either store.
 */
#include "graphics/ui/ScrollList.h"

#include "graphics/ui/MenuInput.h"
#include "graphics/text/Font.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/Texture.h"
#include "graphics/ui/WidgetColours.h"
#include "graphics/ui/WidgetSound.h"

#include <GL/gl.h>

#include <cstdio>

namespace {

constexpr float kRepeatDelay = 0.21f;  // seconds between moves of a held direction
constexpr int kAxisDeadZone = 128;

}  // namespace

// With 5 rows, focus 10 and count 20 the window is 8 to 13, two rows on either side. An even 4
// rows give 9 to 13, so the focus sits second. Near the end the window is pushed back: 5 rows and
// focus 19 give 15 to 20.
void ScrollWindow(int focus, int rows, int count, int& first, int& end)
{
    first = focus - rows / 2 + 1 - rows % 2;
    end = focus + rows / 2 + 1;
    if (end > count) {
        first = count - rows;
        end = count;
    }
    // A focus near the top or fewer items than rows makes first negative. end may then pass count
    // (3 items in 5 rows give 0 to 5), so the caller must also test against count.
    if (first < 0) {
        first = 0;
        end = rows;
    }
}

void ScrollList::Init(uint8_t count, uint8_t selectable)
{
    if (selectable == 0 || selectable > count) selectable = count;
    if (!frame.texture) frame.SetTexture("LIST_ACTIVE");
    UnqueueRows();  // their texts point into the entries
    entries.assign(count, {});
    entryCount = count;
    cursor = 0;
    selectableCount = selectable;
}

void ScrollList::Layout(float x0, float y0, float x1, float y1, float corner, uint8_t rows)
{
    UnqueueRows();
    rowObjects.assign(rows, TextObject());
    rowCount = rows;
    rowSize = rows ? ((y1 - y0) - corner / 2.0f) / rows : 0.0f;
    labelWidth = (x1 - x0) - corner / 2.0f;
    for (int i = 0; i < rows; ++i) {
        TextObject& row = rowObjects[i];
        row.x = x0 + corner / 4.0f;
        // Text y runs upward, hence the flip from 480. With y0 100, y1 308, corner 16 and 4 rows,
        // rowSize is 50 and row 0 lands at 380 - 50 - 4 = 326.
        row.y = (480.0f - y0) - (i + 1) * rowSize - corner / 4.0f;
        row.size = rowSize;
        row.align = kAlignLeft;
        SetWidgetTextColour(row, false, 255);
        row.outline = 0;
        row.waveTime = 0.0f;
    }
    frame.Layout(x0, y0, x1, y1, corner);
}

void ScrollList::SetFont(Font* newFont) { font = newFont; }

void ScrollList::SetEntryText(int index, const char* text)
{
    if (index < 0 || index >= entryCount) return;
    // Written in place, so a row already queued keeps a valid pointer.
    snprintf(entries[index].data(), kListEntrySize, "%s", text ? text : "");
}

void ScrollList::SetCursor(int index)
{
    if (index < 0 || selectableCount == 0) return;
    if (index >= selectableCount) index = selectableCount - 1;
    cursor = static_cast<uint8_t>(index);
}

void ScrollList::UnqueueRows()
{
    if (font && !rowObjects.empty()) font->UnqueueRange(rowObjects.data(), rowObjects.data() + rowObjects.size());
}

uint8_t ScrollList::GetCursor() const { return cursor; }

const char* ScrollList::GetCursorText() const { return cursor < entryCount ? entries[cursor].data() : ""; }

// Unlike HasFocus, a pressed list does not count.
bool ScrollList::IsFocused() const { return state == kButtonFocused; }

void ScrollList::HandleInput(float dt, const MenuInput& input, Sound* click)
{
    if (entryCount == 0 || !IsEnabled()) return;
    if (input.y > kAxisDeadZone) {
        repeatTimer -= dt;
        if (repeatTimer <= 0.0f && cursor < selectableCount - 1) {
            ++cursor;
            PlayWidgetSound(click);
            repeatTimer = kRepeatDelay;
        }
    } else if (input.y < -kAxisDeadZone) {
        repeatTimer -= dt;
        if (repeatTimer <= 0.0f && cursor > 0) {
            --cursor;
            PlayWidgetSound(click);
            repeatTimer = kRepeatDelay;
        }
    } else if (input.y > -kAxisDeadZone && input.y < kAxisDeadZone) {
        // Centring the axis clears the wait, so the next press moves at once; reversing without
        // centring first waits out what is left of the delay.
        repeatTimer = 0.0f;
    }
}

void ScrollList::Animate(float dt)
{
    for (TextObject& row : rowObjects) row.Animate(dt);
}

void ScrollList::Draw(uint8_t alpha)
{
    if (entryCount == 0) return;
    // A disabled list looks dimmed like a disabled button.
    if (state == kButtonPressed || state == kButtonDisabled) alpha = static_cast<uint8_t>(alpha / 2);
    BindTexture(frame.texture);
    glColor4ub(255, 255, 255, alpha);
    frame.DrawGrid();

    int first, end;
    ScrollWindow(cursor, rowCount, entryCount, first, end);
    firstShown = static_cast<int16_t>(first);
    endShown = static_cast<int16_t>(end);
    for (int i = first; i < end && i < entryCount; ++i) {
        const int r = i - first;
        if (r >= rowCount) break;
        TextObject& row = rowObjects[r];
        row.spacing = 0.0f;
        row.text = entries[i].data();
        // Entries the cursor cannot reach are drawn at half alpha: 255 becomes 127, or 63 in a
        // disabled list, where alpha was already halved.
        const uint8_t rowAlpha = i >= selectableCount ? static_cast<uint8_t>(alpha / 2) : alpha;
        SetWidgetTextColour(row, i == cursor, rowAlpha);
        row.size = rowSize;
        row.wave = i == cursor ? 1 : 0;
        if (font) {
            FitTextWidth(*font, row, labelWidth);
            font->Queue(&row);
        }
    }
}

float ScrollList::GetRowTimer() const { return rowObjects.empty() ? 0.0f : rowObjects[0].waveTime; }

// Call after Layout, which rebuilds the rows with their timers at 0.
void ScrollList::SetRowTimers(float time)
{
    for (TextObject& row : rowObjects) row.waveTime = time;
}

void ScrollList::AddSkinReference()
{
    if (frame.texture) ++frame.texture->refCount;
}

void ScrollList::RemoveSkinReference()
{
    if (frame.texture && frame.texture->refCount > 0) --frame.texture->refCount;
}
