// The athlete instructions: walks and placings (some relative to the athlete's team and
// mirrored for it), a named clip, and an athlete added to the drawn scene.
#include <algorithm>
#include <cmath>
#include <strings.h>

#include "graphics/animation/AnimationBank.h"
#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"
#include "states/scripts/Instruction.h"
#include "states/scripts/ScriptManager.h"
#include "states/scripts/ScriptStage.h"
#include "states/scripts/ScriptTokens.h"

namespace {

constexpr float kMoveStep = 0.001f;
constexpr float kPlaceStep = 0.0001f;
// Clips for which PlayerStartAnim moves a smaller athlete forward.
constexpr int16_t kStepForwardClips[2] = {105, 106};
// World units for a whole unit of missing scale: at scale 0.9 the shift is 0.1 * 15 = 1.5.
constexpr float kStepForwardLength = 15.0f;

// Sine goes first and cosine second, so heading 0 gives (0, 1) and a quarter turn gives (1, 0).
Facing FacingOf(float heading)
{
    Facing f;
    f.Set(std::sin(heading), std::cos(heading));
    return f;
}

// LOW, MED, HGT, and in the second form BAL and WLL; -1 for another word.
int HeightClass(const char* word, bool second)
{
    // LOW and MED share class 0, and letter case does not matter.
    if (strcasecmp(word, "LOW") == 0 || strcasecmp(word, "MED") == 0) return 0;
    if (strcasecmp(word, "HGT") == 0) return 1;
    if (second && strcasecmp(word, "BAL") == 0) return 4;
    if (second && strcasecmp(word, "WLL") == 0) return 3;
    return -1;
}

// The forms with a team-relative point: positions are written for the team at +x and
// facings for the team at -x; whichever does not fit the athlete's team is mirrored.
void Mirror(int side, Vec3& point, Facing& facing, bool mirrorZ)
{
    // Side 1 keeps the point and flips the facing; otherwise the facing stays and the point flips.
    // A point at x = 30 with facing x = 0.5 becomes 30 and -0.5 for side 1, -30 and 0.5 for the
    // other side.
    if (side == 1) {
        facing.x = -facing.x;
    } else {
        point.x = -point.x;
        if (mirrorZ) point.z = -point.z;
    }
}

// One class serves four keywords: the form decides which words Parse reads after the heading,
// whether Start mirrors, and whether it issues a move or a placing.
class PlayerPlacing : public Instruction {
public:
    enum class Form { Move, Move2, SetPos, SetPos2 };
    explicit PlayerPlacing(Form f) : form(f) {}

    void Parse(ScriptTokens& tokens, ScriptStage& stage) override
    {
        // These five words are common to all forms and are read in script order; moving one read
        // shifts the meaning of every word after it.
        athlete = tokens.NextByte();
        team = tokens.NextByte();
        point.x = tokens.NextMetres();
        point.z = tokens.NextMetres();
        heading = tokens.NextHeading();
        char word[32];
        if (form == Form::Move || form == Form::Move2) {
            height = HeightClass(tokens.NextWord(word, sizeof word), form == Form::Move2);
            // A second-form word outside the five walks at the first height.
            if (form == Form::Move2 && height < 0) height = 0;
        }
        // The clip name follows the height word, so it has to be read after it. The buffer can be
        // reused because the height has already been turned into a number.
        if (form == Form::Move2) clip = FindPlayerAnimation(stage.GetAnimations(), tokens.NextWord(word, sizeof word));
        if (form == Form::SetPos2) mirrorZ = tokens.NextByte();
    }

    bool Start(ScriptManager& manager) override
    {
        ScriptStage& stage = manager.Stage();
        Player* p = ScriptAthleteByOrder(stage, athlete, team);
        if (!p) return true;
        // The mirroring works on copies, so the parsed point and heading keep the values from the
        // script.
        Vec3 target = point;
        Facing facing = FacingOf(heading);
        if (form == Form::Move2 || form == Form::SetPos2)
            Mirror(stage.TeamSide(team), target, facing, form == Form::SetPos2 && mirrorZ);
        // The request holds pointers to the two locals above, which exist only until Start
        // returns.
        CommandRequest request;
        request.point = &target;
        request.facing = &facing;
        if (form == Form::Move || form == Form::Move2) {
            // Only PlayerMove can arrive here with a negative height, from a word HeightClass does
            // not know. No move is issued then, but the athlete is still stepped.
            if (height >= 0) {
                request.argument = height;
                request.clip = clip;
                p->IssueCommand(CmdMove, request);
            }
            p->Step(kMoveStep);
        } else {
            AnimationBank* bank = stage.GetAnimations();
            // A placed athlete stands in a random idle clip; without a bank the clip is -1.
            request.clip = bank ? bank->RandomIdleAnimation(false) : -1;
            p->IssueCommand(CmdPlace, request);
            p->Step(kPlaceStep);
        }
        return true;
    }

