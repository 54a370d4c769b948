// Drawing the sand spurts: each live puff as a quad facing the camera, in one batch.
#include "graphics/camera/Camera.h"
#include "graphics/render/RenderHelpers.h"
#include "world/sand/SandSpurts.h"

void SandSpurts::Draw()
{
    BindTexture(texture);
    for (const SpurtSlot& slot : slots)
        if (slot.active && slot.age != 0.0f) DrawSpurt(slot);
    FlushQuadBatch();
}

void SandSpurts::DrawSpurt(const SpurtSlot& slot)
{
    if (!g_CurrentCamera) return;
    // Moved toward the camera by its size, so that the puff is not cut by the sand.
    Vec3 centre;
    centre.Set(slot.centreX, slot.centreY, slot.centreZ);
    centre.AddScaled(g_CurrentCamera->forward, -slot.size);
    QueueFacingQuad(centre, slot.size, 255);
}
