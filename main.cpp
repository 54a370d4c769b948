#include "app/WinMain.h"
#include "platform/QuitSignals.h"

int main()
{
    int status = WinMain();
    FinishQuitSignal();  // after a SIGINT or SIGTERM: ends as interrupted, once shut down
    return status;
}
