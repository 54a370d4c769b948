// What shows the ball: its mesh, turned and placed as the ball stands, and its ground
// shadow, either projected along the sun or as a box under it. The play states own
// one; headless play has none.
#pragma once

class Ball;
class Model;
class Texture;

class BallDrawing {
public:
    BallDrawing() = default;
    ~BallDrawing();  // Unload
    BallDrawing(const BallDrawing&) = delete;
    BallDrawing& operator=(const BallDrawing&) = delete;

    // Set-up
    // Reads "Ball\ball.qmd" with its textures and the "circle" shadow texture; a part
    // that is missing or does not read is left out and draws nothing. The ball's
    // turn starts again from upright.
    void Load(Ball& ball);
    void Unload();

    // Per frame (nothing outside the current camera's view)
    void Draw(Ball& ball);
    void DrawShadow(const Ball& ball, bool projected);

    // State
    Model* model = nullptr;
    Texture* shadowTexture = nullptr;
};
