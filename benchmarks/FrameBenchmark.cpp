// The frame benchmark: a 1280 x 1024 window, a match loaded through the real loading
// steps with the default options, and 3,000 frames of computer-against-computer play
// in the real match state. It reports the time of each loading step, the median,
// 95th and 99th percentile frame times, where a frame's time goes and the peak memory.
//
// usage: FrameBenchmark DATADIR [frames]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/models/SkinPrograms.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureUploads.h"
#include "platform/Clock.h"
#include "platform/GlContext.h"
#include "platform/Window.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/MainWindow.h"
#include "shell/display/RenderSwitches.h"
#include "shell/ini/LanguageIni.h"
#include "shell/input/Controllers.h"
#include "shell/maths/Maths.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/SoundDevice.h"
#include "sim/teamfiles/TeamInfo.h"
#include "sim/teams/Team.h"
#include "states/FrameTimings.h"
#include "states/GameStateInGame.h"
#include "world/bodies/BodyDressing.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

struct StepTime {
    std::string name;
    double seconds;
};
std::vector<StepTime> g_StepTimes;
// Counter reading at which the current loading step began; main sets it just before Init, or the
// first step would be timed from zero.
uint64_t g_LastStep = 0;

// The difference is unsigned, so the later reading must be the second argument.
double Seconds(uint64_t from, uint64_t to) { return static_cast<double>(to - from) / PerformanceFrequency(); }

// Charges all the time since the previous call to the given name, so it has to be called when a
// step ends, not when it begins.
void NoteStep(const char* name, float)
{
    const uint64_t now = ReadPerformanceCounter();
    g_StepTimes.push_back({name, Seconds(g_LastStep, now)});
    // Reuses the same reading, so no time falls between two steps.
    g_LastStep = now;
}

