// Ending the process: at once with the exit code -1 (status 255), without running
// the program's own shutdown, as an unexpected installed data set requires; and the
// one hook that every way out of the process runs first, so that the desktop gets
// its display mode back whatever ends the game.
#pragma once

// Runs the exit hook, says why on stderr ("program: reason") when a reason is
// given, and ends the process with status 255.
[[noreturn]] void ExitProcessWithFailure(const char* reason = nullptr);
// The name that opens those lines: "dunaveer" unless a program sets its own.
void SetProcessName(const char* name);

// The hook runs once, from ExitProcessWithFailure, from a forced quit signal and
// from a normal exit; null removes it.
using ProcessExitHook = void (*)();
void SetProcessExitHook(ProcessExitHook hook);
// Runs the hook now (if any) and removes it.
void RunProcessExitHook();
