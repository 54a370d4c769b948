/*
 * Runs the launcher from start to end inside ShowLauncher: it loads the options if needed,
 * prepares the dialog, opens a window cut to the shape and loops until the dialog is done or a
 * quit signal comes. Each pass hands the waiting events to the dialog, draws a frame when there is
 * a reason to, calls the hook and then shows the frame. g_RunningDialog and g_RunningWindow are
 * set just for the loop, and the accessor functions answer from them.
 */
#include "shell/launcher/Launcher.h"

#include "shell/settings/GameOptions.h"
#include "platform/LauncherWindow.h"
#include "platform/QuitSignals.h"
#include "shell/launcher/LauncherBitmaps.h"
#include "shell/launcher/LauncherDialog.h"
#include "shell/launcher/LauncherShape.h"

#include <GL/gl.h>

#include <vector>

namespace {

constexpr int kIdleWaitMs = 15;

LauncherFrameHook g_FrameHook = nullptr;
LauncherDialog* g_RunningDialog = nullptr;
LauncherWindow* g_RunningWindow = nullptr;
int g_DrawnFrames = 0;

GLuint UploadBackground()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A row is 377 * 3 = 1131 bytes, not a multiple of 4, so the default alignment would skew the
    // picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kLauncherBitmapWidth, kLauncherBitmapHeight, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 g_LauncherBackgroundPixels);
    return texture;
}

}  // namespace

void SetLauncherFrameHook(LauncherFrameHook hook) { g_FrameHook = hook; }
LauncherDialog* RunningLauncherDialog() { return g_RunningDialog; }
void GetLauncherPosition(int& x, int& y) { GetLauncherWindowPosition(g_RunningWindow, x, y); }
int LauncherFramesDrawn() { return g_DrawnFrames; }
bool IsLauncherShaped() { return IsLauncherWindowShaped(g_RunningWindow); }

void ShowLauncher()
{
    if (!g_GameOptIni.loaded) LoadGameOptions();

    LauncherDialog dialog;
    dialog.Init();
    // The dialog's template makes its client area the size of the bitmaps.
    const int width = kLauncherBitmapWidth;
    const int height = kLauncherBitmapHeight;
    std::vector<RegionRect> shape = LoadLauncherShape();
    std::vector<uint8_t> mask =
        RasteriseRegion(shape, static_cast<float>(width) / kLauncherBitmapWidth,
                        static_cast<float>(height) / kLauncherBitmapHeight, width, height);
    LauncherWindow* window = CreateLauncherWindow("Dunaveer", width, height, mask);
    if (!window) {
        // Nowhere to show the dialog: the game goes on with the choices already saved.
        dialog.Accept();
        return;
    }
    GLuint background = UploadBackground();
    g_RunningDialog = &dialog;
    g_RunningWindow = window;

    std::vector<LauncherEvent> events;
    // The dialog is drawn again only for a few frames after something came in (ImGui
    // lays a dropped list out over its first frames); an idle dialog draws nothing.
    constexpr int kFramesAfterInput = 4;
    int framesToDraw = kFramesAfterInput;
    // A quit signal closes the dialog without saving its choices.
    for (int frame = 0; !dialog.Done() && !QuitSignalReceived(); ++frame) {
        if (PollLauncherEvents(window, kIdleWaitMs, events)) framesToDraw = kFramesAfterInput;
        for (const LauncherEvent& event : events) {
            int x = 0, y = 0, newX = 0, newY = 0;
            // Read again for each event, since an earlier one in the same batch may have moved the
            // window.
            GetLauncherWindowPosition(window, x, y);
            if (dialog.OnMouseEvent(event, x, y, newX, newY)) MoveLauncherWindow(window, newX, newY);
        }
        // Enter may just have accepted the dialog, so no further frame is drawn and the hook is
        // not called.
        if (dialog.Done()) break;
        // While ListOpen holds, every pass draws, and framesToDraw may fall below 0 until the next
        // input sets it back to 4.
        const bool draw = framesToDraw > 0 || dialog.ListOpen();
        if (draw) {
            --framesToDraw;
            ++g_DrawnFrames;
            BeginLauncherFrame(window);
            dialog.Draw(background);
            RenderLauncherFrame(window);
        }
        if (g_FrameHook) g_FrameHook(frame);
        if (draw) PresentLauncherFrame(window);
    }

    // dialog is a local and the window is about to go, so neither pointer may outlive this point.
    g_RunningDialog = nullptr;
    g_RunningWindow = nullptr;
    // The texture belongs to this window's context, which must be current for the delete and still
    // exist.
    MakeLauncherContextCurrent(window);
    glDeleteTextures(1, &background);
    DestroyLauncherWindow(window);
}
