/*
 * Assembles four ARB vertex programs as text, one per influence count, and loads them into GL.
 * Each text is a common head, one block per influence that adds to a weighted position and normal,
 * and a common tail that transforms and lights the sums. CompileSkinPrograms passes the built-in
 * texts to CompileSkinProgramTexts, which fills g_SkinPrograms and clears g_UseVertexPrograms on
 * failure. Drawing picks an id by influence count and runs between EnableSkinProgramState and
 * DisableSkinProgramState.
 */
#include "graphics/models/SkinPrograms.h"

#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"

#include <cstring>
#include <string>

GLuint g_SkinPrograms[4] = {};

namespace {

// Inputs: attributes 2k (position of influence k, its first bone row in w) and 2k + 1
// (normal, weight in w), attribute 8 (texture coordinates); environment parameters 0
// to 79: four rows per bone (the rotation rows, then the translation).
const char kProgramHead[] =
    "!!ARBvp1.0\n"
    "PARAM bones[80] = { program.env[0..79] };\n"
    "PARAM mvp[4] = { state.matrix.mvp };\n"
    "PARAM normalMatrix[4] = { state.matrix.modelview.invtrans };\n"
    "PARAM light0 = state.light[0].position;\n"
    "PARAM light1 = state.light[1].position;\n"
    "PARAM specular = program.local[3];\n"
    "PARAM shininess = state.material.shininess;\n"
    "ADDRESS row;\n"
    "TEMP pos, nor, t, n, h, lit;\n";

// The influence k: its point and normal through its bone, weighted.
std::string InfluenceText(int k)
{
    // Influence 0 uses attributes 0 and 1, influence 3 uses 6 and 7, which leaves 8 for the
    // texture coordinates.
    const std::string p = "vertex.attrib[" + std::to_string(2 * k) + "]";
    const std::string q = "vertex.attrib[" + std::to_string(2 * k + 1) + "]";
    // The w component already holds a row number, not a bone number: bone 5 arrives as 20, so rows
    // 20 to 22 rotate and row 23 translates. DP3 ignores w, so neither this number nor the weight
    // enters the products.
    std::string text = "ARL row.x, " + p + ".w;\n";
    text += "DP3 t.x, bones[row.x], " + p + ";\n";
    text += "DP3 t.y, bones[row.x + 1], " + p + ";\n";
    text += "DP3 t.z, bones[row.x + 2], " + p + ";\n";
    text += "ADD t.xyz, t, bones[row.x + 3];\n";
    // The first influence must write the sum, because a temporary has no defined value at the
    // start; the later ones add to it.
    if (k == 0)
        text += "MUL pos.xyz, t, " + q + ".w;\n";
    else
        text += "MAD pos.xyz, t, " + q + ".w, pos;\n";
    // Normals are only rotated; adding the translation row would bend them toward the bone's
    // position.
    text += "DP3 t.x, bones[row.x], " + q + ";\n";
    text += "DP3 t.y, bones[row.x + 1], " + q + ";\n";
    text += "DP3 t.z, bones[row.x + 2], " + q + ";\n";
    if (k == 0)
        text += "MUL nor.xyz, t, " + q + ".w;\n";
    else
        text += "MAD nor.xyz, t, " + q + ".w, nor;\n";
    return text;
}

// Transform, two directional lights (diffuse of light 0, ambient 0.35, half of light
// 1) and the specular highlight of light 0 into the secondary colour.
const char kProgramTail[] =
    "MOV pos.w, 1.0;\n"
    "DP4 result.position.x, mvp[0], pos;\n"
    "DP4 result.position.y, mvp[1], pos;\n"
    "DP4 result.position.z, mvp[2], pos;\n"
    "DP4 result.position.w, mvp[3], pos;\n"
    "DP3 n.x, normalMatrix[0], nor;\n"
    "DP3 n.y, normalMatrix[1], nor;\n"
    "DP3 n.z, normalMatrix[2], nor;\n"
    "DP3 n.w, n, n;\n"
    "RSQ n.w, n.w;\n"
    "MUL n.xyz, n, n.w;\n"
    "ADD h.xyz, light0, {0.0, 0.0, 1.0, 0.0};\n"
    "DP3 h.w, h, h;\n"
    "RSQ h.w, h.w;\n"
    "MUL h.xyz, h, h.w;\n"
    "DP3 lit.x, n, light0;\n"
    "DP3 lit.y, n, h;\n"
    "MOV lit.w, shininess.x;\n"
    "LIT lit, lit;\n"
    "MOV t, lit.z;\n"
    "MOV t.w, 1.0;\n"
    "MUL result.color.secondary, t, specular;\n"
    "DP3 t.x, n, light1;\n"
    "MAX t.x, t.x, 0.0;\n"
    "MAD t.x, t.x, 0.5, lit.y;\n"
    "ADD t.x, t.x, 0.35;\n"
    "MOV result.color.primary.xyz, t.x;\n"
    "MOV result.color.primary.w, 1.0;\n"
    "MOV result.texcoord[0], vertex.attrib[8];\n"
    "END\n";

std::string BuildProgram(int influences)
{
    std::string text = kProgramHead;
    // Influence 0 must come first, since it starts both sums. For two influences the text is head,
    // block 0, block 1, tail.
    for (int k = 0; k < influences; ++k) text += InfluenceText(k);
    return text + kProgramTail;
}

// Built once and kept for the whole run, so the pointers that SkinProgramText returns stay valid.
const std::string kProgramTexts[4] = {BuildProgram(1), BuildProgram(2), BuildProgram(3), BuildProgram(4)};

}  // namespace

