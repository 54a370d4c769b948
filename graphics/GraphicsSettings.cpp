/*
 * Keeps one process-wide flag, on until a caller changes it.
 */
#include "graphics/GraphicsSettings.h"

namespace {
bool s_Specular = true;
}  // namespace

bool SpecularOptionOn() { return s_Specular; }
void SetSpecularOption(bool on) { s_Specular = on; }
