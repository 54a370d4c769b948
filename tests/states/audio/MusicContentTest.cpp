#include "platform/Files.h"
#include "shell/sound/Sound.h"
#include "shell/sound/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kVenues[] = {"Camping", "City", "Countryside", "Light House", "Mansion", "Tropical island"};

struct Track {
    WaveFormat format;
    uint32_t dataBytes = 0;
    std::vector<float> samples;
    float Seconds() const { return float(samples.size()) / format.samplesPerSecond; }
};

bool ReadTrack(const std::string& path, Track& track)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    WavFileInfo info;
    bool ok = ReadWavHeader(file, info) && info.format.bitsPerSample == 16 && info.format.channels == 1;
    if (ok) {
        std::vector<int16_t> raw(info.dataBytes / 2);
        std::fseek(file, info.dataStart, SEEK_SET);
        ok = std::fread(raw.data(), 2, raw.size(), file) == raw.size();
        for (int16_t s : raw) track.samples.push_back(s / 32768.0f);
        track.format = info.format;
        track.dataBytes = info.dataBytes;
    }
    std::fclose(file);
    return ok;
}

void Fft(std::vector<std::complex<float>>& a)
{
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const float angle = -2.0f * 3.14159265f / float(len);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> w(1.0f);
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

constexpr size_t kWindow = 8192;

// The power spectrum of a Hann-windowed stretch.
std::vector<float> Spectrum(const Track& track, size_t start)
{
    std::vector<std::complex<float>> a(kWindow);
    for (size_t i = 0; i < kWindow; ++i)
        a[i] = track.samples[start + i] * (0.5f - 0.5f * std::cos(2.0f * 3.14159265f * i / (kWindow - 1)));
    Fft(a);
    std::vector<float> power(kWindow / 2);
    for (size_t i = 0; i < power.size(); ++i) power[i] = std::norm(a[i]);
    return power;
}

float BinHz(const Track& track, size_t bin) { return float(bin) * track.format.samplesPerSecond / kWindow; }

// What a player hears as music and not as a test tone: measured over the whole loop.
struct Measures {
    float rms = 0;
    float seamStep = 0, largestStep = 0;
    float edgeRmsRatio = 0;  // the first second against the last
    int spectralPeaks = 0;   // strong local maxima in a window, the fewest over the windows
    int bassNotes = 0;       // distinct strongest bass pitches over the windows
    float bassShare = 0;     // of the power, below 300 Hz
    float hissContrast = 0;  // high-band energy: the 95th percentile of 10 ms frames over the median
};

Measures Measure(const Track& track)
{
    Measures m;
    const std::vector<float>& x = track.samples;
    double sum = 0;
    for (float s : x) sum += double(s) * s;
    m.rms = float(std::sqrt(sum / x.size()));
    for (size_t i = 1; i < x.size(); ++i) m.largestStep = std::max(m.largestStep, std::fabs(x[i] - x[i - 1]));
    m.seamStep = std::fabs(x.front() - x.back());
    const size_t edge = track.format.samplesPerSecond;
    double head = 0, tail = 0;
    for (size_t i = 0; i < edge; ++i) {
        head += double(x[i]) * x[i];
        tail += double(x[x.size() - 1 - i]) * x[x.size() - 1 - i];
    }
    m.edgeRmsRatio = float(std::sqrt(head / std::max(tail, 1e-12)));

    std::set<size_t> bassPeaks;
    double bass = 0, all = 0;
    m.spectralPeaks = 1 << 30;
    // A prime count of windows, so that they fall on every chord of a four-bar progression.
    const size_t stride = x.size() / 17;
    for (size_t w = 0; w + 1 < 17; ++w) {
        const std::vector<float> p = Spectrum(track, w * stride);
        const float top = *std::max_element(p.begin(), p.end());
        int peaks = 0;
        size_t bassBin = 0;
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            if (p[i] > top * 0.001f && p[i] >= p[i - 1] && p[i] >= p[i + 1]) ++peaks;
            const float hz = BinHz(track, i);
            all += p[i];
            if (hz < 300.0f) {
                bass += p[i];
                if (hz > 60.0f && p[i] > p[bassBin]) bassBin = i;
            }
        }
        m.spectralPeaks = std::min(m.spectralPeaks, peaks);
        // Neighbouring bins are one note.
        bassPeaks.insert(bassBin / 4);
    }
    m.bassNotes = int(bassPeaks.size());
    m.bassShare = float(bass / all);

    const size_t frame = track.format.samplesPerSecond / 100;
    std::vector<float> energies;
    for (size_t f = 1; f + frame < x.size(); f += frame) {
        double e = 0;
        for (size_t i = f; i < f + frame; ++i) e += double(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
        energies.push_back(float(e));
    }
    std::vector<float> sorted = energies;
    std::sort(sorted.begin(), sorted.end());
    m.hissContrast = sorted[sorted.size() * 95 / 100] / std::max(sorted[sorted.size() / 2], 1e-12f);
    return m;
}

void ExpectMusic(const std::string& path, Measures& out)
{
    SCOPED_TRACE(path);
    Track track;
    ASSERT_TRUE(ReadTrack(path, track));
    EXPECT_GE(track.Seconds(), 60.0f);
    // Long enough to be streamed rather than held in memory.
    EXPECT_GE(track.dataBytes, kStreamMinimumBytes);
    const Measures m = Measure(track);
    std::printf("%s: %.0f s, rms %.3f, seam %.4f of %.4f, edges %.2f, peaks %d, bass notes %d (%.2f), hiss %.1f\n",
                path.c_str(), track.Seconds(), m.rms, m.seamStep, m.largestStep, m.edgeRmsRatio, m.spectralPeaks,
                m.bassNotes, m.bassShare, m.hissContrast);
    EXPECT_GT(m.rms, 0.05f) << "too quiet";
    EXPECT_LT(m.rms, 0.6f) << "too loud";
    // The loop meets itself: the step over the seam is like any other step, and it
    // neither fades in nor out.
    EXPECT_LE(m.seamStep, m.largestStep);
    EXPECT_GT(m.edgeRmsRatio, 0.5f);
    EXPECT_LT(m.edgeRmsRatio, 2.0f);
    // Chords and their harmonics, not one tone.
    EXPECT_GE(m.spectralPeaks, 6);
    // A bass that follows a chord progression.
    EXPECT_GE(m.bassNotes, 3);
    EXPECT_GT(m.bassShare, 0.05f);
    // Percussion: the hiss comes in strokes.
    EXPECT_GT(m.hissContrast, 2.5f);
    out = m;
}

TEST(MusicContentTest, EveryVenueHasALoopThatSoundsLikeMusicAndEachIsItsOwn)
{
    std::set<std::string> different;
    for (const char* venue : kVenues) {
        const std::string path = std::string(DNV_TEST_DATA) + "/Palazzetti/" + venue + "/sound/music.wav";
        Measures m;
        ExpectMusic(path, m);
        char key[64];
        std::snprintf(key, sizeof key, "%.4f %d", m.rms, m.bassNotes);
        different.insert(key);
    }
    EXPECT_EQ(different.size(), 6u);
}

// The measures tell a test tone from music: a steady sine passes none of them.
TEST(MusicContentTest, ASingleToneIsNotTakenForMusic)
{
    Track tone;
    tone.format.samplesPerSecond = 22050;
    for (int i = 0; i < 22050 * 61; ++i)
        tone.samples.push_back(0.3f * std::sin(2.0f * 3.14159265f * 220.0f * i / 22050));
    const Measures m = Measure(tone);
    EXPECT_LT(m.spectralPeaks, 6);
    EXPECT_LT(m.bassNotes, 3);
    EXPECT_LT(m.hissContrast, 2.5f);
}

TEST(MusicContentTest, TheMenuMusicIsALoopToo)
{
    Measures m;
    ExpectMusic(std::string(DNV_TEST_DATA) + "/sounds/credits.wav", m);
}

}  // namespace
