// Waiting (a time, an athlete's move or contact), the cross-fade, the tutorial's
// message that waits for button 0, sounds and the referee's gestures.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "graphics/animation/AnimationClip.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "states/scripts/Instruction.h"
#include "states/scripts/ScriptManager.h"
#include "states/scripts/ScriptStage.h"
#include "states/scripts/ScriptTokens.h"

namespace {

// The clip kind that tells WaitPlayer an athlete's move is over.
constexpr int kStandingClipKind = 6;
// Time to the event turns negative once it has passed, so this reaches 0.2 back from the present.
constexpr float kContactWindow = -0.2f;
constexpr float kEventBeforeEnd = 0.001f;
constexpr int kLastSoundNumber = 127;
constexpr int kMessageSectionSize = 20;
constexpr int kMessageSize = 100;
constexpr float kRefereeStep = 0.001f;

// Shows the pattern of a waiting instruction: Start returns false to stay active, and Update
// returns true when done. With 0.5 seconds and steps of 0.2 the sums are 0.2, 0.4 and 0.6, so the
// third Update ends it.
class Wait : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override { seconds = tokens.NextFloat(); }
    bool Start(ScriptManager&) override
    {
        // Cleared in Start and not only at construction, so a second start counts from zero again.
        elapsed = 0.0f;
        return false;
    }
    bool Update(ScriptManager&, float dt) override
    {
        elapsed += dt;
        return elapsed >= seconds;
    }
    float seconds = 0.0f;
    float elapsed = 0.0f;
};

// Waits for one of two things, chosen once in Start: the end of the athlete's move, or the ball
// contact of a clip with an event.
class WaitPlayer : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override
    {
        athlete = tokens.NextByte();
        team = tokens.NextByte();
    }
    bool Start(ScriptManager& manager) override
    {
        Player* p = ScriptAthleteByIndex(manager.Stage(), athlete, team);
        if (!p) return true;
        waitForMove = true;
        const ClipState& clip = p->animator.current;
        // A reception still pending has a contact to come, even though its clip may not be playing
        // yet.
        if (p->pending.kind == CmdReceive) waitForMove = false;
        if (clip.clip && clip.clip->eventKind != 0) {
            const float event = clip.clip->EventTime();
            // The event must lie ahead and not at the very end of the clip. At time 0.3, an event
            // at 0.5 in a clip lasting 1.0 means waiting for the contact; an event at 1.0 leaves
            // the wait on the move.
            if (event < clip.clip->duration - kEventBeforeEnd && event >= clip.time) waitForMove = false;
        }
        return false;
    }
    bool Update(ScriptManager& manager, float) override
    {
        // Looked up anew in each Update, so the wait ends if the athlete can no longer be found.
        Player* p = ScriptAthleteByIndex(manager.Stage(), athlete, team);
        if (!p) return true;
        const ClipState& clip = p->animator.current;
        // The move counts as over only when a standing clip plays with nothing queued behind it
        // and no cross-fade running; the clip kind alone could be true in the middle of a change.
        if (waitForMove)
            return clip.clip && clip.clip->kind == kStandingClipKind && !p->animator.queued.clip &&
                   !p->CrossFadeRunning();
        if (!clip.clip || (clip.clip->eventKind != 1 && clip.clip->eventKind != 2)) return false;
        const float left = clip.TimeToEvent();
        // Passes just after the contact: -0.05 ends the wait, while 0.1 is still too early and
        // -0.3 too late.
        if (!(left > kContactWindow && left < 0.0f)) return false;
        // Frees only this athlete's slot, whereas the ball instructions free them all.
        if (Ball* ball = manager.Stage().GetBall()) ball->ReleaseTouchSlot(p);
        return true;
    }
    uint8_t athlete = 0, team = 0;
    bool waitForMove = true;
};

// Starts the fade and finishes at once; a script that should sit through it needs a Wait after it.
class Fade : public Instruction {
public:
    void Parse(ScriptTokens&, ScriptStage&) override {}
    bool Start(ScriptManager& manager) override
    {
        manager.Stage().StartFade();
        return true;
    }
};

