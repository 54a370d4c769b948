/*
 * Loads, draws and frees the ball's mesh and its ground shadow. Load has to come first; Draw then
 * writes the ball's position into its orientation matrix and uses that matrix as the model
 * transform, while DrawShadow works from the position alone. Both ask the current camera whether a
 * sphere of the ball's radius is in view.
 */
#include "simdraw/BallDrawing.h"

#include <GL/gl.h>

#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "sim/ball/Ball.h"

namespace {

const char kModelPath[] = "Ball\\ball.qmd";
const char kTextureFolder[] = "Ball\\Textures\\";
const char kShadowTexture[] = "circle";
// The sun's slant: a shadow lies this far from the ground point per unit of height.
constexpr float kSunSlant = 0.45452f / 0.766f;

bool InView(const Vec3& centre)
{
    // With no current camera nothing counts as in view, so neither the mesh nor the shadow is
    // drawn.
    return g_CurrentCamera && g_CurrentCamera->SphereInView(centre, kBallRadius);
}

}  // namespace

BallDrawing::~BallDrawing() { Unload(); }

void BallDrawing::Load(Ball& ball)
{
    // Frees what an earlier Load left, so loading twice does not leak.
    Unload();
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, kTextureFolder);
    if (FILE* file = OpenFile(kModelPath, "rb")) {
        model = new Model;
        const bool read = model->Read(file, true);
        fclose(file);
        // A model file that does not read is no model: nothing is drawn.
        if (!read) {
            delete model;
            model = nullptr;
        }
    }
    shadowTexture = g_TextureManager.Get(kShadowTexture, nullptr, false);
    ball.orientation.SetIdentity();
    ball.orientation.SetTranslation(ball.position);
}

void BallDrawing::Unload()
{
    if (model) {
        delete model;
        model = nullptr;
    }
    if (shadowTexture) {
        g_TextureManager.Release(shadowTexture);
        shadowTexture = nullptr;
    }
}

void BallDrawing::Draw(Ball& ball)
{
    // Done before the early return, so the matrix follows the ball even while it is out of view or
    // has no mesh.
    ball.orientation.SetTranslation(ball.position);
    if (!model || !InView(ball.position)) return;
    glPushMatrix();
    glMultMatrixf(ball.orientation.m);
    model->Draw();
    glPopMatrix();
}

void BallDrawing::DrawShadow(const Ball& ball, bool projected)
{
    const Vec3& position = ball.position;
    if (!shadowTexture) return;
    if (projected) {
        // A ball 10 units up has its shadow 10 * 0.5934 = 5.93 units away along both x and z; at
        // height 0 the shadow lies right at the ball.
        const float offset = position.y * kSunSlant;
        const Vec3 centre{position.x + offset, 0.0f, position.z + offset};
        if (!InView(centre)) return;
        shadowTexture->Bind();
        DrawProjectedShadow(centre, 1.0f, false);
    } else {
        if (!InView(Vec3{position.x, 0.0f, position.z})) return;
        shadowTexture->Bind();
        DrawBoxShadow(Vec3{position.x - 1.0f, position.y - 1.0f, position.z - 1.0f},
                      Vec3{position.x + 1.0f, position.y + 1.0f, position.z + 1.0f});
    }
}
