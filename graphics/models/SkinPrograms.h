// The four skinning vertex programs (for 1 to 4 bone influences per vertex) and the GL
// state that skinned drawing runs in.
#pragma once
#include <GL/gl.h>

// Program ids by influence count - 1; 0 when not compiled.
extern GLuint g_SkinPrograms[4];

// At display start-up: compiles the four programs while vertex programs are switched
// on; the first that fails switches them off for the rest of the run.
void CompileSkinPrograms();
// The same with the given program texts (for 1 to 4 influences).
void CompileSkinProgramTexts(const char* const texts[4]);
// At display shutdown: deletes the programs that exist.
void DeleteSkinPrograms();

// The text of the program for influences (1 to 4) bone influences.
const char* SkinProgramText(int influences);

// Skinned drawing is bracketed by these: vertex programs and the colour sum on, then
// off again with the vertex attribute arrays 0 to 8.
void EnableSkinProgramState();
void DisableSkinProgramState();
