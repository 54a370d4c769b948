// The live 3D athletes of the player editor: placing a preview and playing a clip on
// it from the start, stepping previews in fixed steps, and drawing them over the menu
// with a view of their own.
#pragma once
#include "shell/maths/Maths.h"

class AnimationClip;
class BodyModel;

constexpr float kEditorPreviewStep = 0.0166f;  // seconds a preview moves per step
constexpr int kEditorPreviewDelay = 10;        // frames a rebuilt preview is not drawn

// Puts the body at the position with the facing and plays the clip at once from its
// start (nothing queued, no cross-fade); the clip-ended flag is cleared.
void RestartPreview(BodyModel& body, const Vec3& position, const Facing& facing, AnimationClip* clip);

// Takes whole steps from the accumulated time; each step updates every body with its
// own head-look target.
void StepPreviews(float& accumulator, BodyModel* const* bodies, const Vec3* lookTargets, int count);

// Sets the current camera to the view, lights the previews as a venue is lit and
// draws them over what the menu drew (their own depth); afterwards lighting and depth
// writes are off, the depth test always passes and both matrices are identity.
void DrawPreviews(BodyModel* const* bodies, int count, const Vec3& eye, const Vec3& target);
