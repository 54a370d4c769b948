#include "frontend/GameStateMenu.h"

#include "shell/input/Controllers.h"
#include "shell/display/Display.h"
#include "shell/display/MainWindow.h"

#include <GL/gl.h>

// The menu screens come with the front end; until then an empty screen that the
// Escape key leaves, which quits the game.
void GameStateMenu::Init() { id = kStateMenu; }

bool GameStateMenu::Update(float dt)
{
    PollControllers(dt);
    glClearColor(0.05f, 0.2f, 0.35f, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    PresentFrame();
    bool quit = g_TypedChars[27] != 0;
    g_TypedChars[27] = 0;
    return !quit;
}

void GameStateMenu::Exit() {}
