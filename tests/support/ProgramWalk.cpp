/*
 * Runs WinMain with two hooks installed: one gets past the launcher, the other, OnPresent,
 * advances the walk by at most one stage per presented frame. A step waits for ready, lets the
 * screen settle, checks ready again, takes its screenshot, calls onReady, then taps its keys. The
 * hooks take no context, so they reach the walk through g_Walk, which is set only around WinMain.
 * The frame ranges are copied to g_LastRanges at the end for FrameTimesDuring.
 */
#include "tests/support/ProgramWalk.h"

#include "app/WinMain.h"
#include "platform/Clock.h"
#include "platform/GlContext.h"
#include "platform/Window.h"
#include "shell/GameState.h"
#include "shell/display/DisplayMode.h"
#include "shell/launcher/Launcher.h"
#include "shell/launcher/LauncherDialog.h"
#include "tests/support/PngWriter.h"

#include <GL/gl.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr int kTapHoldFrames = 4;  // a key stays down this many frames
constexpr int kTapGapFrames = 4;

// The position in the walk: step equal to the number of steps means all are done, and a stepStart
// of 0 means the current step has not yet seen a frame.
struct Walk {
    const std::vector<WalkStep>* steps = nullptr;
    std::string prefix;
    WalkResult result;
    size_t step = 0;
    int readyFrames = -1;  // frames since the step became ready, -1 not yet
    size_t key = 0;
    int keyFrame = 0;
    bool closing = false;
    uint64_t stepStart = 0;
    uint64_t lastFrame = 0;
    std::map<size_t, std::pair<size_t, size_t>> frameRanges;  // step -> [first, end) of frameSeconds
};

Walk* g_Walk = nullptr;

double Seconds(uint64_t from, uint64_t to)
{
    return static_cast<double>(to - from) / static_cast<double>(PerformanceFrequency());
}

void Screenshot(const std::string& path)
{
    const int width = g_DisplayMode.width, height = g_DisplayMode.height;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    // Rows are packed without padding. With the default alignment of 4, a 5 pixel row of 15 bytes
    // would take 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> topDown(pixels.size());
    const size_t row = static_cast<size_t>(width) * 3;
    // OpenGL returns the bottom row first, so the rows are turned over: of 3 rows, row 0 goes to
    // row 2.
    for (int y = 0; y < height; ++y)
        std::copy(pixels.begin() + static_cast<long>(y * row), pixels.begin() + static_cast<long>((y + 1) * row),
                  topDown.begin() + static_cast<long>((height - 1 - y) * row));
    if (WritePng(path, width, height, topDown)) g_Walk->result.screenshots.push_back(path);
}

// The player cannot close the window: a failed walk ends the main loop as the
// window's destruction would.
void Fail(const std::string& why)
{
    // The first reason is kept, and closing lets only one quit message be posted.
    if (g_Walk->result.failure.empty()) g_Walk->result.failure = why;
    if (!g_Walk->closing) PostQuitMessage(1);
    g_Walk->closing = true;
}

// Once a frame of the game, just before it is shown.
void OnPresent()
{
    Walk& walk = *g_Walk;
    if (!g_GameState) return;
    if (walk.closing) return;
    const uint64_t now = ReadPerformanceCounter();
    if (walk.lastFrame != 0) walk.result.frameSeconds.push_back(Seconds(walk.lastFrame, now));
    walk.lastFrame = now;
    if (walk.step >= walk.steps->size()) {
        if (walk.stepStart == 0) walk.stepStart = now;
        if (Seconds(walk.stepStart, now) > 10.0) Fail("the program did not end after the last step");
        return;
    }
    const WalkStep& step = (*walk.steps)[walk.step];
    if (walk.stepStart == 0) {
        walk.stepStart = now;
        // This frame's interval is already stored, so the range starts with the next one. If a
        // step ends with 40 entries, its end is 40; the next step begins a frame later at 41, and
        // entry 40 belongs to neither.
        walk.frameRanges[walk.step].first = walk.result.frameSeconds.size();
    }
    if (walk.readyFrames < 0) {
        if (!step.ready()) {
            if (Seconds(walk.stepStart, now) > step.timeoutSeconds) Fail("timed out waiting for " + step.name);
            return;
        }
        walk.readyFrames = 0;  // a step that settles in no frames is taken in this one
    } else {
        ++walk.readyFrames;
    }
    if (walk.readyFrames == step.settleFrames) {
        // Ready is not polled while the screen settles, only again here. On a miss stepStart is
        // kept, so the timeout covers all the waiting of the step, not each attempt.
        if (!step.ready()) {
            walk.readyFrames = -1;  // it was passing through: wait again
            return;
        }
        if (step.screenshot) {
            char name[16];
            snprintf(name, sizeof name, "%02zu-", walk.step);
            Screenshot(walk.prefix + name + step.name + ".png");
        }
        if (step.onReady) step.onReady();
        walk.key = 0;
        walk.keyFrame = 0;
    }
    if (walk.readyFrames < step.settleFrames) return;
    if (walk.key < step.keys.size()) {
        // Counted from the settled frame, the first key goes down at frame 0 and up at 4, and the
        // second goes down at 8. The step ends one frame after the last gap.
        if (walk.keyFrame == 0) InjectKey(step.keys[walk.key], true);
        if (walk.keyFrame == kTapHoldFrames) InjectKey(step.keys[walk.key], false);
        if (++walk.keyFrame >= kTapHoldFrames + kTapGapFrames) {
            ++walk.key;
            walk.keyFrame = 0;
        }
        return;
    }
    walk.frameRanges[walk.step].second = walk.result.frameSeconds.size();
    ++walk.result.stepsDone;
    ++walk.step;
    walk.readyFrames = -1;
    walk.stepStart = 0;
}