class InterfaceMessage : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage& stage) override
    {
        // The section is cut to 19 characters and the key to 99. Both are needed only for the
        // lookup, and the text found is kept in the instruction until Start shows it.
        char section[kMessageSectionSize];
        char key[kMessageSize];
        tokens.NextWord(section, sizeof section);
        tokens.NextWord(key, sizeof key);
        stage.LookUpText(section, key, text, sizeof text);
    }
    bool Start(ScriptManager& manager) override
    {
        // Only the training state has message lines.
        ScriptStage& stage = manager.Stage();
        if (!stage.IsTraining()) return true;
        stage.ShowMessage(text);
        // Cleared when the message appears, so that an acknowledgement of an earlier message does
        // not count for this one.
        stage.SetAcknowledged(false);
        return false;
    }
    bool Update(ScriptManager& manager, float) override
    {
        ScriptStage& stage = manager.Stage();
        // The button is taken from the human of team 0; without that team nobody could answer, so
        // the wait ends.
        Team* team = stage.PlayTeam(0);
        if (!team) return true;
        const int slot = team->GetHumanSlot();
        // The team's own step, which reads its pads, does not run under a script.
        team->Control().TakeInputSnapshot();
        // The test sits between the fresh snapshot and the kept copy, and the copy is kept on
        // frames without a press too, so this order has to stay.
        const bool pressed = team->Control().ButtonPressed(slot, 0, nullptr) != 0;
        team->Control().KeepInputCopy(slot);
        if (pressed) stage.SetAcknowledged(true);
        return pressed;
    }
    char text[kMessageSize] = {};
};

class PlaySound : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage&) override
    {
        number = tokens.NextByte();
        loop = tokens.NextByte();
    }
    bool Start(ScriptManager& manager) override
    {
        ScriptStage& stage = manager.Stage();
        // The number is a byte and can reach 255, so the range is tested before HasSound is asked
        // about it.
        if (number > kLastSoundNumber || !stage.HasSound(number)) return true;
        // Four looping sounds at most, stopped when the script ends; a fifth plays once
        // in a match, and in training only looping sounds play.
        if (loop == 1 && manager.AddLoopSound(number))
            stage.PlaySound(number, true);
        else if (!stage.IsTraining())
            stage.PlaySound(number, false);
        return true;
    }
    uint8_t number = 0, loop = 0;
};

class RefereeStartAnim : public Instruction {
public:
    void Parse(ScriptTokens& tokens, ScriptStage& stage) override
    {
        // The line is left unread in training, so clip stays -1 and Start finishes without an
        // animation.
        if (stage.IsTraining()) return;
        char name[32];
        clip = FindRefereeAnimation(stage.GetAnimations(), tokens.NextWord(name, sizeof name));
    }
    bool Start(ScriptManager& manager) override
    {
        Referee* referee = manager.Stage().GetReferee();
        // A name that matched no referee clip is also dropped here.
        if (!referee || clip < 0) return true;
        referee->StartAnimation(clip);
        referee->UpdateBody(kRefereeStep);
        return true;
    }
    int16_t clip = -1;
};

}  // namespace

// Null tells the caller that the keyword belongs to another group; otherwise the new instruction
// is the caller's to delete.
Instruction* CreatePresentationInstruction(const char* k)
{
    if (strcasecmp(k, "Wait") == 0) return new Wait;
    if (strcasecmp(k, "WaitPlayer") == 0) return new WaitPlayer;
    if (strcasecmp(k, "Fade") == 0) return new Fade;
    if (strcasecmp(k, "InterfaceMessage") == 0) return new InterfaceMessage;
    if (strcasecmp(k, "PlaySound") == 0) return new PlaySound;
    if (strcasecmp(k, "RefereeStartAnim") == 0) return new RefereeStartAnim;
    return nullptr;
}
