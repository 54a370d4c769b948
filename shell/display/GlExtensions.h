// Detection of the OpenGL extensions the renderer can use, and their entry points.
// An entry point is valid only while its switch is on.
#pragma once
#include "shell/display/GlEntryPoints.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <functional>

// What the checks ask of the driver.
struct GlExtensionQueries {
    const char* extensions = nullptr;                 // the GL_EXTENSIONS string
    std::function<void*(const char*)> lookup;         // an entry point by name, null when missing
    std::function<GLint(GLenum)> vertexProgramLimit;  // a limit of GL_VERTEX_PROGRAM_ARB, 0 when not reported
};

// Clears every switch the current context cannot honour and looks up the entry
// points of those that stay on. Needs a current context.
void InitGLExtensions();
// The same checks on the driver's answers given; true when separate specular
// colour is offered.
bool CheckGLExtensions(const GlExtensionQueries& queries);

void DisableLighting();
void EnableLighting();
