#include "platform/ProcessExit.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<ProcessExitHook> g_Hook{nullptr};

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
    if (ProcessExitHook hook = g_Hook.exchange(nullptr)) hook();
}

void ExitProcessWithFailure(const char* reason)
{
    RunProcessExitHook();
    if (reason) fprintf(stderr, "dunaveer: %s\n", reason);
    fflush(stderr);
    _exit(255);
}
