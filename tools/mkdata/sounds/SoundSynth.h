// A small synthesiser for the game's generated sounds: noise bursts shaped and
// filtered into thuds, slaps and sand, tones and clangs, and a formant voice that
// shouts short calls. Mono 16-bit at 22050 Hz.
#pragma once
#include <cstdint>
#include <vector>

struct WaveFormat;

constexpr int kSynthRate = 22050;

// The mono 16-bit wave format at a sample rate: the format of every generated sound.
WaveFormat MonoFormat(uint32_t samplesPerSecond);

// A sound being built: float samples from -1 to 1, mixed into.
class SynthBuffer {
public:
    explicit SynthBuffer(float seconds);

    // A noise burst through a one-pole low-pass (cut-off in Hz), with an attack and an
    // exponential decay (the time to fall to 1/e), starting at a time.
    void Noise(float start, float length, float level, float cutoff, float attack, float decay);
    // A sine sweeping from one pitch to another, decaying exponentially.
    void Tone(float start, float length, float level, float fromHz, float toHz, float decay);
    // A voiced call: a pulse source with a pitch contour through three formant
    // resonators moving from one vowel to another.
    struct Vowel {
        float f1, f2, f3;
    };
    void Voice(float start, float length, float level, float fromHz, float toHz, Vowel from, Vowel to, float breath);
    // Amplitude flutter (a whistle's trill, a net's rattle) over a stretch.
    void Flutter(float start, float length, float hz, float depth);

    // The samples as 16-bit little-endian bytes, scaled so the peak is at level.
    std::vector<unsigned char> Bytes(float level) const;
    bool Write(const char* path, float level) const;

private:
    std::vector<float> samples;
};