// Takes the values by copy: sorting must not disturb the caller's frame order.
double Percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank. For 3,000 values and p 0.95, 0.95 * 2999 + 0.5 = 2849.55, which
    // picks index 2849. The minimum keeps the index inside the array.
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: FrameBenchmark DATADIR [frames]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::atoi(argv[2]) : 3000;
    // Done before any loading, because data paths such as the language file's are relative to the
    // data folder. A relative DATADIR is resolved from the folder the program was started in.
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "FrameBenchmark: cannot enter %s\n", argv[1]);
        return 1;
    }
    WindowHandle window = CreatePlatformWindow("FrameBenchmark", kWidth, kHeight, true);
    if (!window || !CreateGlContext(window)) {
        std::fprintf(stderr, "FrameBenchmark: no OpenGL window (set DISPLAY or run it under xvfb-run)\n");
        return 1;
    }
    ShowPlatformWindow(window, true);
    // Shared game code finds the window through these globals, which WinMain sets in the same way.
    g_MainWindow = g_MainDC = window;
    g_DisplayMode.width = kWidth;
    g_DisplayMode.height = kHeight;
    glViewport(0, 0, kWidth, kHeight);
    // The switches are turned on before the set-up calls, because CompileSkinPrograms may switch
    // vertex programs off again and that result has to stand.
    g_UseVertexBuffers = g_UseDrawRangeElements = true;
    g_UseVertexPrograms = true;
    InitGLExtensions();
    InstallGlTextureUploads();
    InstallGlBodyDressing();
    InitAxisVectors();
    CompileSkinPrograms();
    InitControllers();
    BuildArenaAndTeamLists(ReadTeamTitle);
    g_LanguageIni = new IniFile;
    g_LanguageIni->SetFile("languages\\english.ini");
    g_LanguageIni->Load();
    // Takes the installed options where AppInit loads the player's, so that saved settings do not
    // alter the figures.
    g_GameOptions = InstalledGameOptions();
    g_SoundDevice.SetSoundSwitch(&g_GameOptions.sound);
    g_SoundDevice.Create();
    SetMatchSetupDefaults();
    // Has to follow the defaults, which would otherwise replace the computer controllers.
    for (uint8_t& c : g_MatchSetup.controllers) c = kComputerController;

    // Loading, step by step.
    GameStateInGame* match = new GameStateInGame;
    // Both pointers name one object; match keeps the derived type needed for the teams, and
    // g_GameState is cleared once it is deleted.
    g_GameState = match;
    SetLoadingStepObserver(NoteStep);
    const uint64_t loadStart = ReadPerformanceCounter();
    g_LastStep = loadStart;
    match->Init();
    // Runs to the end of Init, so it also holds any time after the last reported step, and the
    // steps may add up to less.
    const double loadSeconds = Seconds(loadStart, ReadPerformanceCounter());
    SetLoadingStepObserver(nullptr);

    // Play: the frame time the main loop would hand over, measured around each frame.
    FrameTimings total;
    std::vector<double> frameTimes;
    // Room for all frames at once, so that no measured frame pays for growing the vector.
    frameTimes.reserve(frames);
    // Each frame is timed from the end of the previous Update to the end of its own, so message
    // handling and the adding up below count as frame time too.
    uint64_t last = ReadPerformanceCounter();
    // The first frame has no measured predecessor and is given 1/60 s. After that each frame
    // receives the length of the one before: a 25 ms frame hands 0.025 to the next.
    float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < frames; ++frame) {
        // Empties the queue before each frame, unlike MainLoop, which takes one message per turn.
        // A quit message leaves just this inner loop, and the frame is still played.
        while (PeekWindowMessage()) {
            WindowMessage message;
            if (!GetWindowMessage(message)) break;
            DispatchWindowMessage(window, message);
        }
        FrameTimings timings;
        // Points at this frame's local, so it must be cleared after Update, before that local goes
        // out of scope.
        g_FrameTimings = &timings;
        match->Update(dt);
        g_FrameTimings = nullptr;
        const uint64_t now = ReadPerformanceCounter();
        const double seconds = Seconds(last, now);
        last = now;
        dt = static_cast<float>(seconds);
        frameTimes.push_back(seconds);
        total.steps += timings.steps;
        total.overlays += timings.overlays;
        total.shadows += timings.shadows;
        total.scene += timings.scene;
        total.sceneVenue += timings.sceneVenue;
        total.sceneBodies += timings.sceneBodies;
        total.sceneShadows += timings.sceneShadows;
        total.sceneLate += timings.sceneLate;
        total.twoD += timings.twoD;
        total.present += timings.present;
    }
    // Read before Exit and the delete, while the match still has its teams.
    const int points = match->team0->GetPoints() + match->team1->GetPoints();
    match->Exit();
    delete match;
    g_GameState = nullptr;

    struct rusage usage {};
    // The peak covers the whole process, loading included, not just the frames played.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("FrameBenchmark: %d x %d, %d frames, default options (shadow %d, referee %d, hardware skinning %d)\n",
                kWidth, kHeight, frames, g_GameOptions.shadow, g_GameOptions.referee, g_GameOptions.useHardware);
    std::printf("loading: %.3f s in all\n", loadSeconds);
    for (const StepTime& s : g_StepTimes) std::printf("  %-14s %7.1f ms\n", s.name.c_str(), s.seconds * 1000);
    // Total measured play time: the base of the mean here and of the percentages below.
    double sum = 0;
    for (double t : frameTimes) sum += t;
    std::printf("frame time: median %.2f ms, 95th %.2f ms, 99th %.2f ms, mean %.2f ms\n",
                Percentile(frameTimes, 0.5) * 1000, Percentile(frameTimes, 0.95) * 1000,
                Percentile(frameTimes, 0.99) * 1000, sum / frames * 1000);
    // Prints the average per frame and the part of all frame time. 12 s over 3,000 frames are 4 ms
    // a frame, and 24% if the frames took 50 s together.
    auto share = [&](const char* name, double seconds) {
        std::printf("  %-34s %6.2f ms a frame (%4.1f%%)\n", name, seconds / frames * 1000,
                    sum > 0 ? seconds / sum * 100 : 0);
    };
    share("simulation (fixed steps)", total.steps);
    share("overlays", total.overlays);
    share("skeletons and body shadows", total.shadows);
    // The indented rows that follow split this one up, so adding every row would count the scene
    // twice.
    share("3D scene passes", total.scene);
    share("  deep water and opaque venue", total.sceneVenue);
    share("  bodies, hair, chair and ball", total.sceneBodies);
    share("  shore, markers and shadows", total.sceneShadows);
    share("  transparent venue, net, sand", total.sceneLate);
    share("2D (flare, fades, meters, HUD)", total.twoD);
    share("presenting (buffer swap)", total.present);
    std::printf("points played: %d\n", points);
    // Linux reports ru_maxrss in kilobytes, so 204,800 prints as 200.0 MB.
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);

    g_SoundDevice.Release();
    delete g_LanguageIni;
    g_LanguageIni = nullptr;
    ReleaseControllers();
    // Programs go before the context they belong to, and the context before its window.
    DeleteSkinPrograms();
    DestroyGlContext();
    DestroyPlatformWindow(window);
    return 0;
}
