/*
 * Decides which optional OpenGL features stay on, and fills the extension function pointers that
 * go with them. InitGLExtensions wraps the live driver in a GlExtensionQueries and hands it to
 * CheckGLExtensions, which can turn the shared g_Use switches off but never on. The pointers are
 * globals written during the checks and set back to null for a group whose switch ends up off.
 */
#include "shell/display/GlExtensions.h"

#include "platform/GlContext.h"
#include "shell/display/RenderSwitches.h"

#include <cstring>

namespace {

// Stores the result even when it is null, so a failed look-up overwrites whatever the pointer held
// before.
template <typename Pointer>
bool Look(const GlExtensionQueries& queries, Pointer& pointer, const char* name)
{
    pointer = reinterpret_cast<Pointer>(queries.lookup(name));
    return pointer != nullptr;
}

// A substring search, so a name may be given without its GL_ prefix. A null list, as glGetString
// returns on failure, offers nothing.
bool HasExtension(const char* extensions, const char* name)
{
    return extensions && strstr(extensions, name) != nullptr;
}

// The minimum is inclusive: 79 native instructions pass, 78 turn vertex programs off.
struct ProgramLimit {
    GLenum query;
    GLint minimum;
};

// What the skinning programs need of the driver.
const ProgramLimit kProgramLimits[] = {
    {GL_MAX_PROGRAM_NATIVE_INSTRUCTIONS_ARB, 79},
    {GL_MAX_PROGRAM_NATIVE_TEMPORARIES_ARB, 7},
    {GL_MAX_PROGRAM_NATIVE_PARAMETERS_ARB, 78},
    {GL_MAX_PROGRAM_NATIVE_ATTRIBS_ARB, 9},
    {GL_MAX_PROGRAM_NATIVE_ADDRESS_REGISTERS_ARB, 1},
    {GL_MAX_PROGRAM_LOCAL_PARAMETERS_ARB, 3},
    {GL_MAX_PROGRAM_ENV_PARAMETERS_ARB, 72},
};

// A limit that reads as 0 fails, since the minimums are all at least 1.
bool ProgramLimitsReached(const GlExtensionQueries& queries)
{
    for (const ProgramLimit& limit : kProgramLimits)
        if (queries.vertexProgramLimit(limit.query) < limit.minimum) return false;
    return true;
}

// The chain stops at the first missing name, which leaves the earlier pointers set and the later
// ones untouched; CheckGLExtensions then clears the whole group.
bool FindBufferEntryPoints(const GlExtensionQueries& q)
{
    return Look(q, glBindBufferARB, "glBindBufferARB") && Look(q, glGenBuffersARB, "glGenBuffersARB") &&
           Look(q, glBufferDataARB, "glBufferDataARB") && Look(q, glDeleteBuffersARB, "glDeleteBuffersARB") &&
           Look(q, glBufferSubDataARB, "glBufferSubDataARB");
}

bool FindProgramEntryPoints(const GlExtensionQueries& q)
{
    return Look(q, glVertexAttribPointerARB, "glVertexAttribPointerARB") &&
           Look(q, glEnableVertexAttribArrayARB, "glEnableVertexAttribArrayARB") &&
           Look(q, glDisableVertexAttribArrayARB, "glDisableVertexAttribArrayARB") &&
           Look(q, glProgramStringARB, "glProgramStringARB") && Look(q, glBindProgramARB, "glBindProgramARB") &&
           Look(q, glDeleteProgramsARB, "glDeleteProgramsARB") && Look(q, glGenProgramsARB, "glGenProgramsARB") &&
           Look(q, glProgramEnvParameter4fARB, "glProgramEnvParameter4fARB") &&
           Look(q, glProgramLocalParameter4fARB, "glProgramLocalParameter4fARB") &&
           Look(q, glGetProgramivARB, "glGetProgramivARB");
}

// A switch that ends up off leaves no entry point of its group behind.
void ClearBufferEntryPoints()
{
    glBindBufferARB = nullptr;
    glGenBuffersARB = nullptr;
    glBufferDataARB = nullptr;
    glDeleteBuffersARB = nullptr;
    glBufferSubDataARB = nullptr;
}

void ClearProgramEntryPoints()
{
    glVertexAttribPointerARB = nullptr;
    glEnableVertexAttribArrayARB = nullptr;
    glDisableVertexAttribArrayARB = nullptr;
    glProgramStringARB = nullptr;
    glBindProgramARB = nullptr;
    glDeleteProgramsARB = nullptr;
    glGenProgramsARB = nullptr;
    glProgramEnvParameter4fARB = nullptr;
    glProgramLocalParameter4fARB = nullptr;
    glGetProgramivARB = nullptr;
}

}  // namespace

bool CheckGLExtensions(const GlExtensionQueries& queries)
{
    const char* extensions = queries.extensions;
    // A switch that is already off skips its checks and stays off, whatever the driver offers.
    if (g_UseVertexBuffers)
        g_UseVertexBuffers = HasExtension(extensions, "GL_ARB_vertex_buffer_object") && FindBufferEntryPoints(queries);
    if (g_UseTextureCompression)
        g_UseTextureCompression = HasExtension(extensions, "GL_ARB_texture_compression");
    // The order matters: the limit query made by InitGLExtensions calls glGetProgramivARB, which
    // FindProgramEntryPoints has to find first.
    if (g_UseVertexPrograms)
        g_UseVertexPrograms = HasExtension(extensions, "GL_ARB_vertex_program") && FindProgramEntryPoints(queries) &&
                              ProgramLimitsReached(queries);
    if (g_UseDrawRangeElements)
        g_UseDrawRangeElements = HasExtension(extensions, "GL_EXT_draw_range_elements") &&
                                 Look(queries, glDrawRangeElementsEXT, "glDrawRangeElementsEXT");
    // This also covers switches that were off on entry, so pointers from an earlier call do not
    // outlive their switch.
    if (!g_UseVertexBuffers) ClearBufferEntryPoints();
    if (!g_UseVertexPrograms) ClearProgramEntryPoints();
    if (!g_UseDrawRangeElements) glDrawRangeElementsEXT = nullptr;
    return HasExtension(extensions, "EXT_separate_specular_color");
}

void InitGLExtensions()
{
    GlExtensionQueries queries;
    queries.extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    queries.lookup = [](const char* name) { return GetGlProcAddress(name); };
    queries.vertexProgramLimit = [](GLenum query) {
        // Starts at 0 because a GL call that fails with an error leaves the value unwritten, and 0
        // then fails the minimum.
        GLint value = 0;
        glGetProgramivARB(GL_VERTEX_PROGRAM_ARB, query, &value);
        return value;
    };
    // With separate specular colour, highlights are added after texturing, so a dark texture does
    // not dim them.
    if (CheckGLExtensions(queries)) glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
}

void DisableLighting() { glDisable(GL_LIGHTING); }
void EnableLighting() { glEnable(GL_LIGHTING); }
