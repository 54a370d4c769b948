#include "platform/ProcessExit.h"

#include <unistd.h>

void ExitProcessWithFailure() { _exit(255); }
