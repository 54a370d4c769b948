/*
 * Makes script managers through an installable factory, falling back to the base, which runs no
 * scripts, while it is null.
 */
#include "states/hooks/ScriptHooks.h"

namespace {

ScriptHooksFactory g_ScriptFactory = nullptr;

}  // namespace

ScriptHooks* CreateScriptHooks() { return g_ScriptFactory ? g_ScriptFactory() : new ScriptHooks; }
void SetScriptHooksFactory(ScriptHooksFactory factory) { g_ScriptFactory = factory; }
ScriptHooksFactory GetScriptHooksFactory() { return g_ScriptFactory; }
