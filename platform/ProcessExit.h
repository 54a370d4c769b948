// Ends the process at once with the exit code -1 (status 255), without running
// the program's own shutdown, as an unexpected installed data set requires.
#pragma once

[[noreturn]] void ExitProcessWithFailure();
