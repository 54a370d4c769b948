// A small synthesiser for the game's music: a loop of whole bars into which notes
// are mixed, each note's tail wrapping round to the loop's start so that the piece
// repeats without a seam; plucked and padded chord voices, a bass, and a drum kit
// of kick, snare and hi-hat. Mono 16-bit at 22050 Hz.
#pragma once
#include <cstdint>
#include <vector>

constexpr int kMusicRate = 22050;

class MusicLoop {
public:
    MusicLoop(float beatsPerMinute, int bars, int beatsPerBar = 4);

    // Timing
    float BeatSeconds() const { return 60.0f / bpm; }
    float BarSeconds() const { return BeatSeconds() * beatsPerBar; }
    float Seconds() const { return float(samples.size()) / kMusicRate; }
    int Bars() const { return bars; }
    int BeatsPerBar() const { return beatsPerBar; }

    // Voices; times in seconds from the loop's start, pitches in Hz.
    // A plucked string (a decaying sum of harmonics, brighter at its start).
    void Pluck(float start, float hz, float level, float decay);
    // A soft chord pad note: detuned harmonics under a slow attack and release.
    void Pad(float start, float length, float hz, float level);
    // A round bass note with a short attack.
    void Bass(float start, float length, float hz, float level);
    // Drums.
    void Kick(float start, float level);
    void Snare(float start, float level);
    void HiHat(float start, float level, bool open);

    // The loop as 16-bit little-endian bytes, the peak scaled to level.
    std::vector<uint8_t> Bytes(float level) const;

private:
    void Add(int64_t index, float value);
    float Noise();

    float bpm;
    int bars;
    int beatsPerBar;
    std::vector<float> samples;
    uint32_t noiseState = 12345;
};

// The pitch of a MIDI note number (69 = A 440 Hz).
float NoteHz(int midiNote);
