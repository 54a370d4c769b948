/*
 * Turns the saved graphics choices into an ImGui dialog, and the player's picks back into
 * g_DisplayMode, the renderer's switches and computer.ini. Init must run first, as it fills the
 * lists and reads the switches. Draw then shows the controls and records which list is open and
 * where, and OnMouseEvent relies on that record to tell a press on a control from a caption click
 * or a window drag. Picks change just the dialog's own members until Accept copies them out, saves
 * them and sets done_, which ends the caller's loop.
 */
#include "shell/launcher/LauncherDialog.h"

#include "shell/settings/ComputerIni.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/RenderSwitches.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

namespace {

// The 8-point dialog font's base units: 6 pixels across per 4 units, 13 down per 8.
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

constexpr int kWindowFallbackWidth = 800;
constexpr int kWindowFallbackHeight = 600;
constexpr int kTextureQualityCount = 4;

// Rounds halves away from zero, with a 64-bit product so that it cannot overflow: 35 units across
// are 210 / 4 = 52.5, which gives 53 pixels.
int MulDiv(int value, int numerator, int denominator)
{
    long long product = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

struct ControlTemplate {
    int id;
    int x, y, width, height;  // dialog units; a list's height is its dropped height
};

// The two language entries keep their places here although Draw does not show them.
const ControlTemplate kControls[] = {
    {kLauncherDevice, 97, 108, 117, 205},     {kLauncherResolution, 97, 124, 72, 190},
    {kLauncherRate, 169, 124, 45, 245},       {kLauncherProgram, 35, 148, 8, 8},
    {kLauncherCompress, 35, 158, 8, 8},       {kLauncherRange, 35, 168, 8, 8},
    {kLauncherBuffer, 35, 178, 8, 8},         {kLauncherTextureQuality, 145, 159, 70, 200},
    {kLauncherLanguage, 103, 10, 90, 95},     {kLauncherLanguageText, 36, 186, 34, 8},
    {kLauncherOk, 165, 182, 50, 14},
};

const ControlTemplate* FindControl(int id)
{
    for (const ControlTemplate& control : kControls)
        if (control.id == id) return &control;
    return nullptr;
}

// Tells apart the controls whose template height is not the height of the box itself; ControlRect
// gives these one line instead.
bool IsList(int id)
{
    return id == kLauncherDevice || id == kLauncherResolution || id == kLauncherRate || id == kLauncherLanguage ||
           id == kLauncherTextureQuality;
}

// A closed list is one line of the dialog font high with its frame.
constexpr int kListLineHeight = 21;

// The captions drawn in the background that toggle the switch beside them.
struct LabelRect {
    // In client pixels, unlike the dialog units of kControls.
    LauncherRect rect;
    int controlId;
};
const LabelRect kLabels[] = {
    {{69, 240, 160, 254}, kLauncherProgram},
    {{69, 256, 173, 270}, kLauncherCompress},
    {{69, 272, 181, 286}, kLauncherRange},
    {{69, 288, 225, 302}, kLauncherBuffer},
};

const char* const kTextureQualityNames[kTextureQualityCount] = {"High", "Medium", "Low", "Very low"};

// Accept stores -1 as the device when that list is empty; read back through here it becomes 0.
int ReadNonNegative(const char* key)
{
    int32_t value = 0;
    g_ComputerIni.GetInt32("GRAPHICS", key, value, 0);
    return std::max(value, 0);
}

// Any value but 0 counts as on; Accept writes back 1 or 0.
bool ReadSwitch(const char* key)
{
    int32_t value = 0;
    g_ComputerIni.GetInt32("ENGINE", key, value, 0);
    return value != 0;
}

}  // namespace

int DialogUnitsToPixelsX(int units) { return MulDiv(units, kBaseUnitX, 4); }
int DialogUnitsToPixelsY(int units) { return MulDiv(units, kBaseUnitY, 8); }

LauncherRect LauncherDialog::ControlRect(int controlId)
{
    const ControlTemplate* control = FindControl(controlId);
    if (!control) return {};
    LauncherRect rect;
    rect.left = DialogUnitsToPixelsX(control->x);
    rect.top = DialogUnitsToPixelsY(control->y);
    // Converts the sum rather than the width, so that controls sharing an edge in units share it
    // in pixels: the resolution list ends at 97 + 72 = 169 units, where the rate list begins, and
    // both give 254.
    rect.right = DialogUnitsToPixelsX(control->x + control->width);
    // The device list starts at 108 units, 176 pixels, so its closed box ends at 197.
    rect.bottom = IsList(controlId) ? rect.top + kListLineHeight : DialogUnitsToPixelsY(control->y + control->height);
    return rect;
}

void LauncherDialog::Init()
{
    // The fill functions below read g_DisplayDeviceNames and g_DisplayModes, so the enumeration
    // comes first.
    EnumDisplayDeviceNames();
    EnumDisplayModes();

    FillDeviceList(device_, ReadNonNegative("Device"));
    int resolution = ReadNonNegative("Resolution");
    int rate = ReadNonNegative("Frequency");
    // The saved rate is a number within the chosen mode's own list, so both lists are filled in
    // one call.
    FillModeLists(resolution_, rate_, resolution, rate);
    int32_t language = 0;
    g_ComputerIni.GetInt32("GRAPHICS", "Language", language, 0);
    int32_t clamped = std::clamp(language, 0, 1);
    if (clamped != language) g_ComputerIni.SetInt32("GRAPHICS", "Language", clamped);
    FillLanguageList(language_, clamped);

    program_ = ReadSwitch("PROGRAM");
    buffer_ = ReadSwitch("BUFFER");
    compress_ = ReadSwitch("COMPRESS");
    range_ = ReadSwitch("RANGE");
    // The globals take the saved values already here, so they are set even when a quit signal
    // closes the dialog before Accept.
    g_UseVertexPrograms = program_;
    g_UseVertexBuffers = buffer_;
    g_UseTextureCompression = compress_;
    g_UseDrawRangeElements = range_;
    int16_t quality = 0;
    g_ComputerIni.GetInt16("ENGINE", "TEXTUREQ", quality, 0);
    // A quality the list does not have would leave nothing chosen and reach the textures.
    g_TextureQuality = std::clamp<int16_t>(quality, 0, kTextureQualityCount - 1);

    textureQuality_.Clear();
    for (int i = 0; i < kTextureQualityCount; ++i) textureQuality_.Add(kTextureQualityNames[i], i);
    // Here and in Accept the place in the list is itself the quality number, so the names have to
    // stay in this order.
    textureQuality_.selected = g_TextureQuality;
}

bool LauncherDialog::Checked(int controlId) const
{
    switch (controlId) {
    case kLauncherProgram: return program_;
    case kLauncherCompress: return compress_;
    case kLauncherRange: return range_;
    case kLauncherBuffer: return buffer_;
    default: return false;
    }
}

void LauncherDialog::SetChecked(int controlId, bool checked)
{
    switch (controlId) {
    case kLauncherProgram: program_ = checked; break;
    case kLauncherCompress: compress_ = checked; break;
    case kLauncherRange: range_ = checked; break;
    case kLauncherBuffer: buffer_ = checked; break;
    default: break;
    }
}

// Any id not named here gets the texture quality list, so callers must pass the id of a list.
LauncherCombo& LauncherDialog::Combo(int controlId)
{
    switch (controlId) {
    case kLauncherDevice: return device_;
    case kLauncherResolution: return resolution_;
    case kLauncherRate: return rate_;
    case kLauncherLanguage: return language_;
    default: return textureQuality_;
    }
}

// Answers from the rectangles DrawCombo recorded in the last frame. It is false, with rect left
// alone, for a list that is closed, not yet placed, or has no such item.
bool LauncherDialog::ListItemRect(int controlId, int item, LauncherRect& rect) const
{
    // A list is laid out and placed over its first frames before it shows.
    constexpr int kFramesToPlaceAList = 3;
    if (!popupOpen_ || openListFrames_ < kFramesToPlaceAList || controlId != openListId_ || item < 0 ||
        item >= static_cast<int>(openListItems_.size()))
        return false;
    rect = openListItems_[item];
    return true;
}

bool LauncherDialog::OpenListRect(int controlId, LauncherRect& rect) const
{
    LauncherRect first;
    // Asking for item 0 reuses all the checks of ListItemRect, so an open list without entries
    // gives false too.
    if (!ListItemRect(controlId, 0, first)) return false;
    rect = openListRect_;
    return true;
}

void LauncherDialog::OnResolutionChanged()
{
    // Both numbers are passed by value, so they survive the clearing of the very lists they come
    // from. The rate is carried over as its number in the list, not in hertz.
    FillModeLists(resolution_, rate_, std::max(resolution_.SelectedData(), 0), rate_.SelectedData());
    // The new mode may not have the old rate: its lowest rate is then shown chosen,
    // as OK would take it, rather than an empty box.
    if (rate_.selected < 0)
        for (size_t i = 0; i < rate_.items.size(); ++i)
            if (rate_.items[i].data == 1) rate_.selected = static_cast<int>(i);
}

// Reflects the last Draw, which rebuilds clippedLists_; before the first one nothing counts as
// clipped.
bool LauncherDialog::TextClipped(int controlId) const
{
    return std::find(clippedLists_.begin(), clippedLists_.end(), controlId) != clippedLists_.end();
}

bool LauncherDialog::PressedOnControl(int x, int y) const
{
    if (popupOpen_) return true;  // a dropped list takes the click
    for (const ControlTemplate& control : kControls) {
        // A press at their places is therefore free to start a drag.
        if (control.id == kLauncherLanguage || control.id == kLauncherLanguageText) continue;  // hidden
        if (ControlRect(control.id).Contains(x, y)) return true;
    }
    return false;
}

// True means that newX and newY hold a place to move the window to; otherwise the caller must not
// use them. Client coordinates find controls and captions, screen coordinates measure a drag.
bool LauncherDialog::OnMouseEvent(const LauncherEvent& event, int windowX, int windowY, int& newX, int& newY)
{
    switch (event.kind) {
    case LauncherEventKind::MouseDown:
    case LauncherEventKind::MouseUp: {
        bool down = event.kind == LauncherEventKind::MouseDown;
        // ImGui handles the control itself during Draw, so this press must start neither a drag
        // nor a caption toggle.
        if (down && PressedOnControl(event.x, event.y)) {
            dragging_ = false;
            pressedLabel_ = -1;
            return false;
        }
        int label = -1;
        for (int i = 0; i < 4; ++i)
            if (kLabels[i].rect.StrictlyContains(event.x, event.y)) label = i;
        // A caption toggles its box only when pressed and released inside it.
        if (!down && label >= 0 && label == pressedLabel_)
            SetChecked(kLabels[label].controlId, !Checked(kLabels[label].controlId));
        // A release sets this back to -1, so one press toggles a switch at most once.
        pressedLabel_ = down ? label : -1;
        dragging_ = down;
        // Screen coordinates, because client coordinates change as the window moves under the
        // mouse.
        dragPointX_ = event.screenX;
        dragPointY_ = event.screenY;
        dragWindowX_ = windowX;
        dragWindowY_ = windowY;
        return false;
    }
    case LauncherEventKind::MouseMove: {
        // A window at x 300 pressed at screen x 500 goes to 300 + 520 - 500 = 320 when the mouse
        // reaches 520.
        if (!event.leftHeld || !dragging_) return false;
        // Measured from the press, so a fast drag whose moves queue up behind each
        // other moves the window by the mouse's travel, no more and no less.
        newX = dragWindowX_ + event.screenX - dragPointX_;
        newY = dragWindowY_ + event.screenY - dragPointY_;
        return newX != windowX || newY != windowY;
    }
    case LauncherEventKind::Enter:
        // While a list is dropped, Enter does not close the dialog.
        if (!popupOpen_) Accept();
        return false;
    }
    return false;
}

// Also called by ShowLauncher when no window could be made, so it must work after Init alone,
// without a single Draw.
void LauncherDialog::Accept()
{
    const int modeCount = static_cast<int>(g_DisplayModes.size());
    g_ComputerIni.SetInt32("GRAPHICS", "Device", device_.SelectedData());

    // Nothing chosen reads as -1 and becomes 0, the window.
    int resolution = std::max(resolution_.SelectedData(), 0);
    if (resolution > modeCount) resolution = 0;
    // Resolution 3 is g_DisplayModes[2]. For the window ChooseWindowMode supplies the index, and a
    // negative one leads to the fallback size.
    int sourceMode = resolution - 1;
    if (resolution == 0) sourceMode = ChooseWindowMode(g_DisplayModes, g_DesktopMode);
    if (sourceMode >= 0) {
        g_DisplayMode.width = g_DisplayModes[sourceMode].width;
        g_DisplayMode.height = g_DisplayModes[sourceMode].height;
    } else {
        // No mode of this machine fits the game: it plays in a window of its smallest size.
        g_DisplayMode.width = kWindowFallbackWidth;
        g_DisplayMode.height = kWindowFallbackHeight;
    }
    g_ComputerIni.SetInt32("GRAPHICS", "Resolution", resolution);

    int rate = std::max(rate_.SelectedData(), 0);
    int32_t hertz = 0;
    if (modeCount > 0) {
        // The window's list has the single number 0, so rate is 0 then and hertz stays 0; mode 0
        // merely gives a valid index.
        const std::vector<int32_t>& rates = g_DisplayModes[resolution != 0 ? resolution - 1 : 0].rates;
        // Rates count from 1: with 60, 75 and 85 Hz, rate 2 gives 75. A full-screen mode with no
        // rate chosen takes the first one below.
        if (rate != 0 && rate <= static_cast<int>(rates.size())) hertz = rates[rate - 1];
        else if (rate == 0 && resolution != 0 && !rates.empty()) hertz = rates.front();
    }
    // Leaves exactly one rate in g_DisplayMode, 0 when none was found.
    g_DisplayMode.rates.assign(1, hertz);
    // Stored as the number in the list, as Init reads it, not as hertz.
    g_ComputerIni.SetInt32("GRAPHICS", "Frequency", rate);

    g_ComputerIni.SetInt32("GRAPHICS", "Language", language_.SelectedData());

    g_UseVertexPrograms = program_;
    g_UseVertexBuffers = buffer_;
    g_UseTextureCompression = compress_;
    g_UseDrawRangeElements = range_;
    // The clamp turns a selected of -1, nothing chosen, into quality 0.
    g_TextureQuality = static_cast<int16_t>(std::clamp(textureQuality_.selected, 0, kTextureQualityCount - 1));
    g_ComputerIni.SetInt16("ENGINE", "TEXTUREQ", g_TextureQuality);
    g_ComputerIni.SetInt32("ENGINE", "PROGRAM", program_ ? 1 : 0);
    g_ComputerIni.SetInt32("ENGINE", "BUFFER", buffer_ ? 1 : 0);
    g_ComputerIni.SetInt32("ENGINE", "COMPRESS", compress_ ? 1 : 0);
    g_ComputerIni.SetInt32("ENGINE", "RANGE", range_ ? 1 : 0);

    // Comes after all the Set calls, so that the file receives every choice.
    g_ComputerIni.Save("computer.ini");
    done_ = true;
}

// Draws one list and, while it is dropped, records its id, its age in frames and its rectangles
// for ListItemRect, OpenListRect and PressedOnControl.
void LauncherDialog::DrawCombo(int controlId, LauncherCombo& combo)
{
    const ControlTemplate* control = FindControl(controlId);
    LauncherRect rect = ControlRect(controlId);
    ImGui::SetCursorPos(ImVec2(static_cast<float>(rect.left), static_cast<float>(rect.top)));
    ImGui::SetNextItemWidth(static_cast<float>(rect.right - rect.left));
    // The dropped list is as high as the template says, below the closed box, but no
    // higher than the window the shape cuts it to: a longer list scrolls.
    float dropped = static_cast<float>(DialogUnitsToPixelsY(control->height) - kListLineHeight);
    float boxBottom = static_cast<float>(rect.top) + ImGui::GetFrameHeight();
    float room = ImGui::GetIO().DisplaySize.y - ImGui::GetStyle().DisplaySafeAreaPadding.y - boxBottom;
    // The device list's 205 units are 333 pixels, less 21 for the box 312. Under a box ending at
    // 197 in a window 378 high fewer than that are left, so room decides. One line stays even when
    // room is smaller.
    dropped = std::max(std::min(dropped, room), ImGui::GetFrameHeight());
    ImGui::SetNextWindowSizeConstraints(ImVec2(static_cast<float>(rect.right - rect.left), 0), ImVec2(FLT_MAX, dropped));
    // Room for text in the closed box: its width less the arrow and the padding.
    float textRoom = static_cast<float>(rect.right - rect.left) - ImGui::GetFrameHeight() -
                     2 * ImGui::GetStyle().FramePadding.x;
    // Measures in the list font that Draw has pushed. One text that is too wide is enough, so the
    // id goes in once.
    for (const LauncherComboItem& item : combo.items)
        if (ImGui::CalcTextSize(item.text.c_str()).x > textRoom) {
            clippedLists_.push_back(controlId);
            break;
        }
    char id[16];
    // ImGui does not show what follows ##, so the id names the control without drawing a caption.
    snprintf(id, sizeof id, "##%d", controlId);
    // False while the list is closed; EndCombo may be called only after a true result, so this
    // return skips it.
    if (!ImGui::BeginCombo(id, combo.SelectedText(), ImGuiComboFlags_None)) return;
    popupOpen_ = true;
    // Counts the frames in a row that this list has been open. Draw sets openListId_ to 0 after a
    // frame without an open list, so a list opened again starts at 1.
    openListFrames_ = openListId_ == controlId ? openListFrames_ + 1 : 1;
    openListId_ = controlId;
    openListItems_.clear();
    ImVec2 listPos = ImGui::GetWindowPos();
    ImVec2 listSize = ImGui::GetWindowSize();
    openListRect_ = {static_cast<int>(listPos.x), static_cast<int>(listPos.y), static_cast<int>(listPos.x + listSize.x),
                     static_cast<int>(listPos.y + listSize.y)};
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(combo.items.size()); ++i) {
        // The index keeps entries with equal texts apart, as ImGui otherwise derives their ids
        // from the text.
        ImGui::PushID(i);
        if (ImGui::Selectable(combo.items[i].text.c_str(), i == combo.selected)) chosen = i;
        if (i == combo.selected && ImGui::IsWindowAppearing()) ImGui::SetItemDefaultFocus();
        ImVec2 min = ImGui::GetItemRectMin();
        ImVec2 max = ImGui::GetItemRectMax();
        openListItems_.push_back({static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x),
                                  static_cast<int>(max.y)});
        ImGui::PopID();
    }
    ImGui::EndCombo();
    // Applied after the loop, because OnResolutionChanged clears and refills the list the loop
    // walks. Draw reaches the rate list later, so it shows the new rates in the same frame.
    if (chosen >= 0 && chosen != combo.selected) {
        combo.selected = chosen;
        if (controlId == kLauncherResolution) OnResolutionChanged();
    }
}

