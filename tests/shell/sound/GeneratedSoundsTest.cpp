// The generated effect and voice sounds of a match: every slot's file exists, is a
// short 16-bit mono PCM sound, audible and not clipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "shell/sound/WavFile.h"

namespace {

const char* const kEffects[] = {
    "fischio_short_good", "rimbalzi\\corpo_1", "rimbalzi\\corpo_2", "rimbalzi\\corpo_3", "colpi\\bagher_01",
    "colpi\\bagher_02", "colpi\\muro_1", "colpi\\muro_2", "colpi\\palleggio_01", "colpi\\palleggio_02",
    "colpi\\palleggio_03", "colpi\\palleggio_04", "colpi\\palleggio_05", "colpi\\palleggio_06", "colpi\\save_1",
    "colpi\\save_2", "colpi\\save_3", "colpi\\save_4", "colpi\\schiacciata_01", "colpi\\schiacciata_02",
    "colpi\\schiacciata_03", "colpi\\schiacciata_04", "colpi\\battuta_1", "colpi\\battuta_2",
    "rimbalzi\\ball_sand_pall", "rimbalzi\\ball_sand_schiacc", "rimbalzi\\rete_2", "rimbalzi\\palo_metal",
};

const char* const kVoiceRows[] = {
    "gtuffo01", "gtuffo02", "gtuffo03", "galzata01", "galzata02", "galzata03", "gbattuta01", "gbattuta02",
    "gbattuta03", "gattacco01", "gattacco02", "gattacco03", "gbagher01", "gbagher02", "gbagher03", "gmia01",
    "gmia02", "gmia03", "gole01", "gole02", "gole03", "gole04",
};

// Checks one file; the game's folders use backslashes, the resolver turns them.
void ExpectShortSound(const std::string& relative, float maxSeconds)
{
    // Adds the file name to each failure, since the same checks run for many files.
    SCOPED_TRACE(relative);
    const std::string path = std::string(DNV_TEST_DATA) + "/" + relative;
    FILE* file = OpenFile(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    WavFileInfo info;
    ASSERT_TRUE(ReadWavHeader(file, info));
    EXPECT_EQ(info.format.channels, 1);
    EXPECT_EQ(info.format.bitsPerSample, 16);
    // Bytes divided by bytes per second: 8820 bytes at 44100 bytes per second last 0.2 seconds.
    const float seconds = float(info.dataBytes) / float(info.format.bytesPerSecond);
    EXPECT_GT(seconds, 0.05f);
    EXPECT_LT(seconds, maxSeconds);
    // Each sample takes two bytes, so the byte count is halved.
    std::vector<int16_t> samples(info.dataBytes / 2);
    // Moves to the first sample explicitly, so the read does not depend on where the header parser
    // left the file.
    fseek(file, info.dataStart, SEEK_SET);
    ASSERT_EQ(fread(samples.data(), 2, samples.size(), file), samples.size());
    fclose(file);
    int peak = 0;
    // Widened to int, -32768 becomes 32768, which an int16_t could not hold. Samples at either end
    // of the range therefore fail the clipping check.
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);   // audible
    EXPECT_LT(peak, 32767);  // not clipped
}

TEST(GeneratedSounds, EveryEffectSlotHasAShortSound)
{
    // A failed ASSERT leaves only ExpectShortSound, so the loop goes on and one run reports every
    // bad file.
    for (const char* name : kEffects) ExpectShortSound(std::string("sounds\\") + name + ".wav", 1.0f);
}

TEST(GeneratedSounds, EveryVoiceHasEveryCall)
{
    // Four voices with 22 calls each make 88 files.
    for (int voice = 1; voice <= 4; ++voice)
        for (const char* row : kVoiceRows) {
            char relative[64];
            // The voice number is padded to two digits: voice 3 with gole04 gives
            // sounds\voci\03\gole04.wav. The longest name here has 29 characters, well within the
            // buffer.
            snprintf(relative, sizeof relative, "sounds\\voci\\%02d\\%s.wav", voice, row);
            ExpectShortSound(relative, 1.2f);
        }
}

}  // namespace
