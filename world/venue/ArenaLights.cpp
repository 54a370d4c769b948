/*
 * Configures the fixed-function lighting that venues share. SetupArenaLights sets the lasting
 * state once, while SetArenaLightPositions has to be repeated whenever the view changes, because
 * OpenGL transforms a light's position by the modelview matrix current at the call.
 */
#include "world/venue/ArenaLights.h"

#include "shell/settings/GameOptions.h"

#include <GL/gl.h>

void SetupArenaLights()
{
    const float black[4] = {0, 0, 0, 1};
    const float white[4] = {1, 1, 1, 1};
    const float grey[4] = {0.5f, 0.5f, 0.5f, 1};
    const float ambient[4] = {0.35f, 0.35f, 0.35f, 1};
    glLightfv(GL_LIGHT0, GL_AMBIENT, black);
    glLightfv(GL_LIGHT1, GL_AMBIENT, black);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, grey);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
}

void SetArenaLightPositions()
{
    // The zero fourth component makes this a direction, not a place; the fill light points exactly
    // the other way.
    const float toSun[4] = {-0.45452f, 0.766f, -0.45452f, 0.0f};
    const float fill[4] = {0.45452f, -0.766f, 0.45452f, 0.0f};
    const float on[4] = {1, 1, 1, 1};
    const float off[4] = {0, 0, 0, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, toSun);
    glLightfv(GL_LIGHT1, GL_POSITION, fill);
    glLightfv(GL_LIGHT0, GL_SPECULAR, g_GameOptions.specular ? on : off);
}
