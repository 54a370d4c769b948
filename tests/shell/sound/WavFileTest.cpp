/*
 * Checks the WAV header reader against files built byte by byte, then the WAV writer against that
 * same reader. The first test runs a table of small files that start from one valid 16-bit mono
 * layout with a few fields changed. Each is written to disk, opened and handed to the reader. For
 * an accepted file the test also reads the byte at the reported start, since a right size with a
 * wrong offset would otherwise go unnoticed. The second test sends six samples through writer and
 * reader and expects the same format and bytes back.
 */
#include "shell/sound/WavFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Low byte first, as RIFF stores its numbers, whatever the byte order of the machine: 0x1234
// becomes 34 12.
void Put16(std::string& s, uint16_t v)
{
    s += static_cast<char>(v & 255);
    s += static_cast<char>(v >> 8);
}

// The low half goes first to keep the whole number little-endian: 8000 is 0x1F40 and becomes 40 1F
// 00 00.
void Put32(std::string& s, uint32_t v)
{
    Put16(s, static_cast<uint16_t>(v));
    Put16(s, static_cast<uint16_t>(v >> 16));
}

// The parts of a small crafted file; each case changes one or two of them.
struct Crafted {
    std::string riff = "RIFF";
    std::string wave = "WAVE";
    // Signed and 64 bits wide, so that -1 cannot be confused with a 32-bit size that a case wants
    // to claim.
    int64_t riffSize = -1;   // -1: what follows
    // These values depend on each other: blockAlign is channels times bits / 8, here 1 x 2, and
    // byteRate is rate times blockAlign, 8000 x 2. A case that changes channels or bits must bring
    // blockAlign along, or it tests a second fault as well.
    uint16_t tag = 1, channels = 1, blockAlign = 2, bits = 16;
    uint32_t rate = 8000, byteRate = 16000;
    uint32_t fmtSize = 16;
    bool fmt = true;
    bool data = true;
    uint32_t dataBytes = 8;
    int64_t claimedData = -1;   // -1: the real size
    std::string before;         // chunks ahead of "fmt "
    bool dataFirst = false;

    std::string Build() const
    {
        std::string fmtChunk = "fmt ";
        Put32(fmtChunk, fmtSize);
        std::string fields;
        Put16(fields, tag);
        Put16(fields, channels);
        Put32(fields, rate);
        Put32(fields, byteRate);
        Put16(fields, blockAlign);
        Put16(fields, bits);
        Put16(fields, 0);
        // The fields come to 18 bytes here. The default 16 cuts off the trailing zero pair, 14
        // also loses the bits per sample, and 40 pads with zeros, so the chunk's length agrees
        // with its stated size.
        fields.resize(fmtSize, '\0');
        fmtChunk += fields;
        std::string dataChunk = "data";
        Put32(dataChunk, claimedData < 0 ? dataBytes : static_cast<uint32_t>(claimedData));
        // Counts up from 1, so that the first sample byte is known and differs from zero; the test
        // uses it to prove where the data starts.
        for (uint32_t i = 0; i < dataBytes; ++i) dataChunk += static_cast<char>(i + 1);
        std::string body = wave + before;
        if (dataFirst) body += (data ? dataChunk : "") + (fmt ? fmtChunk : "");
        else body += (fmt ? fmtChunk : "") + (data ? dataChunk : "");
        std::string file = riff;
        // The RIFF size leaves out its own 8-byte header: by default 4 for the form type, 24 for
        // the format chunk and 16 for the data chunk make 44.
        Put32(file, riffSize < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(riffSize));
        return file + body;
    }
};

// Adds no pad byte, which RIFF wants after a chunk of odd size, so pass an even size or the next
// chunk will be misplaced.
std::string Chunk(const char* id, uint32_t size)
{
    std::string s = id;
    Put32(s, size);
    return s + std::string(size, 'x');
}

