// A script stage for tests: a real camera object (its moves need no OpenGL), an
// optional ball, athletes and side signs by team number, a replay, and a record of the
// sounds, fades and messages the instructions asked for.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/camera/Camera.h"
#include "states/scripts/ScriptStage.h"

// Answers the instructions of a script from plain fields that a test fills in first, and gathers
// what they ask for in lists, counters and flags that the test reads afterwards. A team or athlete
// that was not entered comes back as side 0 or null, so a test can aim an instruction at one that
// is not there. Setting training also withholds the replay. The pointers are borrowed and the
// stage frees none of them.
class FakeStage : public ScriptStage {
public:
    Camera* GetCamera() override { return &camera; }
    Ball* GetBall() override { return ball; }
    Team* ResolveTeam(int) override { return nullptr; }
    Team* PlayTeam(int) override { return nullptr; }
    Player* AthleteByOrder(int athlete, int team) override
    {
        auto it = athletes.find({team, athlete});
        return it == athletes.end() ? nullptr : it->second;
    }
    Player* AthleteByIndex(int athlete, int team) override
    {
        // By index the athletes stop at 2, by order the map alone decides; both read the same
        // entries.
        return athlete <= 2 ? AthleteByOrder(athlete, team) : nullptr;
    }
    int TeamSide(int team) override
    {
        auto it = sides.find(team);
        return it == sides.end() ? 0 : it->second;
    }
    Referee* GetReferee() override { return nullptr; }
    Replay* GetReplay() override { return training ? nullptr : replay; }
    bool IsTraining() const override { return training; }
    AnimationBank* GetAnimations() override { return bank; }
    bool IsSceneBody(const BodyModel* body) override
    {
        for (const BodyModel* b : sceneBodies)
            if (b == body) return true;
        return false;
    }
    // With the default of -1, any sound number from 0 up exists.
    bool HasSound(int number) override { return number != missingSound; }
    void PlaySound(int number, bool looping) override { played.emplace_back(number, looping); }
    void StopSound(int number) override { stopped.push_back(number); }
    void StartFade() override { ++fades; }
    void ShowMessage(const char* text) override { message = text; }
    void ClearMessage() override { message.clear(); }
    void SetAcknowledged(bool a) override { acknowledged = a; }
    void LookUpText(const char* section, const char* key, char* out, int size) override
    {
        auto it = texts.find(std::string(section) + "/" + key);
        // A missing key still fills the buffer, with ERROR, and snprintf cuts a long text to fit
        // with its closing null.
        snprintf(out, static_cast<size_t>(size), "%s", it == texts.end() ? "ERROR" : it->second.c_str());
    }

    Camera camera;
    Ball* ball = nullptr;
    std::map<std::pair<int, int>, Player*> athletes;  // (team, athlete)
    std::map<int, int> sides;                         // team number -> side sign
    Replay* replay = nullptr;
    bool training = false;
    AnimationBank* bank = nullptr;
    std::vector<const BodyModel*> sceneBodies;
    int missingSound = -1;
    std::vector<std::pair<int, bool>> played;
    std::vector<int> stopped;
    int fades = 0;
    std::string message;
    // Starts true so that a message instruction clearing it can be seen.
    bool acknowledged = true;
    std::map<std::string, std::string> texts;
};
