// Loads arbitrary bytes as an animation bank's index file (the first byte chooses
// the athletes' or the referee's layout) and fills the bank from it. The bank's
// folder holds one valid clip and its parent another: a clip may load only from
// the bank's own folder, whatever name the index gives.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "graphics/animation/AnimationBank.h"
#include "FuzzScratch.h"

namespace {

void WriteClip(const char* path)
{
    AnimationClip clip;
    clip.frameCount = 2;
    Vec3 root;
    root.Set(0.0f, 1.0f, 0.0f);
    Quaternion identity;
    identity.w = 1.0f;
    clip.rootTrack.assign(2, root);
    for (auto& track : clip.boneTracks) track.assign(2, identity);
    clip.BuildSlerpTables();
    if (!clip.Write(path)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static bool prepared = false;
    if (!prepared) {
        EnterFuzzScratch("fuzz_animation_bank");
        MakeDirectory("bank");
        WriteClip("out.qnm");
        WriteClip("bank/in.qnm");
        prepared = true;
    }
    const bool referee = data[0] & 1;
    RemoveFile("bank/LOADING.KBO");
    RemoveFile("bank/LOADING.QNF");
    if (!WriteFuzzFile(referee ? "bank/LOADING.QNF" : "bank/LOADING.KBO", data + 1, size - 1)) return 0;
    AnimationBank bank;
    if (referee)
        bank.Load("none", "bank");
    else
        bank.Load("bank", "none");
    for (const auto& clip : bank.slots)
        if (clip && (strchr(clip->clipName, '/') || strchr(clip->clipName, '\\'))) abort();
    return 0;
}
