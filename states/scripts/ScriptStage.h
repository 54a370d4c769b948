// The play state as the cut-scene instructions see it: its camera, ball, teams,
// referee, live replay, animations, sounds, fade and tutorial message. The play states
// answer through PlayScriptStage; tests give a stage of their own.
#pragma once
#include <cstdint>

class AnimationBank;
class Ball;
class BodyModel;
class Camera;
class Player;
class Referee;
class Replay;
class Team;

class ScriptStage {
public:
    virtual ~ScriptStage() = default;

    // The scene
    virtual Camera* GetCamera() = 0;
    virtual Ball* GetBall() = 0;
    // A script's team number (from 1): in a match the referee's slots 1 to 4 (left,
    // right, featured, other), in training the state's teams 1 and 2; null otherwise.
    virtual Team* ResolveTeam(int number) = 0;
    // Athletes by a script's numbers (athlete first, from 1); null when either is out of
    // range. By order: 1 and 2 by the team's order, 3 and 4 its serve order; by index:
    // 1 and 2 as the team was built.
    virtual Player* AthleteByOrder(int athlete, int team);
    virtual Player* AthleteByIndex(int athlete, int team);
    // The side sign of a script's team (-1 at the x < 0 end, +1), 0 when there is none.
    virtual int TeamSide(int team);
    // The play state's team by side index 0 or 1 (the first is the tutorial's).
    virtual Team* PlayTeam(int side) = 0;
    virtual Referee* GetReferee() = 0;  // null in training
    virtual Replay* GetReplay() = 0;    // the live replay; null in training
    virtual bool IsTraining() const = 0;
    virtual AnimationBank* GetAnimations() = 0;
    virtual bool IsSceneBody(const BodyModel* body) = 0;

    // Presentation
    virtual bool HasSound(int number) = 0;
    virtual void PlaySound(int number, bool looping) = 0;
    virtual void StopSound(int number) = 0;
    virtual void StartFade() = 0;
    // The training state's message lines and its acknowledged flag.
    virtual void ShowMessage(const char* text) = 0;
    virtual void ClearMessage() = 0;
    virtual void SetAcknowledged(bool acknowledged) = 0;
    // A text of the language file ("ERROR" when missing), cut to size - 1 characters.
    virtual void LookUpText(const char* section, const char* key, char* out, int size) = 0;
};

inline Player* ScriptAthleteByOrder(ScriptStage& stage, int athlete, int team)
{
    return stage.AthleteByOrder(athlete, team);
}
inline Player* ScriptAthleteByIndex(ScriptStage& stage, int athlete, int team)
{
    return stage.AthleteByIndex(athlete, team);
}
// The first athlete clip (slots 0 to 123) of that name, letter case aside, or -1.
int16_t FindPlayerAnimation(const AnimationBank* bank, const char* name);
// The first referee clip (slots 124 to 140) of that name, or -1.
int16_t FindRefereeAnimation(const AnimationBank* bank, const char* name);
