/*
 * Mixes notes and drum hits into a ring of float samples and turns the result into 16-bit PCM
 * bytes. A voice converts its start time to a sample index, computes its sound sample by sample
 * and hands it to Add, which folds the index into the ring. Snares and hi-hats draw on one noise
 * state, so reordering those calls changes the output. Bytes scales the mix by its peak, so voice
 * levels matter only relative to one another.
 */
#include "tools/mkdata/sounds/MusicSynth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

// A sine by rotation: one complex multiplication a sample instead of a sine call.
struct Oscillator {
    Oscillator(float hz, float phase)
        : c(std::cos(phase)),
          s(std::sin(phase)),
          dc(std::cos(kTwoPi * hz / kMusicRate)),
          ds(std::sin(kTwoPi * hz / kMusicRate))
    {}
    float Next()
    {
        const float value = s;
        // The new cosine waits in nc because the next line still needs the old one.
        const float nc = c * dc - s * ds;
        s = s * dc + c * ds;
        c = nc;
        return value;
    }
    double c, s, dc, ds;
};
}  // namespace

float NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

MusicLoop::MusicLoop(float beatsPerMinute, int barCount, int beats)
    : bpm(beatsPerMinute), bars(barCount), beatsPerBar(beats)
{
    const double seconds = 60.0 / bpm * beatsPerBar * bars;
    // The loop must hold at least one sample, since Add takes remainders by its length. At 104
    // beats a minute, 32 bars of 4 beats last 73.846 s, rounded to 1628308 samples.
    samples.assign(static_cast<size_t>(std::llround(seconds * kMusicRate)), 0.0f);
}

void MusicLoop::Add(int64_t index, float value)
{
    // Tails past the end of the loop sound over its beginning, as they do when it repeats.
    const int64_t n = static_cast<int64_t>(samples.size());
    // The remainder of a negative index is negative in C++, hence the second step: with n = 100,
    // -3 becomes 97 and 105 becomes 5.
    samples[static_cast<size_t>(((index % n) + n) % n)] += value;
}

float MusicLoop::Noise()
{
    // The generator relies on unsigned wrap-around. Its low bits repeat soonest, so the lowest
    // eight are dropped; of the 16 kept, 0 maps to -1 and 65535 to 1.
    noiseState = noiseState * 1664525u + 1013904223u;
    return static_cast<float>((noiseState >> 8) & 0xFFFF) / 32767.5f - 1.0f;
}

void MusicLoop::Pluck(float start, float hz, float level, float decay)
{
    const int64_t first = std::llround(start * kMusicRate);
    // After four decay times the fundamental is down to e^-4, about 2%, so stopping there leaves
    // no marked step.
    const int64_t count = static_cast<int64_t>(decay * 4.0f * kMusicRate);
    std::vector<Oscillator> partials;
    std::vector<float> gains, fades;
    // Harmonics stay under 8820 Hz, clear of the 11025 Hz limit where they would alias: a 2000 Hz
    // note gets four.
    for (int h = 1; h <= 6 && hz * h < kMusicRate / 2.5f; ++h) {
        partials.emplace_back(hz * h, 0.0f);
        gains.push_back(1.0f / h);
        // Higher harmonics die sooner: the note darkens as it rings.
        fades.push_back(std::exp(-static_cast<float>(h) / (decay * kMusicRate)));
    }
    for (int64_t i = 0; i < count; ++i) {
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * kMusicRate));
        float value = 0.0f;
        for (size_t p = 0; p < partials.size(); ++p) {
            value += partials[p].Next() * gains[p];
            gains[p] *= fades[p];
        }
        Add(first + i, level * attack * value);
    }
}

void MusicLoop::Pad(float start, float length, float hz, float level)
{
    const int64_t first = std::llround(start * kMusicRate);
    const float release = 0.35f;
    const int64_t count = static_cast<int64_t>((length + release) * kMusicRate);
    std::vector<Oscillator> partials;
    std::vector<float> gains;
    for (int h = 1; h <= 4; ++h) {
        // Two copies 0.6% apart beat slowly against each other: at 440 Hz they differ by 2.64 Hz.
        // The phase offset keeps the pair from starting in step.
        partials.emplace_back(hz * h * 1.003f, 0.0f);
        partials.emplace_back(hz * h * 0.997f, 1.3f * h);
        gains.push_back(0.5f / (h * h));
        gains.push_back(0.5f / (h * h));
    }
    for (int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kMusicRate;
        float envelope = std::min(1.0f, t / 0.25f);
        if (t > length) envelope *= std::max(0.0f, 1.0f - (t - length) / release);
        float value = 0.0f;
        for (size_t p = 0; p < partials.size(); ++p) value += partials[p].Next() * gains[p];
        Add(first + i, level * envelope * value);
    }
}

