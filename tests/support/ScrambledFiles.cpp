/*
 * Writes text through the game's own scrambler, passing the key from opening on to writing.
 */
#include "tests/support/ScrambledFiles.h"

#include "shell/ini/ScrambledText.h"

#include <gtest/gtest.h>

void WriteScrambledFile(const std::string& path, const std::string& text)
{
    ScrambleKey key;
    FILE* file = OpenScrambledWrite(path.c_str(), key);
    // A failed ASSERT returns from this function only; the calling test runs on.
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WriteScrambled(text.data(), static_cast<int>(text.size()), file, key));
    fclose(file);
}
