/*
 * Narrows the render switches to what the current OpenGL context offers and fills the matching
 * entry points. For each switch already on, InitGLExtensions tests the extension name and then
 * looks up its functions in a short-circuiting chain, where the first failure clears the switch. A
 * switch that is off on entry stays off and its pointers are not looked up. A broken chain can
 * leave its earlier pointers set, so callers must test the switch and not a pointer.
 */
#include "shell/GlExtensions.h"

#include "platform/GlContext.h"
#include "shell/RenderSwitches.h"

#include <cstring>

PFNGLBINDBUFFERARBPROC glBindBufferARB = nullptr;
PFNGLGENBUFFERSARBPROC glGenBuffersARB = nullptr;
PFNGLBUFFERDATAARBPROC glBufferDataARB = nullptr;
PFNGLDELETEBUFFERSARBPROC glDeleteBuffersARB = nullptr;
PFNGLBUFFERSUBDATAARBPROC glBufferSubDataARB = nullptr;
PFNGLVERTEXATTRIBPOINTERARBPROC glVertexAttribPointerARB = nullptr;
PFNGLENABLEVERTEXATTRIBARRAYARBPROC glEnableVertexAttribArrayARB = nullptr;
PFNGLDISABLEVERTEXATTRIBARRAYARBPROC glDisableVertexAttribArrayARB = nullptr;
PFNGLPROGRAMSTRINGARBPROC glProgramStringARB = nullptr;
PFNGLBINDPROGRAMARBPROC glBindProgramARB = nullptr;
PFNGLDELETEPROGRAMSARBPROC glDeleteProgramsARB = nullptr;
PFNGLGENPROGRAMSARBPROC glGenProgramsARB = nullptr;
PFNGLPROGRAMENVPARAMETER4FARBPROC glProgramEnvParameter4fARB = nullptr;
PFNGLPROGRAMLOCALPARAMETER4FARBPROC glProgramLocalParameter4fARB = nullptr;
PFNGLGETPROGRAMIVARBPROC glGetProgramivARB = nullptr;
PFNGLDRAWRANGEELEMENTSEXTPROC glDrawRangeElementsEXT = nullptr;

namespace {

template <typename Pointer>
bool Look(Pointer& pointer, const char* name)
{
    // The result is stored even when it is null, and the returned bool lets each lookup be one
    // link of an && chain.
    pointer = reinterpret_cast<Pointer>(GetGlProcAddress(name));
    return pointer != nullptr;
}

bool HasExtension(const char* extensions, const char* name)
{
    // Matches the name anywhere in the string, so a name given without its GL_ prefix is found
    // too. A null string, as glGetString gives on error, counts as having no extensions.
    return extensions && strstr(extensions, name) != nullptr;
}

struct ProgramLimit {
    GLenum query;
    GLint minimum;
};

// Each minimum is inclusive: a context reporting 79 native instructions passes the first row, one
// reporting 78 fails it.
const ProgramLimit kProgramLimits[] = {
    {GL_MAX_PROGRAM_NATIVE_INSTRUCTIONS_ARB, 79},
    {GL_MAX_PROGRAM_NATIVE_TEMPORARIES_ARB, 7},
    {GL_MAX_PROGRAM_NATIVE_PARAMETERS_ARB, 78},
    {GL_MAX_PROGRAM_NATIVE_ATTRIBS_ARB, 9},
    {GL_MAX_PROGRAM_NATIVE_ADDRESS_REGISTERS_ARB, 1},
    {GL_MAX_PROGRAM_LOCAL_PARAMETERS_ARB, 3},
    {GL_MAX_PROGRAM_ENV_PARAMETERS_ARB, 72},
};

bool ProgramLimitsReached()
{
    for (const ProgramLimit& limit : kProgramLimits) {
        // Starting from 0 makes a query that GL rejects, and so leaves unwritten, fail its row,
        // since each minimum is at least 1.
        GLint value = 0;
        glGetProgramivARB(GL_VERTEX_PROGRAM_ARB, limit.query, &value);
        if (value < limit.minimum) return false;
    }
    return true;
}

}  // namespace

void InitGLExtensions()
{
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Adds the specular colour after texturing, so that highlights are not darkened by the
    // texture. This depends on no switch.
    if (HasExtension(extensions, "EXT_separate_specular_color"))
        glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);

    if (g_UseVertexBuffers) {
        g_UseVertexBuffers = HasExtension(extensions, "GL_ARB_vertex_buffer_object") &&
                             Look(glBindBufferARB, "glBindBufferARB") && Look(glGenBuffersARB, "glGenBuffersARB") &&
                             Look(glBufferDataARB, "glBufferDataARB") &&
                             Look(glDeleteBuffersARB, "glDeleteBuffersARB") &&
                             Look(glBufferSubDataARB, "glBufferSubDataARB");
    }
    if (g_UseTextureCompression)
        g_UseTextureCompression = HasExtension(extensions, "GL_ARB_texture_compression");
    if (g_UseVertexPrograms) {
        // ProgramLimitsReached has to stay last in the chain, because it calls through
        // glGetProgramivARB, which the link before it looks up.
        g_UseVertexPrograms =
            HasExtension(extensions, "GL_ARB_vertex_program") &&
            Look(glVertexAttribPointerARB, "glVertexAttribPointerARB") &&
            Look(glEnableVertexAttribArrayARB, "glEnableVertexAttribArrayARB") &&
            Look(glDisableVertexAttribArrayARB, "glDisableVertexAttribArrayARB") &&
            Look(glProgramStringARB, "glProgramStringARB") && Look(glBindProgramARB, "glBindProgramARB") &&
            Look(glDeleteProgramsARB, "glDeleteProgramsARB") && Look(glGenProgramsARB, "glGenProgramsARB") &&
            Look(glProgramEnvParameter4fARB, "glProgramEnvParameter4fARB") &&
            Look(glProgramLocalParameter4fARB, "glProgramLocalParameter4fARB") &&
            Look(glGetProgramivARB, "glGetProgramivARB") && ProgramLimitsReached();
    }
    if (g_UseDrawRangeElements) {
        g_UseDrawRangeElements = HasExtension(extensions, "GL_EXT_draw_range_elements") &&
                                 Look(glDrawRangeElementsEXT, "glDrawRangeElementsEXT");
    }
}

void DisableLighting() { glDisable(GL_LIGHTING); }
void EnableLighting() { glEnable(GL_LIGHTING); }
