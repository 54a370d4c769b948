/*
 * Builds a sound in a float buffer of fixed length and writes it out as a 16-bit WAV file. Noise,
 * Tone and Voice add to what is there and drop whatever runs past the end. Flutter multiplies
 * instead, so it shapes the layers mixed before it and leaves later ones alone. Write takes its
 * data from Bytes, which scales the whole mix by its peak, so layer levels set a balance and not a
 * loudness.
 */
#include "tools/mkdata/sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "shell/sound/WavFile.h"

namespace {

constexpr float kPi = 3.14159265f;

float NoiseSample()
{
    return float(NextRandom()) / float(kRandomMax) * 2.0f - 1.0f;
}

// Rises linearly to 1 over attack, then falls exponentially; the decay time must be above zero.
// With attack 0.01 and decay 0.05, t = 0.005 gives 0.5 and t = 0.06 gives 0.37. A zero attack
// starts at full level.
float Envelope(float t, float attack, float decay)
{
    const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    return rise * std::exp(-std::max(0.0f, t - attack) / decay);
}

// A two-pole resonator at a centre frequency and bandwidth.
struct Resonator {
    float y1 = 0.0f, y2 = 0.0f;
    float Step(float x, float hz, float bandwidth)
    {
        // A positive bandwidth keeps r below 1, so the ringing dies away; 90 Hz gives about 0.987.
        // The coefficients are worked out per sample because Voice moves hz as it goes.
        const float r = std::exp(-kPi * bandwidth / kSynthRate);
        const float c = 2.0f * r * std::cos(2.0f * kPi * hz / kSynthRate);
        const float y = (1.0f - r) * x + c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

SynthBuffer::SynthBuffer(float seconds) : samples(size_t(seconds * kSynthRate), 0.0f) {}

void SynthBuffer::Noise(float start, float length, float level, float cutoff, float attack, float decay)
{
    // The filter's step towards each new noise value: about 0.23 for a 900 Hz cut-off and 0.82 for
    // 6000 Hz, which lets far more hiss through.
    const float a = 1.0f - std::exp(-2.0f * kPi * cutoff / kSynthRate);
    float low = 0.0f;
    // The cast to size_t needs a start of zero or later; one beyond the buffer adds nothing.
    const size_t first = size_t(start * kSynthRate);
    for (size_t i = 0; i < size_t(length * kSynthRate) && first + i < samples.size(); ++i) {
        low += a * (NoiseSample() - low);
        samples[first + i] += level * low * Envelope(float(i) / kSynthRate, attack, decay);
    }
}

void SynthBuffer::Tone(float start, float length, float level, float fromHz, float toHz, float decay)
{
    float phase = 0.0f;
    const size_t first = size_t(start * kSynthRate);
    const size_t count = size_t(length * kSynthRate);
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const float u = float(i) / float(count);
        // Summing the phase keeps the sine continuous while its pitch moves.
        phase += 2.0f * kPi * (fromHz + (toHz - fromHz) * u) / kSynthRate;
        samples[first + i] += level * std::sin(phase) * Envelope(float(i) / kSynthRate, 0.003f, decay);
    }
}

void SynthBuffer::Voice(float start, float length, float level, float fromHz, float toHz, Vowel from, Vowel to,
                        float breath)
{
    Resonator formants[3];
    float phase = 0.0f;
    const size_t first = size_t(start * kSynthRate);
    const size_t count = size_t(length * kSynthRate);
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
        // Pitch, vowels and loudness follow this fraction, so they stretch with the call: at 0.3 s
        // the onset takes 24 ms and the final fall begins at 0.195 s.
        const float u = float(i) / float(count);
        const float hz = fromHz + (toHz - fromHz) * u + 4.0f * std::sin(2.0f * kPi * 5.5f * float(i) / kSynthRate);
        // Phase counts turns here, not radians as in Tone, and is kept from 0 up to 1 so that the
        // saw below runs from 1 to -1.
        phase += hz / kSynthRate;
        phase -= std::floor(phase);
        const float pulse = 1.0f - 2.0f * phase;  // a bright saw, softened by the formants
        const float source = (1.0f - breath) * pulse + breath * NoiseSample();
        const float f[3] = {from.f1 + (to.f1 - from.f1) * u, from.f2 + (to.f2 - from.f2) * u, from.f3 + (to.f3 - from.f3) * u};
        float y = formants[0].Step(source, f[0], 90.0f) * 1.0f + formants[1].Step(source, f[1], 120.0f) * 0.6f +
                  formants[2].Step(source, f[2], 170.0f) * 0.3f;
        // A quick onset and a fall at the end of the call.
        const float shape = std::min(1.0f, u / 0.08f) * std::min(1.0f, (1.0f - u) / 0.35f);
        samples[first + i] += level * y * shape;
    }
}

// The gain swings between 1 - depth and 1, starting midway: a depth of 0.6 starts at 0.7 and moves
// between 0.4 and 1.
void SynthBuffer::Flutter(float start, float length, float hz, float depth)
{
    const size_t first = size_t(start * kSynthRate);
    for (size_t i = 0; i < size_t(length * kSynthRate) && first + i < samples.size(); ++i)
        samples[first + i] *= 1.0f - depth * (0.5f + 0.5f * std::sin(2.0f * kPi * hz * float(i) / kSynthRate));
}

std::vector<unsigned char> SynthBuffer::Bytes(float level) const
{
    float peak = 1e-6f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    std::vector<unsigned char> out;
    out.reserve(samples.size() * 2);
    // An empty buffer never enters the loop, so size() - 1 cannot wrap round.
    for (size_t i = 0; i < samples.size(); ++i) {
        // A short fade at both ends keeps the mixer from clicking.
        const float edge = std::min(1.0f, std::min(float(i), float(samples.size() - 1 - i)) / 64.0f);
        const long v = std::lround(std::clamp(samples[i] / peak * level * edge, -1.0f, 1.0f) * 32767.0f);
        const uint16_t bits = uint16_t(int16_t(v));
        out.push_back(uint8_t(bits));
        out.push_back(uint8_t(bits >> 8));
    }
    return out;
}

WaveFormat MonoFormat(uint32_t samplesPerSecond)
{
    WaveFormat format;
    format.channels = 1;
    format.samplesPerSecond = samplesPerSecond;
    format.bitsPerSample = 16;
    // One channel of two bytes makes a two-byte frame, and the byte rate below must agree with it:
    // 44100 at 22050 samples a second.
    format.blockAlign = 2;
    format.bytesPerSecond = samplesPerSecond * 2;
    return format;
}

bool SynthBuffer::Write(const char* path, float level) const
{
    const std::vector<unsigned char> bytes = Bytes(level);
    return WriteWavFile(path, MonoFormat(kSynthRate), bytes.data(), uint32_t(bytes.size()));
}
