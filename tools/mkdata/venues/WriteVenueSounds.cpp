// Each venue's sounds in "sound\": the sea and the crowd's murmur (looping), three
// crowd reactions and five short effects, all synthesised from shaped noise.
#include "platform/Files.h"
#include "shell/sound/WavFile.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/sounds/SoundSynth.h"
#include "tools/mkdata/venues/VenueStyles.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Samples per second for every file written here. It sets each sound's length in samples and the
// time step of its sines.
constexpr uint32_t kRate = 11025;
constexpr double kPi = 3.14159265358979;

// Low-passed noise (smoothing 0..1) under an envelope; tone adds a hum at that pitch.
bool WriteNoise(const std::string& path, double seconds, double smoothing, double level, double swellHz,
                double toneHz, uint32_t seed)
{
    // Each sample takes two bytes, so the 4.0 second sound is 44100 samples and 88200 bytes.
    const uint32_t count = static_cast<uint32_t>(seconds * kRate);
    std::vector<uint8_t> bytes;
    bytes.reserve(count * 2);
    uint32_t state = seed * 747796405u + 1;
    double filtered = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // Unsigned overflow wraps by definition, so a given seed yields the same noise on every
        // run.
        state = state * 1664525u + 1013904223u;
        // Skips the generator's low eight bits, which repeat soonest, and maps 0..65535 onto
        // -1..1.
        const double white = ((state >> 8) & 0xFFFF) / 32767.5 - 1.0;
        // Smoothing 0.9 moves a tenth of the way to each new value, for a dull rumble; 0.3 moves
        // seven tenths, for a brighter hiss.
        filtered += (white - filtered) * (1.0 - smoothing);
        const double t = static_cast<double>(i) / kRate;
        // Loops must meet themselves: the swell makes whole cycles over the length.
        const double swell = swellHz > 0 ? 0.6 + 0.4 * std::sin(2 * kPi * swellHz * t) : 1.0;
        // Ramps over 200 samples, about 18 ms, at both ends to avoid clicks. The unsigned count -
        // i can't wrap, as i stays below count.
        const double fade = std::fmin(1.0, std::fmin(i / 200.0, (count - i) / 200.0));
        double value = filtered * swell * level * fade * 3.0;
        if (toneHz > 0) value += 0.15 * level * std::sin(2 * kPi * toneHz * t) * fade * swell;
        // Clamping first keeps the rounded value within 16 bits.
        long sample = std::lround(std::fmax(-1.0, std::fmin(1.0, value)) * 32767.0);
        const uint16_t bits = static_cast<uint16_t>(static_cast<int16_t>(sample));
        bytes.push_back(static_cast<uint8_t>(bits));
        bytes.push_back(static_cast<uint8_t>(bits >> 8));
    }
    return WriteWavFile(path.c_str(), MonoFormat(kRate), bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool WriteVenueSounds()
{
    // Runs on across venues, so each file gets its own noise; a file inserted midway changes all
    // those after it.
    uint32_t seed = 1;
    for (const VenueStyle& style : g_VenueStyles) {
        const std::string folder = VenuePath(style.name, "sound/");
        if (!MakeDirectories(folder.c_str())) return false;
        // Here 0.25 Hz over 4.0 s makes one whole swell, as does 1/3 Hz over 3.0 s below.
        bool ok = WriteNoise(folder + "mare.wav", 4.0, 0.9, 0.5, 0.25, 0, seed++) &&
                  WriteNoise(folder + "folla1.wav", 3.0, 0.6, 0.25, 1.0 / 3.0, 0, seed++) &&
                  WriteNoise(folder + "folla2.wav", 1.6, 0.4, 0.7, 0.5, 0, seed++) &&
                  WriteNoise(folder + "folla3.wav", 1.2, 0.5, 0.6, 0.8, 0, seed++) &&
                  WriteNoise(folder + "folla4.wav", 1.2, 0.3, 0.6, 0.8, 0, seed++);
        // From 0.5 s at 450 Hz for fx1 to 0.9 s at 1050 Hz for fx5, without swell.
        for (int fx = 1; fx <= 5 && ok; ++fx)
            ok = WriteNoise(folder + "fx" + std::to_string(fx) + ".wav", 0.4 + 0.1 * fx, 0.8, 0.4, 0, 300.0 + 150 * fx,
                            seed++);
        if (!ok) return false;
    }
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("venue sounds", 53, WriteVenueSounds);
