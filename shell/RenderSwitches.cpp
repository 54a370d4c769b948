/*
 * Defines the shared render settings, with all four switches off at start.
 */
#include "shell/RenderSwitches.h"

bool g_UseVertexBuffers = false;
bool g_UseTextureCompression = false;
bool g_UseVertexPrograms = false;
bool g_UseDrawRangeElements = false;
int16_t g_TextureQuality = 0;
