// The menus' music "Sounds\menuLoop.wav": a calm beach loop of 24 s that the menu
// state streams and repeats, a bass line, plucked chords and a marimba tune, with
// a tail that leads back into the beginning.
#include "platform/Files.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/sounds/SoundSynth.h"

#include <cmath>

namespace {

constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr int kBars = 12;      // 4 beats each: 24 s

float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

bool WriteMenuMusic()
{
    if (!MakeDirectories("Sounds")) return false;
    SynthBuffer music(kBars * 4 * kBeat);
    // I - vi - IV - V in C, three times.
    static const int kRoots[4] = {-21, -24, -28, -26};  // C3, A2, F2, G2
    static const int kChords[4][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};
    static const int kTune[16] = {15, 12, 10, 12, 15, 19, 17, 15, 12, 10, 8, 10, 12, 14, 15, 14};
    for (int bar = 0; bar < kBars; ++bar) {
        const int chord = bar % 4;
        const float start = bar * 4 * kBeat;
        for (int beat = 0; beat < 4; ++beat) {
            const float t = start + beat * kBeat;
            const float hz = NoteHz(kRoots[chord] + (beat % 2 ? 7 : 0));
            music.Tone(t, kBeat * 0.95f, 0.45f, hz, hz, 0.35f);
            for (int note : kChords[chord]) {
                const float chordHz = NoteHz(note);
                music.Tone(t + kBeat * 0.5f, kBeat * 0.45f, 0.12f, chordHz, chordHz, 0.12f);
            }
        }
        for (int step = 0; step < 4; ++step) {
            const int note = kTune[(bar * 4 + step) % 16];
            const float hz = NoteHz(note);
            const float t = start + step * kBeat;
            music.Tone(t, kBeat * 0.9f, 0.3f, hz, hz, 0.2f);
            music.Tone(t, kBeat * 0.9f, 0.08f, hz * 4, hz * 4, 0.05f);
        }
        music.Noise(start + 2 * kBeat, 0.08f, 0.05f, 6000, 0.002f, 0.03f);  // a soft shaker
    }
    return music.Write("Sounds\\menuLoop.wav", 0.6f);
}

}  // namespace

DNV_REGISTER_DATA_WRITER("menu music", 21, WriteMenuMusic);
