/*
 * Keeps one exit hook in an atomic and runs it from whichever way out comes first.
 */
#include "platform/ProcessExit.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<ProcessExitHook> g_Hook{nullptr};
const char* g_ProcessName = "dunaveer";

void RunHookAtExit() { RunProcessExitHook(); }

}  // namespace

void SetProcessExitHook(ProcessExitHook hook)
{
    static const bool registered = std::atexit(RunHookAtExit) == 0;
    (void)registered;
    g_Hook.store(hook);
}

void RunProcessExitHook()
{
    // The exchange empties the slot before the call, so a second exit path finds null.
    if (ProcessExitHook hook = g_Hook.exchange(nullptr)) hook();
}

void SetProcessName(const char* name) { g_ProcessName = name ? name : "dunaveer"; }

void ExitProcessWithFailure(const char* reason)
{
    RunProcessExitHook();
    if (reason) fprintf(stderr, "%s: %s\n", g_ProcessName, reason);
    fflush(stderr);
    // _exit skips atexit handlers, so the hook was run by hand above.
    _exit(255);
}