    Form form;
    uint8_t athlete = 0, team = 0;
    Vec3 point;
    float heading = 0.0f;
    // Stays -1 for the placing forms, which read no height word.
    int height = -1;
    int16_t clip = -1;
    uint8_t mirrorZ = 0;
};

class PlayerShow : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override
    {
        athlete = tokens.NextByte();
        team = tokens.NextByte();
    }
    bool Start(ScriptManager& manager) override
    {
        Player* p = ScriptAthleteByOrder(manager.Stage(), athlete, team);
        // An athlete already among the scene's bodies is not added a second time.
        if (p && !manager.Stage().IsSceneBody(p)) manager.AddExtraModel(p);
        return true;
    }
    uint8_t athlete = 0, team = 0;
};

// Starts a named clip on an athlete through a placing command, keeping the facing, and then sets
// the clip to the scripted start time.
class PlayerStartAnim : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage& stage) override
    {
        athlete = tokens.NextByte();
        team = tokens.NextByte();
        char name[32];
        clip = FindPlayerAnimation(stage.GetAnimations(), tokens.NextWord(name, sizeof name));
        startTime = tokens.NextFloat();
    }
    bool Start(ScriptManager& manager) override
    {
        Player* p = ScriptAthleteByOrder(manager.Stage(), athlete, team);
        // A name that matched no clip plays nothing.
        if (!p || clip < 0) return true;
        CommandRequest request;
        request.clip = clip;
        // The athlete's present facing is passed back, so the clip does not turn the athlete.
        request.facing = &p->GetFacing();
        Vec3 target;
        const bool stepForward = clip == kStepForwardClips[0] || clip == kStepForwardClips[1];
        // The request gets a point only in this case. At scale 0.8 the athlete is moved 0.2 * 15 =
        // 3 units along the facing; at scale 1 or more the point is left unset.
        if (stepForward && p->GetScale() < 1.0f) {
            // A smaller athlete steps forward to stand where a tall one would.
            Vec3 forward;
            // The shift is written along local z and turned by the facing, so it leads forward
            // whichever way the athlete looks.
            p->GetFacing().RotateScaled(forward, Vec3{0.0f, 0.0f, (1.0f - p->GetScale()) * kStepForwardLength}, 1.0f);
            target.Add(p->Position(), forward);
            request.point = &target;
        }
        p->IssueCommand(CmdPlace, request);
        p->Step(kMoveStep);
        // The start time goes in after the command and the step, because only then is it known
        // which state holds the clip: the target of a running cross-fade, otherwise the current
        // one. The slot check leaves the time alone when another clip is playing there. A start
        // time of 5 on a clip lasting 2 becomes 2, and a negative one becomes 0.
        ClipState& playing = p->CrossFadeRunning() ? p->animator.target : p->animator.current;
        if (playing.clip && playing.clip->slot == clip)
            playing.time = std::clamp(startTime, 0.0f, playing.clip->duration);
        return true;
    }
    uint8_t athlete = 0, team = 0;
    int16_t clip = -1;
    float startTime = 0.0f;
};

}  // namespace

// The object is made with new and no pointer to it is kept here, so it belongs to the caller. Null
// means the keyword is not an athlete instruction.
Instruction* CreateAthleteInstruction(const char* k)
{
    using Form = PlayerPlacing::Form;
    if (strcasecmp(k, "PlayerMove") == 0) return new PlayerPlacing(Form::Move);
    if (strcasecmp(k, "PlayerMove2") == 0) return new PlayerPlacing(Form::Move2);
    if (strcasecmp(k, "PlayerSetPos") == 0) return new PlayerPlacing(Form::SetPos);
    if (strcasecmp(k, "PlayerSetPos2") == 0) return new PlayerPlacing(Form::SetPos2);
    if (strcasecmp(k, "PlayerShow") == 0) return new PlayerShow;
    if (strcasecmp(k, "PlayerStartAnim") == 0) return new PlayerStartAnim;
    return nullptr;
}