TEST(WavFile, HeadersAreAcceptedOnlyWhenTheyDescribePlayablePcm)
{
    struct Case {
        const char* what;
        Crafted file;
        bool accepted;
        uint32_t dataBytes;
    };
    // Changes a fresh default and returns it by value, so no case can see the changes of another.
    auto with = [](auto change) {
        Crafted c;
        change(c);
        return c;
    };
    const std::vector<Case> cases = {
        {"16-bit mono", Crafted(), true, 8},
        {"8-bit stereo", with([](Crafted& c) { c.bits = 8; c.channels = 2; }), true, 8},
        {"16-bit stereo", with([](Crafted& c) { c.channels = 2; c.blockAlign = 4; }), true, 8},
        {"18-byte format chunk", with([](Crafted& c) { c.fmtSize = 18; }), true, 8},
        {"longer format chunk", with([](Crafted& c) { c.fmtSize = 40; }), true, 8},
        {"other chunks skipped", with([](Crafted& c) { c.before = Chunk("LIST", 10) + Chunk("fact", 4); }), true, 8},
        {"data before format", with([](Crafted& c) { c.dataFirst = true; }), true, 8},
        {"data longer than the file", with([](Crafted& c) { c.claimedData = 1000; }), true, 8},
        {"RIFF size past the file", with([](Crafted& c) { c.riffSize = 100000; }), true, 8},
        {"not RIFF", with([](Crafted& c) { c.riff = "RIFX"; }), false, 0},
        {"not WAVE", with([](Crafted& c) { c.wave = "AVI "; }), false, 0},
        {"RIFF size too small for a chunk", with([](Crafted& c) { c.riffSize = 4; }), false, 0},
        {"not PCM", with([](Crafted& c) { c.tag = 3; }), false, 0},
        {"no channels", with([](Crafted& c) { c.channels = 0; c.blockAlign = 0; }), false, 0},
        {"three channels", with([](Crafted& c) { c.channels = 3; c.blockAlign = 6; }), false, 0},
        {"24 bits", with([](Crafted& c) { c.bits = 24; c.blockAlign = 3; }), false, 0},
        {"block align wrong", with([](Crafted& c) { c.blockAlign = 4; }), false, 0},
        {"rate 0", with([](Crafted& c) { c.rate = 0; }), false, 0},
        {"bytes per second 0", with([](Crafted& c) { c.byteRate = 0; }), false, 0},
        {"short format chunk", with([](Crafted& c) { c.fmtSize = 14; }), false, 0},
        {"no format chunk", with([](Crafted& c) { c.fmt = false; }), false, 0},
        {"no data chunk", with([](Crafted& c) { c.data = false; }), false, 0},
        {"chunk past the end before format", with([](Crafted& c) { c.before = "JUNK\xff\xff\x00\x00"; }), false, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.WriteBytes("case.wav", c.file.Build());
        FILE* file = fopen(dir.File("case.wav").c_str(), "rb");
        ASSERT_NE(file, nullptr);
        WavFileInfo info;
        EXPECT_EQ(ReadWavHeader(file, info), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(info.dataBytes, c.dataBytes);
            char first = 0;
            // The reader may leave the file position anywhere, so the seek is absolute from the
            // start of the file.
            fseek(file, info.dataStart, SEEK_SET);
            EXPECT_EQ(fread(&first, 1, 1, file), 1u);
            EXPECT_EQ(first, 1);
        }
        fclose(file);
    }
    // Five bytes end inside the RIFF size, before there is a form type or a chunk to look at.
    dir.WriteBytes("tiny.wav", "RIFF\x04");
    FILE* tiny = fopen(dir.File("tiny.wav").c_str(), "rb");
    WavFileInfo info;
    EXPECT_FALSE(ReadWavHeader(tiny, info));
    fclose(tiny);
}

TEST(WavFile, TheWriterMakesWhatTheReaderAccepts)
{
    TempDir dir;
    dir.Enter();
    WaveFormat format;
    format.channels = 2;
    format.samplesPerSecond = 11025;
    format.bitsPerSample = 8;
    // Two channels of one byte make 2 bytes a frame, and 11025 frames a second make the 22050
    // below.
    format.blockAlign = 2;
    format.bytesPerSecond = 22050;
    const uint8_t samples[] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(WriteWavFile("out.wav", format, samples, sizeof samples));
    FILE* file = fopen("out.wav", "rb");
    ASSERT_NE(file, nullptr);
    WavFileInfo info;
    ASSERT_TRUE(ReadWavHeader(file, info));
    EXPECT_EQ(info.format.channels, 2);
    EXPECT_EQ(info.format.samplesPerSecond, 11025u);
    EXPECT_EQ(info.format.bitsPerSample, 8);
    EXPECT_EQ(info.format.bytesPerSecond, 22050u);
    EXPECT_EQ(info.dataBytes, sizeof samples);
    // 12 bytes of RIFF header, 24 of format chunk with its 16 bytes of fields, and 8 of data chunk
    // header.
    EXPECT_EQ(info.dataStart, 44);
    uint8_t back[sizeof samples] = {};
    fseek(file, info.dataStart, SEEK_SET);
    EXPECT_EQ(fread(back, 1, sizeof back, file), sizeof back);
    EXPECT_EQ(memcmp(back, samples, sizeof samples), 0);
    fclose(file);
}

}  // namespace
