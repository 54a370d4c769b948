#include "app/QuickStart.h"
#include "app/WinMain.h"
#include "platform/QuitSignals.h"

int main(int argc, char** argv)
{
    if (!ParseQuickStart(argc, argv, g_QuickStart)) return 2;
    int status = WinMain();
    FinishQuitSignal();  // after a SIGINT or SIGTERM: ends as interrupted, once shut down
    return status;
}
