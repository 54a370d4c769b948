// A hidden window with the program's kind of OpenGL context, for tests that draw
// and read pixels back under the virtual X server.
#pragma once
#include "platform/Window.h"

class GlTestWindow {
public:
    GlTestWindow(int width = 640, int height = 480);
    ~GlTestWindow();
    bool Ok() const { return ok_; }
    WindowHandle Handle() const { return window_; }
    // Saves the back buffer as <artefacts>/<name>.png for a person to look at.
    bool SaveScreenshot(const char* name) const;

private:
    WindowHandle window_ = nullptr;
    bool ok_ = false;
    int width_;
    int height_;
};
