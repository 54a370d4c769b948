/*
 * The first SIGINT or SIGTERM is only recorded, for the program to poll and end with
 * FinishQuitSignal. A second one ends the process inside the handler.
 */
#include "platform/QuitSignals.h"

#include "platform/ProcessExit.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t g_Signal = 0;

void OnQuitSignal(int signal)
{
    if (g_Signal != 0) {
        // Asked twice: the game did not get round to quitting.
        RunProcessExitHook();
        _exit(128 + signal);
    }
    g_Signal = signal;
}

}  // namespace

void InstallQuitSignals()
{
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume where the system allows it, instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int QuitSignalReceived() { return g_Signal; }

void ClearQuitSignal() { g_Signal = 0; }

void FinishQuitSignal()
{
    const int signal = g_Signal;
    if (signal == 0) return;
    RunProcessExitHook();
    struct sigaction action = {};
    // With the default action back, raise ends the process by the signal itself, which its parent
    // can see.
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    raise(signal);
    _exit(128 + signal);
}
