// The launcher dialog: its controls at their dialog-unit positions, what it reads
// from and writes to computer.ini, the caption rectangles that toggle the switches
// and dragging the captionless window. ShowLauncher runs it in a window of its own.
#pragma once
#include <cstdint>

#include "platform/LauncherWindow.h"
#include "shell/launcher/LauncherCombo.h"

// Control ids of the dialog.
enum LauncherControlId : int {
    kLauncherOk = 1,
    kLauncherDevice = 1000,
    kLauncherResolution = 1001,
    kLauncherRate = 1010,
    kLauncherLanguage = 1011,
    kLauncherBuffer = 1013,
    kLauncherProgram = 1014,
    kLauncherCompress = 1015,
    kLauncherRange = 1016,
    kLauncherLanguageText = 1017,
    kLauncherTextureQuality = 1020,
};

struct LauncherRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool StrictlyContains(int x, int y) const { return x > left && x < right && y > top && y < bottom; }
};

// The client size of the dialog: its template's size in units of the 8-point dialog font.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

class LauncherDialog {
public:
    // Set-up: the device and mode lists, then the choices held in computer.ini.
    void Init();

    // Input, in the order the window delivers it. windowX, windowY: the window's
    // position on the screen; a drag returns true with the new position.
    bool OnMouseEvent(const LauncherEvent& event, int windowX, int windowY, int& newX, int& newY);
    // The resolution list's choice changed: the rate list follows it.
    void OnResolutionChanged();
    // OK: writes the choices into computer.ini, saves it and ends the dialog.
    void Accept();

    // Drawing the controls with ImGui over the background texture.
    void Draw(unsigned int backgroundTexture);

    // Queries
    bool Done() const { return done_; }
    bool ListOpen() const { return popupOpen_; }
    bool Checked(int controlId) const;
    void SetChecked(int controlId, bool checked);
    // The control's rectangle in client pixels.
    static LauncherRect ControlRect(int controlId);
    // Where the last frame drew an entry of an open list (for tests that click it).
    bool ListItemRect(int controlId, int item, LauncherRect& rect) const;
    // Where the last frame drew the open list itself.
    bool OpenListRect(int controlId, LauncherRect& rect) const;
    LauncherCombo& Combo(int controlId);
    // True when the last frame drew an entry of the list wider than its closed box.
    bool TextClipped(int controlId) const;

private:
    bool PressedOnControl(int x, int y) const;
    void DrawCombo(int controlId, LauncherCombo& combo);

    LauncherCombo device_;
    LauncherCombo resolution_;
    LauncherCombo rate_{true};
    LauncherCombo language_;
    LauncherCombo textureQuality_;
    bool program_ = false;
    bool compress_ = false;
    bool range_ = false;
    bool buffer_ = false;
    bool done_ = false;
    bool dragging_ = false;        // the left button went down on the dialog itself
    int pressedLabel_ = -1;        // caption rectangle the left button went down in
    int dragPointX_ = 0;           // where the drag's press was, screen pixels
    int dragPointY_ = 0;
    int dragWindowX_ = 0;          // where the window stood at the press
    int dragWindowY_ = 0;
    std::vector<int> clippedLists_;  // lists whose texts did not fit their boxes in the last frame
    bool popupOpen_ = false;       // a list was dropped in the last frame
    int openListId_ = 0;
    int openListFrames_ = 0;       // frames the list has been open
    LauncherRect openListRect_;
    std::vector<LauncherRect> openListItems_;
};
