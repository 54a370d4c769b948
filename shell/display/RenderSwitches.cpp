#include "shell/display/RenderSwitches.h"

// On until the launcher reads computer.ini; cleared for what the driver lacks.
bool g_UseVertexBuffers = true;
bool g_UseTextureCompression = true;
bool g_UseVertexPrograms = true;
bool g_UseDrawRangeElements = true;
int16_t g_TextureQuality = 0;
