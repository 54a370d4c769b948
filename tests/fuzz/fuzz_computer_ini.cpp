// Loads arbitrary bytes as "computer.ini" and runs what reads it: the launcher's
// lists and switches, the display choice and the keyboard bindings (with SDL's
// dummy video driver, so no display is needed). Whatever the file holds, each
// list has a choice within it, the texture quality is one the list has and every
// key binding is a scan code.
#include <cstdint>
#include <cstdlib>

#include "platform/DisplayModes.h"
#include "platform/KeyTable.h"
#include "platform/SdlVideo.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/RenderSwitches.h"
#include "shell/input/Controllers.h"
#include "shell/launcher/LauncherCombo.h"
#include "shell/launcher/LauncherDialog.h"
#include "shell/settings/ComputerIni.h"
#include "FuzzScratch.h"

namespace {

void CheckChoice(const LauncherCombo& combo)
{
    if (combo.items.empty() ? combo.selected != -1 : (combo.selected < 0 || combo.selected >= int(combo.items.size())))
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool video = false;
    if (!video) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!EnsureSdlVideo()) abort();
        EnumDisplayDeviceNames();
        EnumDisplayModes();
        video = true;
    }
    EnterFuzzScratch("fuzz_computer_ini");
    KeepNoBadCopies("computer.ini");
    if (!WriteFuzzFile("computer.ini", data, size)) return 0;
    g_ComputerIni.Clear();
    LoadComputerIni();

    // The display choice as the program's start reads it.
    int8_t device = -1, resolution = -1, rate = -1;
    g_ComputerIni.GetInt8("GRAPHICS", "Device", device, -1);
    g_ComputerIni.GetInt8("GRAPHICS", "Resolution", resolution, -1);
    g_ComputerIni.GetInt8("GRAPHICS", "Frequency", rate, -1);
    const bool known = device >= 0 && device < DisplayCount();
    if (known && DisplayName(device).empty() && DisplayCount() == 0) abort();

    LauncherDialog dialog;
    dialog.Init();
    CheckChoice(dialog.Combo(kLauncherDevice));
    CheckChoice(dialog.Combo(kLauncherLanguage));
    CheckChoice(dialog.Combo(kLauncherTextureQuality));
    if (g_TextureQuality < 0 || g_TextureQuality > 3) abort();
    LauncherCombo resolutions, rates;
    FillModeLists(resolutions, rates, resolution, rate);
    CheckChoice(resolutions);

    for (int slot = 0; slot < kKeyboardControllerCount; ++slot) SetUpKeyboardController(slot, false);
    for (int32_t code : g_KeyboardKeyTable)
        if (code < 0 || code >= kScanCodeCount) abort();
    return 0;
}
