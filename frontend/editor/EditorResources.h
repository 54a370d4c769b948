// What the two player-editor screens share while the player moves between them: the
// women's body library the previews are built from and their two clips, the idle
// stance that repeats and the variation that plays once. The athlete choice creates
// them; whichever screen leaves the editor altogether frees them.
#pragma once

class AnimationClip;
class BodyLibrary;

extern BodyLibrary* g_EditorBodyLibrary;
extern AnimationClip* g_EditorIdleClip;
extern AnimationClip* g_EditorVariationClip;

// Creates whichever is missing: the library (with the arena light colours the
// previews are lit by) and both clips. A clip file that cannot be read leaves its
// clip none, and the previews stand still.
void CreateEditorResources();
// Frees the library's meshes (collision parts included) and deletes all three.
void FreeEditorResources();
