// The single object that applies the rules of a match: which team stands at which
// end, how many points win the set, who serves first and why the last point ended.
// It owns the referee's body on the umpire's chair and the state machine whose six
// states judge every rally.
#pragma once
#include <cstdint>

#include "shell/GameNumbers.h"
#include "sim/teamfiles/PlayerInfo.h"

class AnimationBank;
class BaseState;
class BodyLibrary;
class BodyModel;
class LevelConfig;
class StateMachine;
class Team;
struct RefereeStates;

enum GameMessage : int32_t {
    kGameMessageNone = 0,
    kGameMessageAce = 1,
    kGameMessagePoint = 2,
    kGameMessageBallOut = 3,
    kGameMessageFoul = 4,
    kGameMessageTimeOver = 5,
    kGameMessageTimeout = 6,
    kGameMessageDoublet = 7,
    kGameMessageSetPoint = 8,
    kGameMessageMatchPoint = 9,
};

enum RefereeStateId : int32_t {
    kRfPreGame = 1,
    kRfDisp = 2,
    kRfStartPoint = 3,
    kRfPlay = 4,
    kRfEndPoint = 5,
    kRfNetPlay = 8,
};

enum RefereeMessage : int32_t {
    kRefSetStart = 1,
    kRefTeamsReady = 2,
    kRefServeTimeOver = 3,
    kRefPauseOver = 4,
    kRefTouchLeftHalf = 5,    // 1 data byte: 1 the ball stays in the toucher's half
    kRefTouchRightHalf = 6,
    kRefLanded = 7,           // 12 data bytes: the landing point
    kRefFault = 8,            // none, or a first byte that is a PointReason
    kRefTapeToLeft = 10,
    kRefTapeToRight = 11,
};

class Referee {
public:
    Referee();
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    // Set-up; the body is built only with a body library (a library without textures
    // for headless play).
    void Init(BodyLibrary* bodies, LevelConfig* levelConfig, AnimationBank* animations);
    void Release();

    // Per step
    void Update(float dt);
    void UpdateBody(float dt);

    // State machine
    int GetStateId() const;
    StateMachine& Machine() { return *machine; }
    void Post(int message, const void* data = nullptr, int length = 0);

    // Court ends and cut-scene slots
    Team* TeamInSlot(int slot);
    void SetTeamSlot(int slot, Team* team);
    Team* GetLeftTeam() const { return leftTeam; }
    Team* GetRightTeam() const { return rightTeam; }
    void SetEnds(Team* left, Team* right) { leftTeam = left; rightTeam = right; }
    Team* GetTimeoutTeam() const;
    void SetTimeoutTeam(Team* team);  // the team a network host says called one
    BaseState* StateById(int id);

    // Rules
    void SetupSet();
    void CheckSetPoint();
    void ChooseFirstServer();
    void ChangeSides();
    int PointGesture();   // the gesture's animation, or -1; sets the game message
    bool IsDecidingSet() const;
    uint8_t GetPointsToWin() const { return pointsToWin; }
    PointReason GetPointReason() const { return pointReason; }
    void SetPointReason(int reason);

    // Body
    void StartAnimation(int bankIndex);
    BodyModel* GetBodyModel() const { return body; }
    LevelConfig* GetLevel() const { return level; }

    // The referee's looks, drawn at set-up: shirt 1-6, hair 1-4, skin tone 1-3, face 1-5.
    struct RefereeDressing {
        int shirt = 1, hair = 1, tone = 1, face = 1;
    };
    static RefereeDressing DrawDressing();
    // Shows the drawn looks on the textured body's materials by their first letters.
    void Dress(const RefereeDressing& dressing);

    // State
    StateMachine* machine = nullptr;  // owned
    PointReason pointReason = kReasonNone;
    float timer = -1.0f;              // end-of-point pause; -1 not started
    PlayerInfo person;
    BodyModel* body = nullptr;        // owned
    Team* leftTeam = nullptr;
    Team* rightTeam = nullptr;
    Team* sceneTeams[2] = {};
    RefereeStates* states = nullptr;  // the six embedded states, owned
    uint8_t pointsToWin = 21;
    LevelConfig* level = nullptr;     // not owned
    AnimationBank* animations = nullptr;  // not owned
    int16_t currentAnimation = kSlotRefereeIdle;
};

// The referee singleton: created on first use; deleting it clears the singleton.
Referee* GetReferee();
Referee* FindReferee();
void DeleteReferee();

// Whether a set won with these points is over: at least the points to win and two
// more than the other team.
bool IsSetWon(int points, int otherPoints, int pointsToWin);
// Points to win and start points of a set from the sets won so far and the option.
void SetRules(int setsWonTotal, int startPoint, uint8_t& pointsToWin, int& startPoints);
// The referee's gesture and the game message for a point reason (-1 and the message
// unchanged for reasons without a gesture or outside the table).
int GestureForReason(int reason, int& gameMessage);
