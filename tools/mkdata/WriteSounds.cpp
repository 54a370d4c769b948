// The sounds of the user interface and a long file that the game streams, all
// synthesised: short tones for the UI, a slow melody for the stream.
#include "platform/Files.h"
#include "shell/sound/WavFile.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/sounds/SoundSynth.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Tone {
    double startHz;
    double endHz;
    double seconds;
    double level;   // 0 to 1
};

void AppendSample(std::vector<uint8_t>& bytes, double value)
{
    long sample = std::lround(value * 32767.0);
    if (sample > 32767) sample = 32767;
    if (sample < -32768) sample = -32768;
    uint16_t bits = static_cast<uint16_t>(static_cast<int16_t>(sample));
    bytes.push_back(static_cast<uint8_t>(bits));
    bytes.push_back(static_cast<uint8_t>(bits >> 8));
}

// Tones one after another, each a sine sweep with a short attack and a decay.
std::vector<uint8_t> Synthesise(const std::vector<Tone>& tones)
{
    std::vector<uint8_t> bytes;
    for (const Tone& tone : tones) {
        uint32_t count = static_cast<uint32_t>(tone.seconds * kRate);
        double phase = 0.0;
        for (uint32_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / count;
            double hz = tone.startHz + (tone.endHz - tone.startHz) * t;
            phase += 2.0 * kPi * hz / kRate;
            double envelope = (i < 64 ? i / 64.0 : 1.0) * (1.0 - t);
            AppendSample(bytes, std::sin(phase) * envelope * tone.level);
        }
    }
    return bytes;
}

bool WriteSound(const char* path, const std::vector<Tone>& tones)
{
    std::vector<uint8_t> samples = Synthesise(tones);
    return WriteWavFile(path, MonoFormat(kRate), samples.data(), static_cast<uint32_t>(samples.size()));
}

// Twenty seconds of a slow melody: 882,000 bytes of data, enough to be streamed.
std::vector<Tone> StreamMelody()
{
    static const double kNotes[] = {261.63, 329.63, 392.00, 523.25, 392.00, 329.63, 293.66, 349.23};
    std::vector<Tone> tones;
    for (int i = 0; i < 40; ++i) {
        double hz = kNotes[i % 8];
        tones.push_back({hz, hz, 0.5, 0.4});
    }
    return tones;
}

bool WriteSounds()
{
    if (!MakeDirectories("sounds")) return false;
    return WriteSound("sounds\\change.WAV", {{880.0, 1320.0, 0.06, 0.5}}) &&
           WriteSound("sounds\\ok.WAV", {{660.0, 660.0, 0.07, 0.6}, {990.0, 990.0, 0.12, 0.6}}) &&
           WriteSound("sounds\\fade.WAV", {{1200.0, 300.0, 0.35, 0.4}}) &&
           WriteSound("sounds\\test_stream.wav", StreamMelody());
}

}  // namespace

DNV_REGISTER_DATA_WRITER("sounds", 20, WriteSounds);
