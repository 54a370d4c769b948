/*
 * Opens a platform window with a GL context, installs the GL texture and body dressing hooks, and
 * writes the frame out as a PNG. Check Ok() before drawing: after a failed start the hooks are not
 * installed.
 */
#include "tests/support/GlTestWindow.h"

#include "platform/Files.h"
#include "graphics/textures/TextureUploads.h"
#include "platform/GlContext.h"
#include "tests/support/PngWriter.h"
#include "world/bodies/BodyDressing.h"

#include <GL/gl.h>

#include <string>
#include <vector>

GlTestWindow::GlTestWindow(int width, int height) : width_(width), height_(height)
{
    window_ = CreatePlatformWindow("test", width, height, true);
    ok_ = window_ && CreateGlContext(window_);
    if (!ok_) return;
    glViewport(0, 0, width, height);
    InstallGlTextureUploads();
    InstallGlBodyDressing();
}

GlTestWindow::~GlTestWindow()
{
    // The context goes before the window it was made for.
    if (ok_) DestroyGlContext();
    DestroyPlatformWindow(window_);
}

bool GlTestWindow::SaveScreenshot(const char* name) const
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width_) * height_ * 3);
    // Rows are packed without padding; the default alignment of 4 would pad a row whose width * 3
    // is no multiple of 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<unsigned char> topDown;
    topDown.reserve(pixels.size());
    // GL returns the bottom row first, so the rows are copied in reverse.
    for (int row = height_ - 1; row >= 0; --row) {
        auto first = pixels.begin() + static_cast<long>(row) * width_ * 3;
        topDown.insert(topDown.end(), first, first + static_cast<long>(width_) * 3);
    }
    MakeDirectories(DNV_ARTEFACTS);
    return WritePng(std::string(DNV_ARTEFACTS) + "/" + name + ".png", width_, height_, topDown);
}
