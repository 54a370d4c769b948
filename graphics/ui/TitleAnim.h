// The wobble of one letter of a menu title: it glides from one random offset and
// size to the next, on a circle of radius 3 pixels, then picks another.
#pragma once

class TitleAnim {
public:
    // Picks a first point and at once makes it the previous one (a respawn).
    void Init();
    // Advances the glide; past its end the letter respawns.
    void Update(float dt);
    // The next point lies on the other side of the circle in z, or failing that in x.
    void Respawn();

    float x = 0.0f;      // horizontal offset
    float z = 0.0f;      // vertical offset on screen
    float scale = 1.0f;  // 0.7 to 1.3
    float previousX = 0.0f;
    float previousZ = 0.0f;
    float previousScale = 1.0f;
    float progress = 0.0f;  // 0 to 1, previous to current
};