// If the tapped Return has not ended the launcher by frame 400, the dialog is accepted directly,
// so the walk cannot hang there.
void PressReturnInLauncher(int frame)
{
    if (frame == 1) InjectKey(InjectedKey::Return, true);
    if (frame == 3) InjectKey(InjectedKey::Return, false);
    if (frame >= 400)
        if (LauncherDialog* dialog = RunningLauncherDialog()) dialog->Accept();
}

std::map<std::string, std::pair<size_t, size_t>> g_LastRanges;

}  // namespace

WalkResult RunProgramWalk(const std::vector<WalkStep>& steps, const std::string& artefactPrefix)
{
    Walk walk;
    walk.steps = &steps;
    walk.prefix = artefactPrefix;
    const size_t slash = artefactPrefix.rfind('/');
    if (slash != std::string::npos) {
        std::string folder;
        // Makes each folder on the way: "a/b/" gives "a/", then "a/b/". A folder that exists
        // already makes mkdir fail, which is ignored.
        for (size_t i = 0; i <= slash; ++i) {
            folder += artefactPrefix[i];
            if (artefactPrefix[i] == '/') mkdir(folder.c_str(), 0755);
        }
    }
    // Set before the hooks and cleared after them, because OnPresent dereferences it and it points
    // to a local.
    g_Walk = &walk;
    SetLauncherFrameHook(PressReturnInLauncher);
    SetPresentHook(OnPresent);
    walk.result.exitCode = WinMain();
    SetPresentHook(nullptr);
    SetLauncherFrameHook(nullptr);
    g_Walk = nullptr;
    // The last step's keys may end the program before the step is counted.
    const bool lastStepQuit = walk.step + 1 == steps.size() && walk.readyFrames >= steps[walk.step].settleFrames &&
                              walk.key + 1 >= steps[walk.step].keys.size();
    // The last step passes once it has settled and its final key's turn has come; with one key
    // that is 0 + 1 >= 1.
    if (walk.result.failure.empty() && lastStepQuit) {
        walk.frameRanges[walk.step].second = walk.result.frameSeconds.size();
        ++walk.result.stepsDone;
        ++walk.step;
    }
    if (walk.result.failure.empty() && walk.step < steps.size())
        walk.result.failure = "the program ended before " + steps[walk.step].name;
    g_LastRanges.clear();
    // Steps that share a name overwrite each other here, and the later one stays.
    for (const auto& [index, range] : walk.frameRanges) g_LastRanges[steps[index].name] = range;
    return walk.result;
}

// The ranges are those of the latest walk, so result must come from it. An unknown name gives an
// empty list, as does a step that never finished, whose end is still 0.
std::vector<double> FrameTimesDuring(const WalkResult& result, const std::string& step)
{
    auto found = g_LastRanges.find(step);
    if (found == g_LastRanges.end()) return {};
    const auto [first, end] = found->second;
    if (first >= end || end > result.frameSeconds.size()) return {};
    return std::vector<double>(result.frameSeconds.begin() + static_cast<long>(first),
                               result.frameSeconds.begin() + static_cast<long>(end));
}

bool BoxAsks(const char* upper)
{
    GameStateMenu* menu = RunningMenuState();
    return menu && menu->boxActive && menu->fadeTime == -1.0f && menu->boxFadeTime == -1.0f &&
           std::strcmp(menu->boxUpper, upper) == 0;
}