void MusicLoop::Bass(float start, float length, float hz, float level)
{
    const int64_t first = std::llround(start * kMusicRate);
    const int64_t count = static_cast<int64_t>((length + 0.05f) * kMusicRate);
    Oscillator fundamental(hz, 0.0f), second(hz * 2.0f, 0.0f), third(hz * 3.0f, 0.0f);
    // The fall to 1/e takes longer than the note: for 0.5 s it is 0.85 s, so about 55% is left
    // when the 50 ms release begins.
    const float fade = std::exp(-1.0f / ((length * 1.5f + 0.1f) * kMusicRate));
    float decay = 1.0f;
    for (int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kMusicRate;
        float envelope = std::min(1.0f, t / 0.008f) * decay;
        decay *= fade;
        if (t > length) envelope *= std::max(0.0f, 1.0f - (t - length) / 0.05f);
        const float value = fundamental.Next() + 0.35f * second.Next() + 0.12f * third.Next();
        Add(first + i, level * envelope * value);
    }
}

void MusicLoop::Kick(float start, float level)
{
    const int64_t first = std::llround(start * kMusicRate);
    float phase = 0.0f;
    for (int64_t i = 0; i < kMusicRate / 4; ++i) {
        const float t = static_cast<float>(i) / kMusicRate;
        const float hz = 45.0f + 90.0f * std::exp(-t / 0.03f);
        // The pitch drops from 135 Hz towards 45, so phase is summed step by step; multiplying the
        // current pitch by t would bend the sweep.
        phase += kTwoPi * hz / kMusicRate;
        Add(first + i, level * std::sin(phase) * std::exp(-t / 0.09f) * std::min(1.0f, t / 0.002f));
    }
}

void MusicLoop::Snare(float start, float level)
{
    const int64_t first = std::llround(start * kMusicRate);
    float low = 0.0f;
    for (int64_t i = 0; i < kMusicRate / 4; ++i) {
        const float t = static_cast<float>(i) / kMusicRate;
        const float noise = Noise();
        // Here low tracks the slow part of the noise, and subtracting it below leaves the bright
        // rattle.
        low += 0.35f * (noise - low);
        const float body = 0.5f * std::sin(kTwoPi * 185.0f * t) * std::exp(-t / 0.04f);
        Add(first + i, level * ((noise - low) * 0.8f * std::exp(-t / 0.06f) + body));
    }
}

void MusicLoop::HiHat(float start, float level, bool open)
{
    const int64_t first = std::llround(start * kMusicRate);
    const float decay = open ? 0.12f : 0.025f;
    float previous = 0.0f;
    // Six decay times bring the hiss down to about 0.25%: roughly 0.72 s open and 0.15 s closed.
    for (int64_t i = 0; i < static_cast<int64_t>(decay * 6.0f * kMusicRate); ++i) {
        const float t = static_cast<float>(i) / kMusicRate;
        const float noise = Noise();
        // A first difference keeps the hiss and drops the body of the noise.
        Add(first + i, level * (noise - previous) * 0.5f * std::exp(-t / decay));
        previous = noise;
    }
}

std::vector<uint8_t> MusicLoop::Bytes(float level) const
{
    // The small floor keeps a silent loop from dividing by zero; it comes out as zeros.
    float peak = 1e-6f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    std::vector<uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s / peak * level, -1.0f, 1.0f) * 32767.0f);
        // Going through int16_t keeps the two's complement pattern: -2 becomes 0xFFFE, written as
        // FE then FF.
        const uint16_t bits = static_cast<uint16_t>(static_cast<int16_t>(v));
        bytes.push_back(static_cast<uint8_t>(bits));
        bytes.push_back(static_cast<uint8_t>(bits >> 8));
    }
    return bytes;
}
