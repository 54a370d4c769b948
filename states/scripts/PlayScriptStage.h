// The cut-scene stage of the running play state (GetPlayState): the match's or the
// drill's camera, ball and teams, the match's referee and live replay, the sound table,
// the fade and the training state's message lines.
#pragma once
#include "states/scripts/ScriptStage.h"

class PlayScriptStage : public ScriptStage {
public:
    Camera* GetCamera() override;
    Ball* GetBall() override;
    Team* ResolveTeam(int number) override;
    Team* PlayTeam(int side) override;
    Referee* GetReferee() override;
    Replay* GetReplay() override;
    bool IsTraining() const override;
    AnimationBank* GetAnimations() override;
    bool IsSceneBody(const BodyModel* body) override;

    bool HasSound(int number) override;
    void PlaySound(int number, bool looping) override;
    void StopSound(int number) override;
    void StartFade() override;
    void ShowMessage(const char* text) override;
    void ClearMessage() override;
    void SetAcknowledged(bool acknowledged) override;
    void LookUpText(const char* section, const char* key, char* out, int size) override;
};
