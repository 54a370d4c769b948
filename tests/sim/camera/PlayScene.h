// A play drawn as the match draws it, for screenshots of the simulation under the
// virtual display: a generated venue with its net, the referee standing on his chair,
// the teams' athletes as bodies that take their animators' poses, and the ball. The
// data set must be the working directory; the window must be current.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "graphics/camera/Camera.h"
#include "simdraw/BallDrawing.h"
#include "world/bodies/BodyLibrary.h"
#include "world/bodies/BodyModel.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"

class AnimationBank;
class Ball;

class PlayScene {
public:
    // Loads the venue and its net, the women's body library and the ball's model; false
    // when the data set lacks one.
    bool Load(const char* venue, Ball& ball);
    // Builds a body for every athlete of the teams that exist now, and the referee's.
    void BuildBodies(AnimationBank* bank);
    void Release(Ball& ball);

    // Poses the bodies as their athletes stand and draws the scene through the camera.
    void Draw(Camera& camera, Ball& ball);

    Arena arena;
    Net net;
    BallDrawing ballDrawing;
    BodyLibrary library;
    BodyLibrary refereeLibrary;
    std::unique_ptr<BodyModel> referee;  // its own idle: the headless referee has no body
    std::vector<std::unique_ptr<BodyModel>> bodies;
    std::vector<const class Player*> athletes;
    std::string venueName;
};
