#include "graphics/GraphicsSettings.h"

namespace {
bool s_Specular = true;
int s_RunningStateId = 0;
}  // namespace

bool SpecularOptionOn() { return s_Specular; }
void SetSpecularOption(bool on) { s_Specular = on; }
int RunningGameStateId() { return s_RunningStateId; }
void SetRunningGameStateId(int id) { s_RunningStateId = id; }
