// The eye and look instructions (they set the end pose of the camera's scripted move)
// and CameraType (a match camera mode).
#include <strings.h>

#include "graphics/camera/Camera.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/teams/Team.h"
#include "states/scripts/Instruction.h"
#include "states/scripts/ScriptManager.h"
#include "states/scripts/ScriptStage.h"
#include "states/scripts/ScriptTokens.h"

namespace {

// What an eye or look instruction follows or is expressed in.
enum class Anchor { None, Ball, BallFrame, AthleteByOrder, AthleteFrame, Team };

// The running move is stopped only on the way into scripted mode. An eye instruction followed by a
// look instruction therefore leaves the move begun by the first one running while the second adds
// its target.
void EnterScriptedMode(Camera& camera)
{
    if (camera.mode == kCameraScripted) return;
    camera.StopMove();
    camera.mode = kCameraScripted;
}

// The followed point, the frame and the mirror sign of an anchor; false when its
// athlete, team or ball is not there.
struct Resolved {
    // Both pointers lead into live objects, the ball or an athlete, and are not copies. At most
    // one of them is set for an anchor; with both null the offset is used as an absolute point.
    const Vec3* follow = nullptr;
    const Matrix4* frame = nullptr;
    int sideSign = 1;
};

// Fills only the field its anchor needs and leaves the others at their defaults, so the caller
// must pass a fresh Resolved.
bool Resolve(ScriptStage& stage, Anchor anchor, int athlete, int team, Resolved& out)
{
    switch (anchor) {
    case Anchor::None: return true;
    case Anchor::Ball:
    case Anchor::BallFrame: {
        Ball* ball = stage.GetBall();
        if (!ball) return false;
        if (anchor == Anchor::Ball)
            out.follow = &ball->position;
        else
            out.frame = &ball->scriptFrame;
        return true;
    }
    case Anchor::AthleteByOrder: {
        Player* p = ScriptAthleteByOrder(stage, athlete, team);
        if (!p) return false;
        out.follow = &p->Position();
        return true;
    }
    case Anchor::AthleteFrame: {
        // The number is looked up by index here but by order for the followed athlete above, so
        // the same number in a script need not mean the same athlete for both anchors.
        Player* p = ScriptAthleteByIndex(stage, athlete, team);
        if (!p) return false;
        out.frame = &p->animator.world;
        return true;
    }
    case Anchor::Team: {
        // A side of 0 counts as a missing team, which makes the instruction finish without
        // touching the camera.
        out.sideSign = stage.TeamSide(team);
        return out.sideSign != 0;
    }
    }
    return false;
}

bool TakesAthlete(Anchor a) { return a == Anchor::AthleteByOrder || a == Anchor::AthleteFrame; }

// Sets where the camera's eye goes, with field of view and duration. The anchor given by the
// keyword decides how the line is read and what the offset is measured from.
class EyeInstruction : public Instruction {
public:
    explicit EyeInstruction(Anchor a) : anchor(a) {}

    void Parse(ScriptTokens& tokens, ScriptStage&) override
    {
        // The leading words depend on the anchor: an athlete anchor has athlete and team, a team
        // anchor only the team, and for the rest the line starts with the offset. LookInstruction
        // reads its line by the same rule, so the two have to be changed together.
        if (TakesAthlete(anchor)) athlete = tokens.NextByte();
        if (TakesAthlete(anchor) || anchor == Anchor::Team) team = tokens.NextByte();
        offset.x = tokens.NextMetres();
        offset.y = tokens.NextMetres();
        offset.z = tokens.NextMetres();
        fov = tokens.NextFloat();
        reserved = tokens.NextFloat();
        duration = tokens.NextFloat();
    }

    bool Start(ScriptManager& manager) override
    {
        ScriptStage& stage = manager.Stage();
        Camera* camera = stage.GetCamera();
        Resolved r;
        // Resolved before the mode is touched, so a missing ball, athlete or team leaves the
        // camera in the mode and move it had.
        if (!camera || !Resolve(stage, anchor, athlete, team, r)) return true;
        EnterScriptedMode(*camera);
        Vec3 eye = offset;
        // Only x is mirrored: an eye written at x = 80 stands at -80 for side -1, with the same
        // height and z.
        if (anchor == Anchor::Team && r.sideSign == -1) eye.x = -eye.x;
        camera->StartMove(r.follow, eye, fov, reserved, duration, r.frame);
        return true;
    }

