// Loads arbitrary bytes as a WAV sound through the sound device with SDL's dummy
// audio driver: the mixer gets whatever format the header claims, plays the sound
// for a moment, changes its volume and unloads it. The first byte chooses whether
// the sound may stream.
#include <cstdint>
#include <cstdlib>

#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool created = false;
    if (!created) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        g_SoundDevice.Create();
        if (!g_SoundDevice.available) abort();
        created = true;
    }
    if (size < 1) return 0;
    EnterFuzzScratch("fuzz_sound");
    if (!WriteFuzzFile("sound.wav", data + 1, size - 1)) return 0;
    Sound sound;
    sound.Load("sound.wav", data[0] & 1);
    g_SoundDevice.Play(&sound, (data[0] & 2) ? kLoopForever : 0, data[0] & 4);
    sound.SetVolume((data[0] >> 3) / 31.0f);
    if (sound.streamed) {
        std::lock_guard<std::mutex> lock(g_SoundDevice.StreamLock());
        sound.Refill();
    }
    g_SoundDevice.Stop(&sound);
    sound.Unload();
    return 0;
}
