// The athletes' calls for the four voice sets "sounds\voci\01" to "04", row by row:
// the grunts of dives, sets, serves, attacks and bumps, the "mine!" of a chase and the
// cheers after a point. Each voice has its own pitch; the three or four takes of a row
// differ a little in pitch, length and vowel.
#include <cstdio>
#include <string>

#include "platform/Files.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/sounds/SoundSynth.h"

namespace {

using Vowel = SynthBuffer::Vowel;
constexpr Vowel kA{800.0f, 1300.0f, 2600.0f}, kE{550.0f, 1950.0f, 2750.0f}, kI{330.0f, 2500.0f, 3100.0f},
    kO{500.0f, 900.0f, 2500.0f}, kU{380.0f, 950.0f, 2450.0f}, kUh{650.0f, 1250.0f, 2600.0f},
    kM{280.0f, 1100.0f, 2400.0f};

struct Call {
    const char* stem;
    int takes;
    float length;
    float rise, fall;  // pitch at the start and end, times the voice's pitch
    Vowel from, to;
    float breath;
    float level;
};

// Rows 0-21 in order.
constexpr Call kCalls[] = {
    {"gtuffo", 3, 0.3f, 1.15f, 0.85f, kUh, kU, 0.25f, 0.8f},     // a dive: a grunt
    {"galzata", 3, 0.32f, 1.0f, 1.1f, kU, kA, 0.1f, 0.7f},       // a set: "up!"
    {"gbattuta", 3, 0.3f, 1.1f, 0.9f, kA, kUh, 0.35f, 0.8f},     // a serve: "hah!"
    {"gattacco", 3, 0.42f, 1.05f, 0.8f, kE, kA, 0.15f, 1.0f},    // an attack: "hyah!"
    {"gbagher", 3, 0.26f, 1.0f, 0.85f, kO, kU, 0.2f, 0.7f},      // a bump: "hm!"
    {"gmia", 3, 0.48f, 1.05f, 1.2f, kM, kI, 0.05f, 0.9f},        // "mine!"
    {"gole", 4, 0.75f, 1.1f, 1.35f, kE, kA, 0.05f, 1.0f},        // a cheer: "yeah!"
};

constexpr float kVoicePitch[4] = {230.0f, 260.0f, 205.0f, 290.0f};

bool WriteVoiceSounds()
{
    for (int voice = 0; voice < 4; ++voice) {
        char folder[32];
        snprintf(folder, sizeof folder, "sounds/voci/%02d", voice + 1);
        if (!MakeDirectories(folder)) return false;
        for (const Call& call : kCalls) {
            for (int take = 0; take < call.takes; ++take) {
                const float pitch = kVoicePitch[voice] * (1.0f + 0.04f * float(take));
                const float length = call.length * (1.0f + 0.08f * float(take));
                SynthBuffer sound(length + 0.05f);
                Vowel to = call.to;
                to.f2 += 60.0f * float(take);
                sound.Voice(0.0f, length, 1.0f, pitch * call.rise, pitch * call.fall, call.from, to, call.breath);
                char path[64];
                snprintf(path, sizeof path, "sounds\\voci\\%02d\\%s%02d.wav", voice + 1, call.stem, take + 1);
                if (!sound.Write(path, 0.8f * call.level)) return false;
            }
        }
    }
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("voice sounds", 22, WriteVoiceSounds);
