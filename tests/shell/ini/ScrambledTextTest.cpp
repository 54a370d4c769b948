/*
 * Pins the format of scrambled text files: one plain byte with the key index, then the text with a
 * repeating key pattern XORed over it. The ScrambleKey carries the position in the pattern from
 * call to call, so lines must be read in file order with the same key object. Files are made
 * either with a chosen index through WriteWithKey or through OpenScrambledWrite, which draws its
 * index at random and is steered by SeedDrawing. ReadLines then reads them back the way callers
 * do.
 */
#include "shell/ini/ScrambledText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/support/TempDir.h"

namespace {

// Writes text scrambled with the given key index, the way OpenScrambledWrite would.
void WriteWithKey(const std::string& path, int keyIndex, const std::string& text)
{
    FILE* file = OpenFile(path.c_str(), "wb");
    // A failing ASSERT leaves just this helper; the calling test carries on.
    ASSERT_NE(file, nullptr);
    // The index goes out unscrambled, because a reader needs it before it can select the key.
    fputc(keyIndex, file);
    ScrambleKey key;
    ASSERT_TRUE(SelectScrambleKey(keyIndex, key));
    ASSERT_TRUE(WriteScrambled(text.data(), static_cast<int>(text.size()), file, key));
    fclose(file);
}

// Every complete line, as the callers read them.
std::vector<std::string> ReadLines(const std::string& path, int bufferSize = 150)
{
    std::vector<std::string> lines;
    ScrambleKey key;
    FILE* file = OpenScrambledRead(path.c_str(), key);
    if (!file) return lines;
    std::vector<char> buffer(bufferSize);
    for (;;) {
        ReadScrambledLine(buffer.data(), bufferSize, file, key);
        // The end of the file shows only once a read has run into it, so what that read left in
        // the buffer is dropped. A last line that ends in a line end is kept, since its read stops
        // before the end.
        if (feof(file)) break;
        lines.emplace_back(buffer.data());
    }
    fclose(file);
    return lines;
}

// Finds a seed whose first draw picks the wanted key, by trying 1, 2, 3 and so on. An index of
// kScrambleKeyCount or more would never be matched.
int SeedDrawing(int keyIndex)
{
    for (int seed = 1;; ++seed) {
        SeedRandom(seed);
        if (NextRandom() % kScrambleKeyCount == keyIndex) {
            // The trial used up the first number; seeding again hands that same number to the next
            // draw, the one in OpenScrambledWrite.
            SeedRandom(seed);
            return seed;
        }
    }
}

}  // namespace

TEST(ScrambledText, KeysHaveTheirPeriodsAndNoOthers)
{
    const int periods[kScrambleKeyCount] = {3, 5, 7, 11};
    for (int index = 0; index < kScrambleKeyCount; ++index) {
        ScrambleKey key;
        ASSERT_TRUE(SelectScrambleKey(index, key));
        EXPECT_EQ(key.period, periods[index]);
        EXPECT_EQ(key.position, 0);
        // A zero pattern byte would leave text in plain, and a pattern with a shorter
        // inner period would weaken the key; neither happens.
        for (int i = 0; i < key.period; ++i) EXPECT_NE(key.key[i], 0) << index << " " << i;
        for (int shorter = 1; shorter < key.period; ++shorter) {
            bool repeats = true;
            // Pairs are compared within one pass of the pattern, without wrapping round. With
            // period 3 and a shift of 2 that leaves a single pair, so bytes 0 and 2 must differ.
            for (int i = 0; i + shorter < key.period; ++i) repeats = repeats && key.key[i] == key.key[i + shorter];
            EXPECT_FALSE(repeats) << index << " repeats every " << shorter;
        }
    }
    ScrambleKey key;
    EXPECT_FALSE(SelectScrambleKey(4, key));
    EXPECT_FALSE(SelectScrambleKey(-1, key));
    EXPECT_EQ(key.period, 0);
}

TEST(ScrambledText, KnownVectorWithKeyOne)
{
    // Pins the key bytes: files written by earlier builds must stay readable.
    TempDir dir;
    // Makes the random choice land on key 1, without which the expected bytes would change from
    // run to run.
    SeedDrawing(1);
    ScrambleKey key;
    FILE* file = OpenScrambledWrite(dir.File("a.txt").c_str(), key);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WriteScrambled("abc\n", 4, file, key));
    fclose(file);
    EXPECT_EQ(dir.ReadBytes("a.txt"), std::string("\x01\x5C\xF3\x0D\xAD", 5));
}