const char* SkinProgramText(int influences)
{
    // Any other count gives null, which must not be passed on for compiling.
    if (influences < 1 || influences > 4) return nullptr;
    return kProgramTexts[influences - 1].c_str();
}

void CompileSkinPrograms()
{
    const char* const texts[4] = {SkinProgramText(1), SkinProgramText(2), SkinProgramText(3), SkinProgramText(4)};
    CompileSkinProgramTexts(texts);
}

void CompileSkinProgramTexts(const char* const texts[4])
{
    // The old ids are overwritten, not deleted, so existing programs must go through
    // DeleteSkinPrograms before a second compile.
    for (GLuint& program : g_SkinPrograms) program = 0;
    if (!g_UseVertexPrograms) return;
    for (int i = 0; i < 4; ++i) {
        glGenProgramsARB(1, &g_SkinPrograms[i]);
        glBindProgramARB(GL_VERTEX_PROGRAM_ARB, g_SkinPrograms[i]);
        glProgramStringARB(GL_VERTEX_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(strlen(texts[i])),
                           texts[i]);
        const char* error = reinterpret_cast<const char*>(glGetString(GL_PROGRAM_ERROR_STRING_ARB));
        // Any text in the error string counts as failure. The failed program keeps its id, so
        // DeleteSkinPrograms still frees it, and the entries after it stay 0.
        if (error && error[0]) {
            g_UseVertexPrograms = false;
            return;
        }
    }
}

void DeleteSkinPrograms()
{
    for (GLuint& program : g_SkinPrograms) {
        // The entry point is tested too, because it can be null where the extension was not
        // loaded.
        if (program && glDeleteProgramsARB) glDeleteProgramsARB(1, &program);
        program = 0;
    }
}

void EnableSkinProgramState()
{
    glEnable(GL_VERTEX_PROGRAM_ARB);
    // The programs put the highlight into the secondary colour, which GL adds to the textured
    // result only while the colour sum is on.
    glEnable(GL_COLOR_SUM_ARB);
}

void DisableSkinProgramState()
{
    if (glDisableVertexAttribArrayARB)
        for (int attribute = 0; attribute < 9; ++attribute) glDisableVertexAttribArrayARB(attribute);
    glDisable(GL_COLOR_SUM_ARB);
    glDisable(GL_VERTEX_PROGRAM_ARB);
}
