#include "tests/support/GlTestWindow.h"

#include "platform/Files.h"
#include "platform/GlContext.h"

#include <GL/gl.h>

#include <string>
#include <vector>

GlTestWindow::GlTestWindow(int width, int height) : width_(width), height_(height)
{
    window_ = CreatePlatformWindow("test", width, height, true);
    ok_ = window_ && CreateGlContext(window_);
    if (ok_) glViewport(0, 0, width, height);
}

GlTestWindow::~GlTestWindow() { DestroyPlatformWindow(window_); }

bool GlTestWindow::SaveScreenshot(const char* name) const
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width_) * height_ * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    MakeDirectories(DNV_ARTEFACTS);
    std::string path = std::string(DNV_ARTEFACTS) + "/" + name + ".ppm";
    FILE* file = OpenFile(path.c_str(), "wb");
    if (!file) return false;
    fprintf(file, "P6\n%d %d\n255\n", width_, height_);
    for (int row = height_ - 1; row >= 0; --row)
        fwrite(&pixels[static_cast<size_t>(row) * width_ * 3], 1, static_cast<size_t>(width_) * 3, file);
    fclose(file);
    return true;
}
