/*
 * Checks that the scan code table and its reverse agree. The first test walks the whole table and
 * proves that the mapping is one to one; the second pins single keys to fixed numbers, because a
 * table with two keys swapped in both directions would still pass the first.
 */
#include "platform/KeyTable.h"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <set>

TEST(KeyTable, EveryScanCodeWithAKeyMapsBothWays)
{
    std::set<int> sdlSeen;
    int keys = 0;
    for (int code = 0; code < kScanCodeCount; ++code) {
        int sdl = ScanCodeToSdlScancode(code);
        if (sdl == SDL_SCANCODE_UNKNOWN) {
            EXPECT_EQ(ScanCodeName(code), nullptr) << code;
            continue;
        }
        ++keys;
        EXPECT_TRUE(sdlSeen.insert(sdl).second) << "two scan codes share SDL scancode " << sdl;
        EXPECT_EQ(SdlScancodeToScanCode(sdl), code);
        ASSERT_NE(ScanCodeName(code), nullptr) << code;
    }
    // Guards against an empty table, with which the loop would skip every code and pass.
    EXPECT_GT(keys, 100);
    // Codes outside the table give the same answer as a code without a key.
    EXPECT_EQ(ScanCodeToSdlScancode(0), SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(ScanCodeToSdlScancode(-1), SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(ScanCodeToSdlScancode(256), SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(SdlScancodeToScanCode(SDL_SCANCODE_UNKNOWN), -1);
}

TEST(KeyTable, TheDefaultBindingsAreTheKeysTheyName)
{
    struct Case {
        int code;
        SDL_Scancode sdl;
    };
    for (Case c : {Case{200, SDL_SCANCODE_UP}, Case{208, SDL_SCANCODE_DOWN}, Case{203, SDL_SCANCODE_LEFT},
                   Case{205, SDL_SCANCODE_RIGHT}, Case{30, SDL_SCANCODE_A}, Case{20, SDL_SCANCODE_T},
                   Case{1, SDL_SCANCODE_ESCAPE}, Case{28, SDL_SCANCODE_RETURN}, Case{33, SDL_SCANCODE_F},
                   Case{46, SDL_SCANCODE_C}, Case{5, SDL_SCANCODE_4}, Case{2, SDL_SCANCODE_1},
                   Case{15, SDL_SCANCODE_TAB}, Case{57, SDL_SCANCODE_SPACE}, Case{50, SDL_SCANCODE_M}})
        EXPECT_EQ(ScanCodeToSdlScancode(c.code), c.sdl) << c.code;
}
