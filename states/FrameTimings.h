// Where a play state's frame goes, for the frame benchmark: the fixed steps, the
// overlays, the body shadows, the 3D scene, the 2D pass and the presenting. Nothing is
// measured while no record is installed.
#pragma once

struct FrameTimings {
    double steps = 0;  // seconds in this frame's simulation steps
    double overlays = 0;
    double shadows = 0;       // skeletons and shadow textures
    double scene = 0;         // the 3D passes, of which:
    double sceneVenue = 0;    //   deep water and the opaque venue
    double sceneBodies = 0;   //   bodies, hair, chair and ball
    double sceneShadows = 0;  //   shore, markers and shadows
    double sceneLate = 0;     //   transparent venue, net and sand
    double twoD = 0;          // lens flare, fades, meters, overlays drawn, text
    double present = 0;       // the end of the frame (the buffer swap)
};

extern FrameTimings* g_FrameTimings;

// Adds the seconds since the last mark to one field of the installed record.
class FrameTimer {
public:
    FrameTimer();
    void Mark(double FrameTimings::*field);

private:
    unsigned long long last_ = 0;
};
