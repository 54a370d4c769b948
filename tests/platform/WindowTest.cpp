#include "platform/Window.h"

#include <gtest/gtest.h>

TEST(Window, DecodesUtf8TextToLatin1)
{
    uint8_t out[16];
    int count = DecodeTextInput("a\xC3\xA9\xC2\xA3\\\xE2\x82\xAC" "z", out, 16);
    // The euro sign has no Latin-1 code and is dropped.
    ASSERT_EQ(count, 5);
    EXPECT_EQ(out[0], 'a');
    EXPECT_EQ(out[1], 233);
    EXPECT_EQ(out[2], 163);
    EXPECT_EQ(out[3], '\\');
    EXPECT_EQ(out[4], 'z');
    EXPECT_EQ(DecodeTextInput("abc", out, 2), 2);
}
