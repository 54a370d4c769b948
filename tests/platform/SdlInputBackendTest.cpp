#include "platform/InputBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

// SDL's virtual joystick stands in for a real pad: the back end must list it at
// its first enumeration and read all its axes and buttons.
TEST(SdlInputBackend, ReadsAGameControllerThroughSdlsJoystickInterface)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 12, 12, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* handle = SDL_JoystickOpen(device);
    ASSERT_NE(handle, nullptr);

    InputBackend& backend = GetInputBackend();
    int index = -1;
    GameControllerInfo info;
    for (int i = 0; i < backend.GameControllerCount(); ++i)
        if (backend.GetGameControllerInfo(i, info) && info.axisCount == 12 && info.buttonCount == 12) index = i;
    ASSERT_GE(index, 0);
    EXPECT_EQ(info.type, InputDeviceType::GameController);
    ASSERT_TRUE(backend.OpenGameController(index));

    SDL_JoystickSetVirtualAxis(handle, 0, -32768);
    SDL_JoystickSetVirtualAxis(handle, 2, 32767);
    SDL_JoystickSetVirtualAxis(handle, 10, 32767);
    SDL_JoystickSetVirtualButton(handle, 11, SDL_PRESSED);
    GameControllerReading reading;
    ASSERT_TRUE(backend.ReadGameController(index, reading));
    EXPECT_EQ(reading.axes[0], -32768);
    EXPECT_EQ(reading.axes[1], 0);
    ASSERT_EQ(reading.axes.size(), 12u);   // every axis the pad has, not only the first eight
    EXPECT_EQ(reading.axes[2], 32767);
    EXPECT_EQ(reading.axes[10], 32767);
    EXPECT_EQ(reading.buttons[11], 0x80);
    EXPECT_EQ(reading.buttons[0], 0);

    backend.CloseGameController(index);
    EXPECT_FALSE(backend.ReadGameController(index, reading));
    SDL_JoystickClose(handle);
    SDL_JoystickDetachVirtual(device);
}