void LauncherDialog::Draw(unsigned int backgroundTexture)
{
    ImGuiIO& io = ImGui::GetIO();
    // Bitmap 115 stretched over the whole client area.
    ImGui::GetBackgroundDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(backgroundTexture)),
                                             ImVec2(0, 0), io.DisplaySize);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("Dunaveer", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    // Begin has used both values by now; they must not reach windows begun later, such as a
    // dropped list.
    ImGui::PopStyleVar(2);
    // popupOpen_ still describes the previous frame here. It has to be read before it is cleared,
    // and cleared before the DrawCombo calls that set it again.
    if (!popupOpen_) openListId_ = 0;
    popupOpen_ = false;

    clippedLists_.clear();
    // The lists in the smaller cut of the font, centred in their one-line boxes.
    ImFont* listFont = io.Fonts->Fonts.Size > 1 ? io.Fonts->Fonts[1] : ImGui::GetFont();
    ImGui::PushFont(listFont);
    // The padding above and below fills the line up to 21 pixels: a font 13 high gets 4 on each
    // side.
    const ImVec2 listPadding(1, (kListLineHeight - listFont->FontSize) / 2);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, listPadding);
    DrawCombo(kLauncherDevice, device_);
    DrawCombo(kLauncherResolution, resolution_);
    DrawCombo(kLauncherRate, rate_);
    ImGui::PopStyleVar();

    // A checkbox is as high as the font plus its frame padding, so 0 keeps it small.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, 0));
    for (int id : {kLauncherProgram, kLauncherCompress, kLauncherRange, kLauncherBuffer}) {
        LauncherRect rect = ControlRect(id);
        ImGui::SetCursorPos(ImVec2(static_cast<float>(rect.left), static_cast<float>(rect.top)));
        // ImGui flips this copy, and SetChecked stores it when the box was clicked.
        bool checked = Checked(id);
        char label[16];
        snprintf(label, sizeof label, "##%d", id);
        if (ImGui::Checkbox(label, &checked)) SetChecked(id, checked);
    }
    ImGui::PopStyleVar();

    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, listPadding);
    DrawCombo(kLauncherTextureQuality, textureQuality_);
    ImGui::PopStyleVar();
    ImGui::PopFont();

    LauncherRect ok = ControlRect(kLauncherOk);
    ImGui::SetCursorPos(ImVec2(static_cast<float>(ok.left), static_cast<float>(ok.top)));
    // Accept sets done_ in the middle of the frame, but the frame is still finished, as Begin
    // needs its End; ShowLauncher tests Done before the next pass.
    if (ImGui::Button("OK", ImVec2(static_cast<float>(ok.right - ok.left), static_cast<float>(ok.bottom - ok.top))))
        Accept();
    ImGui::End();
}
