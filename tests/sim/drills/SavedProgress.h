// The drill progress as the gameopt.ini in the working folder holds it on disc.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "shell/ini/IniFile.h"

inline void SavedProgress(uint8_t& suit, uint8_t& tutorials)
{
    IniFile file;
    ASSERT_TRUE(file.SetFile("gameopt.ini"));
    ASSERT_TRUE(file.Load());
    file.GetUInt8("CHEAT", "suit", suit, 255);
    file.GetUInt8("CHEAT", "lTutorial", tutorials, 255);
}
