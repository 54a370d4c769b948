// The OpenGL dressing of a body: the shadow camera's render target, the composed skin
// and the portrait, drawn as the body's own drawing functions draw them.
#include "graphics/camera/Camera.h"
#include "world/bodies/BodyDressing.h"
#include "world/bodies/BodyModel.h"

namespace {

constexpr int kShadowTargetSize = 256;

class GlBodyDressing final : public BodyDressing {
public:
    void MakeShadowTarget(BodyModel& body) override
    {
        body.shadowCamera = new Camera;
        body.shadowCamera->CreateRenderTarget(kShadowTargetSize, 0);
    }

    void Dress(BodyModel& body, uint8_t skin, uint8_t suit, bool portrait) override
    {
        body.ComposeSkin(skin, suit);
        if (portrait) body.RenderPortrait();
    }

    void ReleaseShadowTarget(BodyModel& body) override
    {
        body.shadowCamera->ReleaseTarget();
        delete body.shadowCamera;
        body.shadowCamera = nullptr;
    }
};

}  // namespace

void InstallGlBodyDressing()
{
    static GlBodyDressing dressing;
    g_BodyDressing = &dressing;
}
