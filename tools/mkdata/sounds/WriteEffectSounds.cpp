// The match's effect sounds, slot by slot: the referee's whistle, the ball against
// bodies, hands, forearms, sand, net and post, each a short synthesised hit.
#include <cstdio>
#include <functional>
#include <string>

#include "platform/Files.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/sounds/SoundSynth.h"

namespace {

// A hit: a body of low noise, a click of bright noise and a pitched knock.
SynthBuffer Hit(float seconds, float body, float bodyCutoff, float click, float knockHz, float decay)
{
    SynthBuffer sound(seconds);
    // The three layers start together. Since Write scales to the peak, body and click decide only
    // how dull or sharp the hit is.
    sound.Noise(0.0f, seconds, body, bodyCutoff, 0.002f, decay);
    sound.Noise(0.0f, 0.03f, click, 6000.0f, 0.0005f, 0.006f);
    // The knock is tied to the body's level and sinks by a fifth over the sound: 190 Hz ends near
    // 152.
    sound.Tone(0.0f, seconds, body * 0.8f, knockHz, knockHz * 0.8f, decay * 0.8f);
    return sound;
}

SynthBuffer Whistle()
{
    SynthBuffer sound(0.55f);
    sound.Tone(0.0f, 0.5f, 0.6f, 2900.0f, 2850.0f, 2.0f);
    // An octave above the first tone, with the same slide, so the two stay in tune throughout.
    sound.Tone(0.0f, 0.5f, 0.25f, 5800.0f, 5700.0f, 2.0f);
    sound.Noise(0.0f, 0.5f, 0.15f, 8000.0f, 0.01f, 2.0f);
    // This comes last so that both tones and the breath pulse together, 14 times in the half
    // second.
    sound.Flutter(0.0f, 0.5f, 28.0f, 0.6f);
    return sound;
}

SynthBuffer Sand(float seconds, float level)
{
    SynthBuffer sound(seconds);
    // The noise decays scale with the length, 0.09 s for a 0.3 s sound, while the low thump below
    // stays at 80 ms.
    sound.Noise(0.0f, seconds, level, 900.0f, 0.004f, seconds * 0.3f);
    sound.Noise(0.0f, seconds, level * 0.4f, 3500.0f, 0.02f, seconds * 0.25f);
    sound.Tone(0.0f, 0.08f, level * 0.5f, 90.0f, 60.0f, 0.03f);
    return sound;
}

SynthBuffer Net()
{
    SynthBuffer sound(0.45f);
    sound.Noise(0.0f, 0.45f, 0.8f, 2500.0f, 0.003f, 0.12f);
    // Fluttering before the tone is added makes the noise rattle and leaves the low thud steady.
    sound.Flutter(0.0f, 0.45f, 22.0f, 0.7f);
    sound.Tone(0.0f, 0.3f, 0.2f, 180.0f, 150.0f, 0.08f);
    return sound;
}

SynthBuffer Post()
{
    SynthBuffer sound(0.8f);
    // The partials are not whole multiples of the lowest, which makes the ring metallic. Higher
    // ones are quieter: 0.76 at 523 Hz, 0.11 at 3510 Hz.
    for (float partial : {523.0f, 1371.0f, 2374.0f, 3510.0f}) sound.Tone(0.0f, 0.8f, 400.0f / partial, partial, partial, 0.25f);
    sound.Noise(0.0f, 0.02f, 0.4f, 7000.0f, 0.0005f, 0.005f);
    return sound;
}

std::string Numbered(const char* stem, int number)
{
    // No zero is padded in; a stem brings its own, so "palleggio_0" and 3 give "palleggio_03".
    // That fits single digits only.
    return stem + std::to_string(number);
}

// One file to write: its path below "sounds" without the extension, the function that builds it,
// and the peak level passed to Write. Nothing is synthesised until make is called.
struct Effect {
    std::string name;
    std::function<SynthBuffer()> make;
    float level;
};

// Lists the effects first, then builds and writes them one at a time. The first failure ends the
// run and leaves the files already written in place.
bool WriteEffectSounds()
{
    if (!MakeDirectories("sounds/rimbalzi") || !MakeDirectories("sounds/colpi")) return false;
    std::vector<Effect> effects = {
        {"fischio_short_good", Whistle, 0.7f},
        {"rimbalzi\\corpo_1", [] { return Hit(0.16f, 0.8f, 500.0f, 0.1f, 110.0f, 0.04f); }, 0.6f},
        {"rimbalzi\\corpo_2", [] { return Hit(0.16f, 0.8f, 600.0f, 0.1f, 125.0f, 0.035f); }, 0.6f},
        {"rimbalzi\\corpo_3", [] { return Hit(0.18f, 0.8f, 450.0f, 0.1f, 100.0f, 0.045f); }, 0.6f},
        {"colpi\\bagher_01", [] { return Hit(0.18f, 0.9f, 900.0f, 0.3f, 190.0f, 0.035f); }, 0.8f},
        {"colpi\\bagher_02", [] { return Hit(0.18f, 0.9f, 1000.0f, 0.3f, 210.0f, 0.03f); }, 0.8f},
        {"colpi\\muro_1", [] { return Hit(0.2f, 0.7f, 2200.0f, 0.8f, 320.0f, 0.03f); }, 0.9f},
        {"colpi\\muro_2", [] { return Hit(0.2f, 0.7f, 2500.0f, 0.8f, 350.0f, 0.03f); }, 0.9f},
    };
    for (int i = 1; i <= 6; ++i) {
        // Takes differ only in their knock, from 285 to 410 Hz. The lambda copies pitch because it
        // runs after this loop has ended.
        const float pitch = 260.0f + 25.0f * float(i);
        effects.push_back({Numbered("colpi\\palleggio_0", i), [pitch] { return Hit(0.12f, 0.6f, 1500.0f, 0.35f, pitch, 0.02f); },
                           0.6f});
    }
    for (int i = 1; i <= 4; ++i) {
        const float pitch = 150.0f + 15.0f * float(i);
        effects.push_back({Numbered("colpi\\save_", i), [pitch] {
                               SynthBuffer sound = Hit(0.4f, 0.8f, 800.0f, 0.3f, pitch, 0.04f);
                               // The noise starts 50 ms after the hit and lasts to the end of the
                               // 0.4 s buffer.
                               sound.Noise(0.05f, 0.35f, 0.5f, 1200.0f, 0.03f, 0.12f);  // the body on the sand
                               return sound;
                           },
                           0.8f});
    }
    for (int i = 1; i <= 4; ++i) {
        // Spikes knock at 410 to 500 Hz, above the serves' 340 and 310, and have a brighter body.
        const float pitch = 380.0f + 30.0f * float(i);
        effects.push_back({Numbered("colpi\\schiacciata_0", i), [pitch] { return Hit(0.22f, 0.9f, 3500.0f, 1.0f, pitch, 0.03f); },
                           0.95f});
    }
    effects.push_back({"colpi\\battuta_1", [] { return Hit(0.22f, 0.9f, 3000.0f, 0.9f, 340.0f, 0.035f); }, 0.95f});
    effects.push_back({"colpi\\battuta_2", [] { return Hit(0.22f, 0.9f, 2800.0f, 0.9f, 310.0f, 0.035f); }, 0.95f});
    effects.push_back({"rimbalzi\\ball_sand_pall", [] { return Sand(0.3f, 0.8f); }, 0.6f});
    effects.push_back({"rimbalzi\\ball_sand_schiacc", [] { return Sand(0.4f, 1.0f); }, 0.85f});
    effects.push_back({"rimbalzi\\rete_2", Net, 0.7f});
    effects.push_back({"rimbalzi\\palo_metal", Post, 0.7f});

    // In slot order: the whistle, bodies, bumps, blocks, sets, saves, spikes, serves, sand, net, post.
    for (const Effect& effect : effects) {
        const std::string path = "sounds\\" + effect.name + ".wav";
        if (!effect.make().Write(path.c_str(), effect.level)) return false;
    }
    // Eight listed above, 14 from the loops and six added singly make 28. Adding or removing an
    // effect must change this number too, or the writer reports failure after writing every file.
    return effects.size() == 28;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("effect sounds", 21, WriteEffectSounds);
