// The 3D scene of a play state in its binding order: deep water and opaque venue,
// the bodies and their hair, the referee's chair and the ball, the on-head gauges, the
// shore, the teams' markers, the shadows by the shadow option, the transparent venue,
// the net and the sand spurts. Begin2D and End2D bracket the 2D pass that follows.
#pragma once
class GameStateParentGame;

class SceneDrawing {
public:
    // The match draws both teams' on-head gauges and markers; training only team 0's
    // markers and no gauges.
    static void Draw(GameStateParentGame& state, bool bothTeamsHud);
    // Matrices pushed and identity, vertex programs, lighting and depth writes off,
    // depth test always, no vertex buffer bound.
    static void Begin2D();
    // The font's queue drawn, matrices popped, lighting and depth writes on, depth
    // test less-or-equal.
    static void End2D();
};
