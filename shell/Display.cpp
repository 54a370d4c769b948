#include "shell/Display.h"

#include "platform/GlContext.h"
#include "shell/DisplayMode.h"
#include "shell/GlExtensions.h"
#include "shell/MainWindow.h"

#include <GL/gl.h>

std::vector<DisplayMode> g_DisplayModes;
DisplayMode g_DisplayMode;
DisplayMode g_DesktopMode;

namespace {

void SetFixedState()
{
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_NORMALIZE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GEQUAL, 1.0f / 255.0f);
    glViewport(0, 0, g_DisplayMode.width, g_DisplayMode.height);
}

}  // namespace

// Until the display modes are chosen in the launcher, the game runs in a window
// of the size the launcher left in g_DisplayMode.
void InitDisplay(int8_t, int8_t, int8_t)
{
    CreateGlContext(g_MainDC);
    InitGLExtensions();
    SetFixedState();
}

void ShutdownDisplay() {}

// A windowed game leaves the desktop alone.
void RestoreDesktopMode() {}
void ReturnToFullscreen() {}

void PresentFrame() { SwapWindowBuffers(g_MainDC); }
