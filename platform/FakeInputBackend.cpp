/*
 * Plays the part of the input devices from plain fields that a test sets: the foreground flag, the
 * keys and a list of pads. A pad is added with AddPad, opened by index, and then read. Indices
 * outside the list are refused or ignored.
 */
#include "platform/FakeInputBackend.h"

#include <cstdio>
#include <cstring>

FakeInputBackend::Pad& FakeInputBackend::AddPad(int axes, int buttons, InputDeviceType type)
{
    Pad pad;
    snprintf(pad.info.name, sizeof pad.info.name, "Test pad %d", static_cast<int>(pads.size()) + 1);
    pad.info.type = type;
    pad.info.axisCount = axes;
    // A negative count would turn into a huge size_t.
    if (axes > 0) pad.reading.axes.resize(static_cast<size_t>(axes));
    pad.info.buttonCount = buttons;
    pads.push_back(pad);
    return pads.back();
}

bool FakeInputBackend::IsForeground(WindowHandle) { return foreground; }

void FakeInputBackend::PumpEvents()
{
    ++pumpCount;
    // The hook runs after the count goes up, so it can change keys or pads according to the pump
    // number.
    if (onPump) onPump(*this);
}

bool FakeInputBackend::ReadKeyboard(uint8_t out[256])
{
    memcpy(out, keys, sizeof keys);
    return true;
}

int FakeInputBackend::GameControllerCount() { return static_cast<int>(pads.size()); }

bool FakeInputBackend::GetGameControllerInfo(int index, GameControllerInfo& info)
{
    if (index < 0 || index >= GameControllerCount()) return false;
    info = pads[index].info;
    return true;
}

bool FakeInputBackend::OpenGameController(int index)
{
    if (index < 0 || index >= GameControllerCount()) return false;
    pads[index].open = true;
    return true;
}

void FakeInputBackend::CloseGameController(int index)
{
    if (index >= 0 && index < GameControllerCount()) pads[index].open = false;
}

bool FakeInputBackend::ReadGameController(int index, GameControllerReading& reading)
{
    if (index < 0 || index >= GameControllerCount()) return false;
    const Pad& pad = pads[index];
    // A failed read leaves the caller's reading untouched.
    if (!pad.open || !pad.readable) return false;
    reading = pad.reading;
    // A test may have set a list of another length; the result always has axisCount entries.
    if (pad.info.axisCount > 0) reading.axes.resize(static_cast<size_t>(pad.info.axisCount));
    return true;
}
