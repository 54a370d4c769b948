#include "platform/LauncherWindow.h"

#include "platform/SdlVideo.h"

#include <GL/gl.h>
#include <SDL.h>
#include <SDL_shape.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl2.h>
#include <backends/imgui_impl_sdl.h>

struct LauncherWindow {
    SDL_Window* sdlWindow = nullptr;
    SDL_GLContext context = nullptr;
    bool shaped = false;
    int width = 0;
    int height = 0;
    // The pointer as the events tell it: ImGui's SDL back end asks the X server
    // instead, which knows nothing of events put into the queue by tests.
    int mouseX = -1;
    int mouseY = -1;
    bool leftDown = false;
    bool leftPressedThisFrame = false;
    int originX = 0;  // where the window stood for the events being taken
    int originY = 0;
};

namespace {

bool ApplyShape(SDL_Window* window, int width, int height, const std::vector<uint8_t>& shape)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            size_t at = static_cast<size_t>(y) * width + x;
            uint8_t inside = at < shape.size() && shape[at] ? 255 : 0;
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = inside;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_WindowShapeMode mode;
    mode.mode = ShapeModeBinarizeAlpha;
    mode.parameters.binarizationCutoff = 128;
    bool ok = SDL_SetWindowShape(window, surface, &mode) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

LauncherWindow* CreateLauncherWindow(const char* title, int width, int height, const std::vector<uint8_t>& shape)
{
    if (!EnsureSdlVideo()) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Rect bounds = {0, 0, 640, 480};
    SDL_GetDisplayBounds(0, &bounds);
    int x = bounds.x + (bounds.w - width) / 2;
    int y = bounds.y + (bounds.h - height) / 2;

    auto* window = new LauncherWindow;
    window->width = width;
    window->height = height;
    window->sdlWindow = SDL_CreateShapedWindow(title, x, y, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS);
    if (window->sdlWindow) {
        window->shaped = ApplyShape(window->sdlWindow, width, height, shape);
    } else {
        // Without the shape extension the dialog is a plain borderless window.
        window->sdlWindow = SDL_CreateWindow(title, x, y, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS);
    }
    if (!window->sdlWindow) {
        delete window;
        return nullptr;
    }
    SDL_SetWindowPosition(window->sdlWindow, x, y);
    SDL_ShowWindow(window->sdlWindow);
    SDL_GetWindowPosition(window->sdlWindow, &window->originX, &window->originY);
    window->context = SDL_GL_CreateContext(window->sdlWindow);
    if (!window->context) {
        SDL_DestroyWindow(window->sdlWindow);
        delete window;
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->sdlWindow, window->context);
    SDL_GL_SetSwapInterval(0);
    // The dialog takes no input focus by itself: its mouse input and Return reach it
    // whichever window has the focus.
    SDL_RaiseWindow(window->sdlWindow);
    SDL_PumpEvents();

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the dialog keeps no layout file
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    ImGui::StyleColorsLight();
    // The lists' texts in a smaller cut of the same font: the template's narrow
    // boxes (the rate list) hold " Default" and "144 Hz" beside their arrows.
    io.Fonts->AddFontDefault();
    ImFontConfig compact;
    compact.SizePixels = 10.0f;
    io.Fonts->AddFontDefault(&compact);
    ImGui_ImplSDL2_InitForOpenGL(window->sdlWindow, window->context);
    ImGui_ImplOpenGL2_Init();
    return window;
}

void MakeLauncherContextCurrent(LauncherWindow* window)
{
    if (window) SDL_GL_MakeCurrent(window->sdlWindow, window->context);
}

void DestroyLauncherWindow(LauncherWindow* window)
{
    if (!window) return;
    // ImGui's GL back end deletes its font texture in the context it was made in.
    MakeLauncherContextCurrent(window);
    ImGui_ImplOpenGL2_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_MakeCurrent(window->sdlWindow, nullptr);
    SDL_GL_DeleteContext(window->context);
    SDL_DestroyWindow(window->sdlWindow);
    delete window;
    // Events of the launcher do not reach the game window.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool IsLauncherWindowShaped(LauncherWindow* window) { return window && window->shaped; }

void GetLauncherWindowPosition(LauncherWindow* window, int& x, int& y)
{
    x = y = 0;
    if (window) SDL_GetWindowPosition(window->sdlWindow, &x, &y);
}

void MoveLauncherWindow(LauncherWindow* window, int x, int y)
{
    if (window) SDL_SetWindowPosition(window->sdlWindow, x, y);
}

bool PollLauncherEvents(LauncherWindow* window, int timeoutMs, std::vector<LauncherEvent>& events)
{
    events.clear();
    if (!window) return false;
    SDL_WaitEventTimeout(nullptr, timeoutMs);
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        any = true;
        switch (event.type) {
        case SDL_MOUSEMOTION:
            window->mouseX = event.motion.x;
            window->mouseY = event.motion.y;
            events.push_back({LauncherEventKind::MouseMove, event.motion.x, event.motion.y,
                              (event.motion.state & SDL_BUTTON_LMASK) != 0, window->originX + event.motion.x,
                              window->originY + event.motion.y});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            window->mouseX = event.button.x;
            window->mouseY = event.button.y;
            window->leftDown = down;
            window->leftPressedThisFrame |= down;
            events.push_back({down ? LauncherEventKind::MouseDown : LauncherEventKind::MouseUp, event.button.x,
                              event.button.y, down, window->originX + event.button.x,
                              window->originY + event.button.y});
            return true;  // the rest waits for the next frame
        }
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode == SDL_SCANCODE_RETURN || event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
                events.push_back({LauncherEventKind::Enter, window->mouseX, window->mouseY, window->leftDown,
                                  window->originX + window->mouseX, window->originY + window->mouseY});
                break;
            }
            ImGui_ImplSDL2_ProcessEvent(&event);
            break;
        case SDL_QUIT:
            break;  // only OK ends the dialog
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) window->mouseX = window->mouseY = -1;
            // Events made after the move are relative to the new place.
            if (event.window.event == SDL_WINDOWEVENT_MOVED) {
                window->originX = event.window.data1;
                window->originY = event.window.data2;
            }
            if (event.window.event != SDL_WINDOWEVENT_CLOSE) ImGui_ImplSDL2_ProcessEvent(&event);
            break;
        default:
            ImGui_ImplSDL2_ProcessEvent(&event);
            break;
        }
    }
    return any;
}

void BeginLauncherFrame(LauncherWindow* window)
{
    SDL_GL_MakeCurrent(window->sdlWindow, window->context);
    ImGui_ImplOpenGL2_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(window->width), static_cast<float>(window->height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.MousePos = window->mouseX < 0 ? ImVec2(-FLT_MAX, -FLT_MAX)
                                     : ImVec2(static_cast<float>(window->mouseX), static_cast<float>(window->mouseY));
    // A press and its release in one frame still count as a click.
    io.MouseDown[0] = window->leftDown || window->leftPressedThisFrame;
    window->leftPressedThisFrame = false;
    for (int button = 1; button < 5; ++button) io.MouseDown[button] = false;
    ImGui::NewFrame();
}

void RenderLauncherFrame(LauncherWindow* window)
{
    ImGui::Render();
    glViewport(0, 0, window->width, window->height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
}

void PresentLauncherFrame(LauncherWindow* window) { SDL_GL_SwapWindow(window->sdlWindow); }
