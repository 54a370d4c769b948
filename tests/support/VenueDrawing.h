// The venue's passes in the match's scene order, for tests that draw a scene under
// the virtual display: what comes before the athletes and what comes between them
// and the transparent pass. The caller draws the rest in between and after.
#pragma once

class Arena;
class Camera;

// Sets the texture search folders to the venue's own and the shared venue textures,
// as the play state does before it loads the net and draws the venue.
void UseVenueTextureFolders(const char* venue);
// Clears to black, begins the camera's frame and draws the deep water, the opaque
// venue and, lit, the referee's chair.
void DrawVenueOpaquePass(Arena& arena, Camera& camera);
// Blended from client arrays: the shore, then the shadows; depth writes left on.
void DrawVenueShorePass(Arena& arena);
