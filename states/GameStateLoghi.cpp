#include "states/GameStateLoghi.h"

#include "shell/input/Controllers.h"
#include "shell/display/Display.h"

#include <GL/gl.h>

namespace {
// The logo pictures come with the presentation layer; until then a blank sequence.
constexpr float kSequenceSeconds = 1.0f;
}

void GameStateLoghi::Init()
{
    id = kStateLoghi;
    elapsed_ = 0;
}

bool GameStateLoghi::Update(float dt)
{
    PollControllers(dt);
    elapsed_ += dt;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    PresentFrame();
    if (elapsed_ >= kSequenceSeconds) g_RequestedStateId = kStateMenu;
    return true;
}

void GameStateLoghi::Exit() {}
