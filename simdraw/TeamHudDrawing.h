// What shows a team's on-court aids (sim/teams/TeamHud): the ground markers, the
// landing and net markers, the bars over the athletes' heads and the power meter,
// with the gauge model and the eight textures they are drawn with. The play states
// own one per team; headless play has none.
#pragma once
#include "shell/maths/Maths.h"

class Model;
class TeamHud;
class Texture;

constexpr int kHudTextureCount = 8;

// One bar over an athlete's head, as it is drawn: kind 1 defence (blue), 2 attack (red).
struct HeadGauge {
    float key = 0.0f;  // squared distance of the bar from the eye
    Vec3 anchor;
    bool mirrored = false;
    float level = 0.0f;
    int kind = 0;
};

class TeamHudDrawing {
public:
    TeamHudDrawing() = default;
    ~TeamHudDrawing();  // Release
    TeamHudDrawing(const TeamHudDrawing&) = delete;
    TeamHudDrawing& operator=(const TeamHudDrawing&) = delete;

    // Set-up
    // Loads "Interface\OnHead.qmd" and the eight textures of "Interface\Textures\";
    // what is missing draws untextured or not at all.
    void LoadArt();
    // Gives back every texture and the model that was loaded; a second call does nothing.
    void Release();

    // Per frame
    void DrawMarkers(const TeamHud& hud) const;
    // The bars are drawn farthest first from the eye of the current camera's view.
    void DrawOnHeadGauges(const TeamHud& hud) const;
    void DrawPowerMeter(const TeamHud& hud) const;

    // The bars of the owner's athletes (up to four) sorted farthest first from eye;
    // returns how many there are.
    static int CollectHeadGauges(const TeamHud& hud, const Vec3& eye, HeadGauge (&gauges)[4]);

    // State
    Model* gaugeModel = nullptr;
    Texture* textures[kHudTextureCount] = {};
};
