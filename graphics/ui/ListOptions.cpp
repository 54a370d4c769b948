/*
 * Runs a scrolling list of option rows, each a label beside a button or a slider. Init fixes the
 * row count and the kind of widget, and Layout then computes the geometry and creates the widgets,
 * so a new Init needs a new Layout. The font has to be set before Layout, which passes it to the
 * widgets. HandleInput moves focusRow, from which Draw derives the visible window, placing labels
 * and widgets into its slots each frame. The font is given pointers to labels, so these are
 * unqueued before their storage changes.
 */
#include "graphics/ui/ListOptions.h"

#include "graphics/ui/MenuInput.h"
#include "graphics/text/Font.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/ui/ScrollList.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/WidgetColours.h"
#include "graphics/ui/WidgetSound.h"
#include "shell/GameState.h"

#include <GL/gl.h>

#include <cstdio>

namespace {

constexpr float kRepeatDelay = 0.21f;
// Stick values strictly between -128 and 128 count as released.
constexpr int kAxisDeadZone = 128;
const char* const kUnsetLabel = "not initializate";
const char* const kUnsetButtonText = "not Initiliazate";

void GetTexture(Texture*& texture, const char* name)
{
    // A filled slot is left alone, so calling Init again does not take a second share.
    if (!texture) texture = g_TextureManager.Get(name, nullptr, false);
}

void ReleaseTexture(Texture*& texture)
{
    if (texture) g_TextureManager.Release(texture);
    texture = nullptr;
}

// The corners go top left, bottom left, top right, bottom right, the order a two-triangle strip
// needs.
void SetQuad(VertexT2fV3f* quad, float x0, float yTop, float x1, float yBottom, float s0, float tTop, float s1,
             float tBottom)
{
    quad[0] = {s0, tTop, x0, yTop, 0.0f};
    quad[1] = {s0, tBottom, x0, yBottom, 0.0f};
    quad[2] = {s1, tTop, x1, yTop, 0.0f};
    quad[3] = {s1, tBottom, x1, yBottom, 0.0f};
}

void DrawQuad(const VertexT2fV3f* quad)
{
    UseClientArrays();
    glInterleavedArrays(GL_T2F_V3F, 0, quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

ListOptions::~ListOptions()
{
    ReleaseTexture(frameTexture);
    ReleaseTexture(elementTexture);
    ReleaseTexture(arrowsTexture);
    ReleaseTexture(cursorTexture);
}

void ListOptions::Init(uint8_t rows, bool buttonsMode)
{
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    GetTexture(frameTexture, "ListOptionsFrame");
    GetTexture(elementTexture, "ListOptionsElement");
    GetTexture(arrowsTexture, "ListOptionsArrows");
    GetTexture(cursorTexture, "ListOptionsCursor");
    if (rows > kMaxOptionRows) rows = kMaxOptionRows;
    UnqueueLabels();  // their texts point into the labels
    labels.assign(rows, {});
    for (auto& label : labels) snprintf(label.data(), kOptionLabelSize, "%s", kUnsetLabel);
    // Widgets from an earlier Layout still exist here, and widgetCount keeps their number until
    // the next one.
    rowCount = rows;
    buttonMode = buttonsMode ? 1 : 0;
    focusRow = 0;
}

void ListOptions::SetFont(Font* newFont) { font = newFont; }

void ListOptions::Layout(float x0, float y0, float x1, float y1, float corner, uint8_t visible)
{
    const float left = VirtualToDeviceX(x0);
    const float top = VirtualToDeviceY(y0);
    const float right = VirtualToDeviceX(x1);
    const float bottom = VirtualToDeviceY(y1);
    // One corner in device units, across and down; the two differ because the screen is 640 by
    // 480.
    const float cx = corner / 320.0f;
    const float cy = corner / 240.0f;

    // The frame's corners lie 65% outside the rectangle and 35% inside: of 40 pixels, 26 are
    // outside and 14 inside.
    const float frameXs[4] = {left - 0.65f * cx, left + 0.35f * cx, right - 0.35f * cx, right + 0.65f * cx};
    const float frameYs[4] = {top + 0.65f * cy, top - 0.35f * cy, bottom + 0.35f * cy, bottom - 0.65f * cy};
    FillFrameGrid(frameGrid, frameXs, frameYs);

    visibleRows = visible;
    // Zero visible rows would otherwise divide by zero.
    const float rowHeight = visible ? (top - bottom) / visible : 0.0f;
    const float elementXs[4] = {left, left + 0.75f * rowHeight, right - cx - 0.75f * rowHeight, right - cx};
    const float elementSs[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    for (int column = 0; column < 4; ++column) {
        elementStrip[2 * column] = {elementSs[column], 0.0f, elementXs[column], top, 0.0f};
        // The t coordinate runs up to the number of visible rows, so under GL's default repeat
        // wrapping the row image appears once per row.
        elementStrip[2 * column + 1] = {elementSs[column], static_cast<float>(visible), elementXs[column], bottom,
                                        0.0f};
    }

    arrowX0_ = (left + right) / 2.0f - cx / 2.0f;
    arrowX1_ = (left + right) / 2.0f + cx / 2.0f;
    // With a corner of 64 pixels the arrow spans 11 to 43 pixels above the list.
    upArrowBottom_ = top + 11.0f * cy / 64.0f;
    upArrowTop_ = top + 43.0f * cy / 64.0f;
    downArrowTop_ = bottom - 11.0f * cy / 64.0f;
    downArrowBottom_ = bottom - 43.0f * cy / 64.0f;
    PlaceArrows(false, false);

    thumbX0 = left - 0.525f * cx;
    thumbX1 = left - 0.0875f * cx;
    thumbTop = top - 0.5f * cy;
    thumbBottom = bottom + 0.5f * cy;
    thumbHalf = 28.0f * cy / 128.0f;
    // Negative, since device y falls towards the bottom.
    thumbTravel = thumbBottom - thumbTop;
    PlaceThumb();

    const float pitch = visible ? (y1 - y0) / visible : 0.0f;
    UnqueueLabels();
    labelObjects.assign(visible, TextObject());
    for (int i = 0; i < visible; ++i) {
        TextObject& label = labelObjects[i];
        label.x = x0 + pitch / 2.0f;
        // A pitch of 48 gives text of size 20. With y0 = 100 the first label's y is 480 - (100 +
        // 24 + 10) = 346.
        label.size = pitch * 10.0f / 24.0f;
        label.y = 480.0f - (y0 + pitch / 2.0f + label.size / 2.0f + i * pitch);
        label.align = kAlignLeft;
        SetWidgetTextColour(label, false, 255);
        label.outline = 0;
        label.waveTime = 0.0f;
    }

    // The old widgets leave the font's queue before they are destroyed. The range uses widgetCount
    // because Init may already have changed rowCount.
    if (font && buttons) font->UnqueueRange(&buttons[0], &buttons[0] + widgetCount);
    if (font && sliders) font->UnqueueRange(&sliders[0], &sliders[0] + widgetCount);
    buttons.reset();
    sliders.reset();
    widgetCount = rowCount;
    if (buttonMode) {
        buttons = std::make_unique<Button[]>(rowCount);
        for (int row = 0; row < rowCount; ++row) {
            buttons[row].LoadSkin(2);
            buttons[row].SetFont(font);
            // Every new widget starts unfocused, so a list that holds the focus needs another
            // Focus after Layout.
            buttons[row].Unfocus();
            buttons[row].SetText(kUnsetButtonText);
        }
    } else {
        sliders = std::make_unique<Slider[]>(rowCount);
        for (int row = 0; row < rowCount; ++row) {
            sliders[row].SetFont(font);
            sliders[row].Unfocus();
        }
    }

    // The widgets take the last quarter of the width, shifted left by a corner: x from 100 to 500
    // with a corner of 40 gives 360 to 460.
    widgetX0 = x0 / 4.0f + 3.0f * x1 / 4.0f - corner;
    widgetX1 = x1 - corner;  // the sliders' arrows stay inside the rim
    rowPitch = pitch;
    // At a pitch of 48 a widget is 40 high, with 4.8 left free above it and 3.2 below.
    widgetHeight = rowPitch * 10.0f / 12.0f;
    firstRowY = y0 + 0.1f * rowPitch;
    labelWidth = widgetX0 - (x0 + pitch / 2.0f);
}

void ListOptions::SetRowLabel(int row, const char* text)
{
    if (row < 0 || row >= rowCount) return;
    snprintf(labels[row].data(), kOptionLabelSize, "%s", text ? text : "");
}

void ListOptions::SetFocusRow(int row)
{
    // Row -1 is accepted and means that no row is focused. Only the index changes here; the
    // widgets' own focus is left as it was.
    if (row < -1 || row >= rowCount) return;
    focusRow = static_cast<int8_t>(row);
}

int8_t ListOptions::GetFocusRow() const { return focusRow; }

void ListOptions::Focus()
{
    // Starting with a full delay keeps a direction still held on entry from moving the focus at
    // once.
    repeatTimer = kRepeatDelay;
    stepped_ = false;
    FocusRowWidget(focusRow, true);
}

void ListOptions::Unfocus()
{
    repeatTimer = 0.0f;
    stepped_ = false;
    // This has to come before focusRow is reset, or the widget to unfocus could no longer be
    // found.
    FocusRowWidget(focusRow, false);
    focusRow = -1;
}

void ListOptions::FocusRowWidget(int row, bool focused)
{
    if (Button* button = GetButton(row)) {
        if (focused)
            button->Focus();
        else
            button->Unfocus();
    }
    if (Slider* slider = GetSlider(row)) {
        if (focused)
            slider->Focus();
        else
            slider->Unfocus();
    }
}

Button* ListOptions::GetButton(int row)
{
    // Between Init and Layout the two counts can differ, so the row must lie within both.
    return buttons && row >= 0 && row < rowCount && row < widgetCount ? &buttons[row] : nullptr;
}

Button* ListOptions::GetFocusedButton() { return GetButton(focusRow); }

Slider* ListOptions::GetSlider(int row)
{
    return sliders && row >= 0 && row < rowCount && row < widgetCount ? &sliders[row] : nullptr;
}

Slider* ListOptions::GetFocusedSlider() { return GetSlider(focusRow); }

// Returns 0 unless the focus left the list or a button was clicked. A step and a widget's input
// never share a call.
int ListOptions::HandleInput(float dt, const MenuInput& input, Sound* click, bool canLeaveUp, bool canLeaveDown)
{
    if (rowCount == 0) return 0;
    const int oldRow = focusRow;
    if (input.y > kAxisDeadZone) {
        // A released stick leaves the timer at 0, so a new push steps at once and then repeats
        // after each delay.
        repeatTimer -= dt;
        if (repeatTimer <= 0.0f) {
            if (focusRow < rowCount - 1) {
                ++focusRow;
                PlayWidgetSound(click);
            } else if (canLeaveDown) {
                // The focus goes one past the last row, where no widget is found, and the caller
                // learns of it from the result.
                ++focusRow;
                FocusRowWidget(oldRow, false);
                return kOptionsLeftDown;
            }
            // Also reached at the last row when leaving is not allowed: nothing moves, but the
            // delay restarts.
            scrolledUp = 0;
            repeatTimer = kRepeatDelay;
            stepped_ = true;
        }
    } else if (input.y < -kAxisDeadZone) {
        repeatTimer -= dt;
        if (repeatTimer <= 0.0f) {
            if (focusRow > 0) {
                --focusRow;
                PlayWidgetSound(click);
            } else if (canLeaveUp) {
                // From row 0 this gives -1, the value for no focused row.
                --focusRow;
                FocusRowWidget(oldRow, false);
                return kOptionsLeftUp;
            }
            scrolledUp = 1;
            repeatTimer = kRepeatDelay;
            stepped_ = true;
        }
    } else if (input.y > -kAxisDeadZone && input.y < kAxisDeadZone) {
        repeatTimer = 0.0f;
        stepped_ = false;
    }

    if (focusRow == oldRow) {
        if (Button* button = GetButton(focusRow)) {
            if (button->HandleInput(input)) return kOptionsClicked;
        } else if (Slider* slider = GetSlider(focusRow)) {
            slider->HandleInput(dt, input, click);
        }
    } else {
        // Taking the focus from the old widget also ends a press in progress, so it cannot click
        // later.
        FocusRowWidget(oldRow, false);
        FocusRowWidget(focusRow, true);
    }
    return 0;
}

void ListOptions::Animate(float dt)
{
    // Rows scrolled out of view are animated too, while the labels below exist only for the
    // visible slots.
    for (int row = 0; row < rowCount; ++row) {
        if (Button* button = GetButton(row)) button->Animate(dt);
        if (Slider* slider = GetSlider(row)) slider->Animate(dt);
    }
    for (TextObject& label : labelObjects) label.Animate(dt);
}

void ListOptions::VisibleRows(int& first, int& end) const { ScrollWindow(focusRow, visibleRows, rowCount, first, end); }

void ListOptions::UnqueueLabels()
{
    if (font && !labelObjects.empty())
        font->UnqueueRange(labelObjects.data(), labelObjects.data() + labelObjects.size());
}

void ListOptions::PlaceArrows(bool upPressed, bool downPressed)
{
    // The up arrow is the down arrow's image turned upside down.
    const float upT0 = upPressed ? 0.5f : 0.0f;
    // The pressed image is the lower half of the texture, hence the shift of 0.5 in t.
    const float downT0 = downPressed ? 0.5f : 0.0f;
    SetQuad(upArrow, arrowX0_, upArrowTop_, arrowX1_, upArrowBottom_, 0.5f, upT0 + 0.5f, 1.0f, upT0);
    SetQuad(downArrow, arrowX0_, downArrowTop_, arrowX1_, downArrowBottom_, 0.5f, downT0, 1.0f, downT0 + 0.5f);
}

void ListOptions::PlaceThumb()
{
    float centre = thumbTop;
    // A single row would divide by zero below, so the thumb then stays at the top.
    if (focusRow >= 0 && rowCount > 1) {
        // The focus can stand one past the end after leaving downwards. For row 4 of 9 the thumb
        // sits at 4/8, halfway along.
        const int row = focusRow < rowCount ? focusRow : rowCount - 1;
        centre = thumbTop + row * thumbTravel / (rowCount - 1);
    }
    SetQuad(thumb, thumbX0, centre + thumbHalf, thumbX1, centre - thumbHalf, 0.0f, 0.0f, 1.0f, 1.0f);
}

void ListOptions::Draw(uint8_t alpha, bool withFrame)
{
    if (rowCount == 0) return;
    int first, end;
    VisibleRows(first, end);
    glColor4ub(255, 255, 255, alpha);
    // The frame appears only in the menu state, even when the caller asks for it.
    if (withFrame && g_GameState && g_GameState->id == kStateMenu) {
        BindTexture(frameTexture);
        DrawFrameGrid(frameGrid);
    }
    BindTexture(elementTexture);
    DrawSkinStrip(elementStrip);

    upArrowShown = rowCount != visibleRows && first > 0;
    downArrowShown = rowCount != visibleRows && end < rowCount;
    // When every row fits exactly there is nothing to scroll, and the arrows and thumb are left
    // out.
    if (rowCount != visibleRows) {
        BindTexture(arrowsTexture);
        // An arrow looks pressed only after a step with the stick still held; the delay that Focus
        // starts does not count.
        const bool held = repeatTimer > 0.0f && stepped_;
        PlaceArrows(held && scrolledUp, held && !scrolledUp);
        if (upArrowShown) DrawQuad(upArrow);
        if (downArrowShown) DrawQuad(downArrow);
        BindTexture(cursorTexture);
        PlaceThumb();
        DrawQuad(thumb);
    }

    for (int i = first; i < end && i < rowCount; ++i) {
        const int k = i - first;
        // The window must not run past the label slots that Layout made.
        if (k >= static_cast<int>(labelObjects.size())) break;
        TextObject& label = labelObjects[k];
        label.wave = i == focusRow ? 1 : 0;
        label.colour.a = alpha;
        // A slot shows another row once the list scrolls, so its text is set each frame: with
        // first = 3, row 5 uses slot 2.
        label.text = labels[i].data();
        if (font) {
            FitTextWidth(*font, label, labelWidth);
            font->Queue(&label);
        }
        const float y0 = firstRowY + k * rowPitch;
        if (Button* button = GetButton(i)) {
            // The widget belongs to the row and not to the slot, so it is laid out again wherever
            // the row now stands.
            button->Layout(widgetX0, y0, widgetX1, y0 + widgetHeight);
            button->Draw(alpha, false);
        }
        if (Slider* slider = GetSlider(i)) {
            slider->Layout(widgetX0, y0, widgetX1, y0 + widgetHeight);
            slider->Draw(alpha);
        }
        // Each widget sets its own colour; the next row's parts need it back.
        glColor4ub(255, 255, 255, alpha);
    }
}
