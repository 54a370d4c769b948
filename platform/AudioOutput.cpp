/*
 * Connects an AudioMixer to an SDL device whose callback pulls the samples, and forwards opening
 * and closing to the installed source. Close goes to the source installed at that moment, so the
 * source should not change while a mixer is open.
 */
#include "platform/AudioOutput.h"

#include <SDL.h>

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputFrames = 1024;

class SdlAudioOutput : public AudioOutputSource {
public:
    AudioMixer* Open() override
    {
        if (device_ != 0) return nullptr;
        if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        SDL_AudioSpec wanted{};
        wanted.freq = kOutputRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = kOutputFrames;
        wanted.callback = &SdlAudioOutput::Fill;
        auto* mixer = new AudioMixer(kOutputRate);
        wanted.userdata = mixer;
        SDL_AudioSpec obtained{};
        // With no allowed changes, SDL converts to the device's own format, and Fill can rely on
        // 16-bit stereo at kOutputRate.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device_ == 0) {
            delete mixer;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        mixer_ = mixer;
        // SDL opens devices paused; the callback starts running here.
        SDL_PauseAudioDevice(device_, 0);
        return mixer;
    }

    void Close(AudioMixer* mixer) override
    {
        if (!mixer || mixer != mixer_) return;
        // Closing the device first ends the callback, which still uses the mixer deleted below.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        delete mixer_;
        mixer_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void SDLCALL Fill(void* userdata, Uint8* stream, int length)
    {
        // A stereo frame is 4 bytes, so a length of 4096 asks for 1024 frames.
        static_cast<AudioMixer*>(userdata)->Mix(reinterpret_cast<int16_t*>(stream), length / 4);
    }

    SDL_AudioDeviceID device_ = 0;
    AudioMixer* mixer_ = nullptr;
};

SdlAudioOutput g_SdlAudioOutput;
AudioOutputSource* g_AudioOutput = &g_SdlAudioOutput;

}  // namespace

void SetAudioOutputSource(AudioOutputSource* source) { g_AudioOutput = source ? source : &g_SdlAudioOutput; }
AudioMixer* OpenAudioOutput() { return g_AudioOutput->Open(); }
void CloseAudioOutput(AudioMixer* mixer) { g_AudioOutput->Close(mixer); }