    Anchor anchor;
    uint8_t athlete = 0, team = 0;
    Vec3 offset;
    float fov = 0.0f, reserved = 0.0f, duration = 0.0f;
};

// Sets what the camera looks at. With entersScripted false it hands over the target without
// changing the camera's mode.
class LookInstruction : public Instruction {
public:
    LookInstruction(Anchor a, bool entersScripted) : anchor(a), scripted(entersScripted) {}

    void Parse(ScriptTokens& tokens, ScriptStage&) override
    {
        if (TakesAthlete(anchor)) athlete = tokens.NextByte();
        if (TakesAthlete(anchor) || anchor == Anchor::Team) team = tokens.NextByte();
        offset.x = tokens.NextMetres();
        offset.y = tokens.NextMetres();
        offset.z = tokens.NextMetres();
        orbit = tokens.NextFloat();
    }

    bool Start(ScriptManager& manager) override
    {
        ScriptStage& stage = manager.Stage();
        Camera* camera = stage.GetCamera();
        Resolved r;
        if (!camera || !Resolve(stage, anchor, athlete, team, r)) return true;
        if (scripted) EnterScriptedMode(*camera);
        Vec3 target = offset;
        float angle = orbit;
        // Exactly one of the two values is flipped for a team. A target at x = 20 with angle 30
        // becomes -20 and 30 for side -1, and 20 and -30 for side 1. Other anchors pass both as
        // written.
        if (anchor == Anchor::Team) {
            if (r.sideSign == -1)
                target.x = -target.x;
            else
                angle = -angle;
        }
        camera->StartTargetMove(r.follow, target, angle, r.frame);
        return true;
    }

    Anchor anchor;
    bool scripted;
    uint8_t athlete = 0, team = 0;
    Vec3 offset;
    float orbit = 0.0f;
};

// Writes the mode directly and does not stop a move; a later eye instruction goes back through
// EnterScriptedMode, which does.
class CameraTypeInstruction : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override
    {
        // Room for 15 characters, enough for the longest known word; a longer one is cut and still
        // matches none of them.
        char word[16];
        tokens.NextWord(word, sizeof word);
        mode = strcasecmp(word, "SERVICE1") == 0   ? kCameraService1
               : strcasecmp(word, "SERVICE2") == 0 ? kCameraService2
               : strcasecmp(word, "SIDE") == 0     ? kCameraSide
                                                   : -1;
    }

    bool Start(ScriptManager& manager) override
    {
        // Another word keeps the mode the camera has.
        Camera* camera = manager.Stage().GetCamera();
        if (camera && mode >= 0) camera->mode = static_cast<CameraMode>(mode);
        return true;
    }

    // A plain integer rather than a CameraMode, so that -1 can stand for an unknown word.
    int32_t mode = -1;
};

}  // namespace

Instruction* CreateCameraInstruction(const char* k)
{
    // One row per eye or look keyword: a new one needs only a row here. The eye flag picks the
    // class, and scripted has an effect only in look rows, since EyeInstruction always enters
    // scripted mode.
    struct Entry {
        const char* keyword;
        bool eye;
        Anchor anchor;
        bool scripted;
    };
    static const Entry kEntries[] = {
        {"Camera", true, Anchor::None, true},
        {"CameraBall", true, Anchor::Ball, true},
        {"CameraBall2", true, Anchor::BallFrame, true},
        {"CameraPlayer", true, Anchor::AthleteByOrder, true},
        {"CameraPlayer2", true, Anchor::AthleteFrame, true},
        {"CameraTeam", true, Anchor::Team, true},
        {"Look", false, Anchor::None, true},
        {"LookBall", false, Anchor::Ball, true},
        {"LookBall2", false, Anchor::BallFrame, false},
        {"LookPlayer", false, Anchor::AthleteByOrder, true},
        {"LookPlayer2", false, Anchor::AthleteFrame, true},
        {"LookTeam", false, Anchor::Team, true},
    };
    // Whole keywords are compared, so "Camera" does not catch "CameraBall" and the rows may stand
    // in any order.
    for (const Entry& e : kEntries)
        if (strcasecmp(k, e.keyword) == 0)
            return e.eye ? static_cast<Instruction*>(new EyeInstruction(e.anchor))
                         : new LookInstruction(e.anchor, e.scripted);
    if (strcasecmp(k, "CameraType") == 0) return new CameraTypeInstruction;
    return nullptr;
}