TEST(ScrambledText, EveryKeyRoundTripsAcrossLines)
{
    TempDir dir;
    // 23 characters in the first line, so each period meets it mid-pattern.
    const std::string text = "first line with text 12\n[Section]\nKey=Value with blanks\n";
    for (int index = 0; index < kScrambleKeyCount; ++index) {
        const std::string path = dir.File("k" + std::to_string(index));
        WriteWithKey(path, index, text);
        const std::string bytes = dir.ReadBytes("k" + std::to_string(index));
        // Scrambling keeps the length; the extra byte is the key index.
        ASSERT_EQ(bytes.size(), text.size() + 1);
        EXPECT_EQ(bytes[0], index);
        EXPECT_NE(bytes.substr(1), text);
        EXPECT_EQ(ReadLines(path),
                  (std::vector<std::string>{"first line with text 12\n", "[Section]\n", "Key=Value with blanks\n"}));
    }
}

TEST(ScrambledText, RandomKeysOnWriteReadBackTheSame)
{
    TempDir dir;
    bool seen[kScrambleKeyCount] = {};
    for (int index = 0; index < kScrambleKeyCount; ++index) {
        SeedDrawing(index);
        ScrambleKey key;
        const std::string path = dir.File("w" + std::to_string(index));
        FILE* file = OpenScrambledWrite(path.c_str(), key);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(WriteScrambled("same\n", 5, file, key));
        fclose(file);
        // The index is taken from the file itself, which shows that the drawn key is also the one
        // recorded.
        seen[static_cast<uint8_t>(dir.ReadBytes("w" + std::to_string(index))[0])] = true;
        EXPECT_EQ(ReadLines(path), std::vector<std::string>{"same\n"});
    }
    for (bool keySeen : seen) EXPECT_TRUE(keySeen);
}

TEST(ScrambledText, KeyPositionContinuesIntoTheNextLine)
{
    TempDir dir;
    WriteWithKey(dir.File("p"), 0, "abc\nxy\n");
    ScrambleKey reference;
    SelectScrambleKey(0, reference);
    const std::string bytes = dir.ReadBytes("p");
    // Four characters come before the x, at positions 0, 1, 2 and 0 of the three-byte pattern, so
    // x meets position 1. In the file it is byte 5, because the index takes byte 0.
    EXPECT_EQ(static_cast<uint8_t>(bytes[5]), 'x' ^ reference.key[1]);

    ScrambleKey key;
    FILE* file = OpenScrambledRead(dir.File("p").c_str(), key);
    ASSERT_NE(file, nullptr);
    char line[150];
    ReadScrambledLine(line, sizeof line, file, key);
    EXPECT_STREQ(line, "abc\n");
    EXPECT_EQ(key.position, 1);
    ReadScrambledLine(line, sizeof line, file, key);
    EXPECT_STREQ(line, "xy\n");
    fclose(file);
}

TEST(ScrambledText, LongLinesSplitAndCarriageReturnsDrop)
{
    TempDir dir;
    // A buffer of 150 holds 149 characters and the terminator, so 200 characters come back as 149
    // and then 51 with the line end.
    const std::string longLine(200, 'q');
    WriteWithKey(dir.File("l"), 3, longLine + "\nab\r\ncd\r\n");
    EXPECT_EQ(ReadLines(dir.File("l")),
              (std::vector<std::string>{std::string(149, 'q'), std::string(51, 'q') + "\n", "ab\n", "cd\n"}));
}

TEST(ScrambledText, LastLineWithoutLineEndMeetsTheEnd)
{
    TempDir dir;
    WriteWithKey(dir.File("e"), 2, "one\ntwo");
    EXPECT_EQ(ReadLines(dir.File("e")), std::vector<std::string>{"one\n"});
}

TEST(ScrambledText, FilesWithoutAKnownKeyAreRefused)
{
    TempDir dir;
    // The first byte is taken as the key index, and the letter H is far above the highest one, 3.
    dir.WriteBytes("plain.txt", "Hello\n");
    dir.WriteBytes("empty.txt", "");
    dir.WriteBytes("four.txt", std::string("\x04xyz\n", 5));
    ScrambleKey key;
    for (const char* name : {"plain.txt", "empty.txt", "four.txt", "missing.txt"})
        EXPECT_EQ(OpenScrambledRead(dir.File(name).c_str(), key), nullptr) << name;
    // Existence does not depend on the key: the file refused above is still found.
    EXPECT_TRUE(FileExistsForReading(dir.File("plain.txt").c_str()));
    EXPECT_FALSE(FileExistsForReading(dir.File("missing.txt").c_str()));
    EXPECT_EQ(OpenScrambledWrite(dir.File("no/such/folder/x").c_str(), key), nullptr);
}
