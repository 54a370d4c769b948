// What a body built with textures asks of the drawing side: its sun shadow's render
// target, its composed skin and its portrait. The drawing side installs the OpenGL
// dressing where a GL context exists (InstallGlBodyDressing); without it, as in the
// programs that play without a window, a body keeps no drawing state.
#pragma once
#include <cstdint>

class BodyModel;

class BodyDressing {
public:
    virtual ~BodyDressing() = default;
    // Gives the body its shadow camera with a 256 x 256 render target.
    virtual void MakeShadowTarget(BodyModel& body) = 0;
    // Composes the skin and suit into the body's own skin texture and, with portrait,
    // renders its portrait.
    virtual void Dress(BodyModel& body, uint8_t skin, uint8_t suit, bool portrait) = 0;
    // Releases and deletes the shadow camera.
    virtual void ReleaseShadowTarget(BodyModel& body) = 0;
};

// The installed dressing, null for none.
extern BodyDressing* g_BodyDressing;

// Installs the OpenGL dressing (defined with the bodies' drawing).
void InstallGlBodyDressing();
