#include "shell/display/MainWindow.h"

#include "shell/display/DisplayMode.h"
#include "shell/GameState.h"
#include "shell/input/TypedQueue.h"

#include <cstring>

namespace {

// Characters the menu font draws as pictures or not at all: typing them records nothing.
bool IsReservedCharacter(int c)
{
    static const unsigned char kReserved[] = {'#', '$', '*', '<', '>', '[', ']', '^', '_', '{', '}', 163, 171, 187};
    return memchr(kReserved, c, sizeof kReserved) != nullptr;
}

}  // namespace

int TypedCharEntry(uint8_t character)
{
    int c = character;
    if ((c >= 'a' && c <= 'z') || c >= 224) c -= 32;
    return IsReservedCharacter(c) ? -1 : c;
}

WindowHandle CreateMainWindow()
{
    SetWindowProcedure(MainWindowProc);
    WindowHandle window = CreatePlatformWindow("Dunaveer", 10, 10, true);
    ShowPlatformWindow(window, false);
    CentreMainWindow(window);
    return window;
}

void CentreMainWindow(WindowHandle window)
{
    int screenWidth = 0;
    int screenHeight = 0;
    GetScreenSize(screenWidth, screenHeight);
    int left = (screenWidth - g_DisplayMode.width) / 2;
    int top = (screenHeight - g_DisplayMode.height) / 2;
    PlaceWindow(window, left, top, g_DisplayMode.width, g_DisplayMode.height);
    ShowPlatformWindow(window, true);
    TakeInputFocus(window);
}

intptr_t MainWindowProc(WindowHandle, const WindowMessage& message)
{
    switch (message.kind) {
    case WindowMessageKind::Close:
        // The close box and Alt+F4 end a match or a drill as the game's own quit does
        // (shutdown and saved options); elsewhere the game quits from its menus.
        if (g_GameState && (g_GameState->id == kStateInGame || g_GameState->id == kStateTraining)) PostQuitMessage(0);
        return 0;
    case WindowMessageKind::Destroy:
        PostQuitMessage(0);
        return 0;
    case WindowMessageKind::Char: {
        int entry = TypedCharEntry(static_cast<uint8_t>(message.wParam & 0xFF));
        if (entry >= 0) {
            g_TypedChars[entry] = 1;
            PushTypedChar(static_cast<uint8_t>(entry));
        }
        return 0;
    }
    default:
        return 0;
    }
}
