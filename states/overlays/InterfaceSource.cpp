#include "states/overlays/InterfaceSource.h"

namespace {
InterfaceSource g_DefaultSource;
InterfaceSource* g_Source = nullptr;
}  // namespace

InterfaceSource& GetInterfaceSource() { return g_Source ? *g_Source : g_DefaultSource; }

void SetInterfaceSource(InterfaceSource* source) { g_Source = source; }
