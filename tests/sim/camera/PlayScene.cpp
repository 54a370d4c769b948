/*
 * Sets up, draws and tears down one picture of a running match. Load fills the venue, net, body
 * libraries and ball drawing, BuildBodies then makes a body per athlete found, and Draw can be
 * called after that as often as wanted. Draw takes each pose from the simulation's athlete and
 * advances no time itself, so several cameras can draw the same instant. Release undoes it all,
 * the bodies before the libraries they were built from and the texture cache last.
 */
#include "tests/sim/camera/PlayScene.h"

#include <GL/gl.h>

#include "graphics/models/Model.h"
#include "graphics/render/RenderHelpers.h"
#include "shell/display/GlExtensions.h"
#include "graphics/textures/TextureManager.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "tests/support/VenueDrawing.h"
#include "world/venue/sea/Sea.h"

namespace {

constexpr float kRefereeChairZ = -57.0f;  // where the referee stands on his chair
constexpr int kRefereeIdle = 124;

}  // namespace

bool PlayScene::Load(const char* venue, Ball& ball)
{
    venueName = venue;
    if (!arena.LoadPitch(venue) || !arena.Load(venue)) return false;
    UseVenueTextureFolders(venueName.c_str());
    net.Init();
    arena.BakeChairShadow();
    library.Init(false, false, true);
    refereeLibrary.Init(true, true, true);
    ballDrawing.Load(ball);
    return ballDrawing.model != nullptr;
}

// Call this once the teams exist, and once per Release: it appends without clearing. A missing
// referee, team or athlete is skipped. A body and its athlete are pushed together, which keeps
// bodies[i] and athletes[i] a pair for Draw.
void PlayScene::BuildBodies(AnimationBank* bank)
{
    if (Referee* official = FindReferee()) {
        referee = std::make_unique<BodyModel>();
        referee->Build(true, &official->person, &refereeLibrary, bank);
        referee->animator.position.Set(0.0f, 0.0f, kRefereeChairZ);
        // The referee's clip is chosen here because Draw copies no athlete's animator into this
        // body.
        referee->animator.StartClipByIndex(kRefereeIdle);
    }
    for (int index = 0; index < 2; ++index) {
        Team* team = FindTeam(index);
        if (!team) continue;
        for (int slot = 0; slot < 2; ++slot) {
            Player* athlete = team->PlayerByIndex(slot);
            if (!athlete) continue;
            auto body = std::make_unique<BodyModel>();
            body->Build(true, athlete->info, &library, bank);
            body->team = team;
            bodies.push_back(std::move(body));
            athletes.push_back(athlete);
        }
    }
}

void PlayScene::Release(Ball& ball)
{
    if (referee) referee->Unload();
    referee.reset();
    for (auto& body : bodies) body->Unload();
    bodies.clear();
    athletes.clear();
    ballDrawing.Unload();
    (void)ball;
    net.Release();
    library.Free();
    refereeLibrary.Free();
    arena.Release();  // before the cache goes: the arena gives its textures back
    g_TextureManager.Clear();
}

void PlayScene::Draw(Camera& camera, Ball& ball)
{
    camera.Apply(camera.view);
    DrawVenueOpaquePass(arena, camera);
    DrawVenueShorePass(arena);
    glDisable(GL_BLEND);

    // The athletes, posed as their animators stand, then the ball.
    EnableLighting();
    const Vec3 look = ball.GetPosition();
    if (referee) {
        referee->Update(0.0f, look);
        referee->UpdateSkeleton();
        referee->Draw();
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyModel& body = *bodies[i];
        // The assignment below overwrites the whole animator, bank included. The body's own bank
        // is kept first and put back when the athlete's animator carries none.
        const AnimationBank* bank = body.animator.bank;
        body.animator = athletes[i]->animator;
        if (!body.animator.bank) body.animator.bank = const_cast<AnimationBank*>(bank);
        body.Update(0.0f, look);
        body.UpdateSkeleton();
        body.Draw();
        body.DrawHair();
    }
    UseVenueTextureFolders(venueName.c_str());
    UseClientArrays();
    ballDrawing.Draw(ball);

    // Blending was turned off for the bodies and the ball. The transparent parts need it again,
    // and come after the solid things they are blended over.
    glEnable(GL_BLEND);
    arena.DrawTransparent();
    EnableLighting();
    net.Draw();
    DisableLighting();
}
