// What the ball asks of the match around it: the athletes who touch it (their clips,
// hands, orders and teams), the bodies on court it can hit, the referee it reports
// to, the sounds it makes and the statistics it feeds. The base answers the athlete
// questions from the athletes themselves and the rest as a drill with no teams or
// referee does; the match installs a world that answers from its teams and referee,
// and tests install worlds of their own.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

class Animator;
class MatchStatistics;
class Player;

constexpr int kCourtAthletes = 4;

class BallWorld {
public:
    virtual ~BallWorld() = default;

    // An athlete
    virtual const Animator* AthleteAnimator(const Player& athlete) const;
    virtual Vec3 AthletePosition(const Player& athlete) const;
    // The athlete's current order (a CommandKind).
    virtual uint32_t CommandKind(const Player& athlete) const;
    // Whether the ball is at the athlete's hand in this step, and the hand point.
    virtual bool BallAtHand(Player& /*athlete*/, float /*dt*/, Vec3& /*hand*/) { return false; }
    // |SkillGaussian| of the athlete's effective attack: the power of a stroke
    // played "from skill".
    virtual float SkillPower(Player& /*athlete*/) { return 0.5f; }

    // The athlete's team
    virtual int TeamIndex(const Player& /*athlete*/) const { return 0; }
    virtual int IndexInTeam(const Player& /*athlete*/) const { return 0; }
    // The team's voice column plus the athlete's index: the column of its calls.
    virtual int VoiceColumn(const Player& athlete) const { return IndexInTeam(athlete); }
    virtual int TeamStateId(const Player& /*athlete*/) const { return 0; }
    // The athlete is the one its team's computer plan chose to play the ball.
    virtual bool IsTeamHitter(const Player& /*athlete*/) const { return false; }
    // One more attack (0) or dink (4) launched by the athlete's team.
    virtual void CountTeamShot(Player& /*athlete*/, int /*shot*/) {}
    // The ball sent by the athlete passes outside an antenna.
    virtual void SetAntennaFlag(Player& /*athlete*/) {}
    // A body contact: both teams forget their attacker choice.
    virtual void ClearAttackerChoices() {}

    // Bodies on court, in the ball's test order: 0 and 2 the right team's athletes
    // by play order 0 and 1, 1 and 3 the left team's. Null when there is none.
    virtual Player* CourtAthlete(int /*order*/) const { return nullptr; }
    // The athlete's body parts against the ball (a body built without parts has none).
    virtual bool CollideAthleteBody(Player& athlete, const Vec3& centre, float radius, Vec3& point, Vec3& normal);
    virtual bool CollideRefereeBody(const Vec3& /*centre*/, float /*radius*/, Vec3& /*point*/,
                                    Vec3& /*normal*/)
    {
        return false;
    }

    // The referee
    virtual bool RefereeSettled() const { return true; }
    virtual int RefereeStateId() const { return 0; }
    virtual void PostToReferee(int /*message*/, const void* /*data*/, int /*length*/) {}

    // Sounds of the running play state (through the match hooks).
    virtual void PlayEffect(int slot);
    virtual void PlayVoice(int row, int column);
    // A puff of sand where the ball hits it.
    virtual void SpawnSandSpurt(float x, float z, float strength);

    // The match's statistics; null in a drill.
    virtual MatchStatistics* Statistics() { return nullptr; }
};

// The installed world; never null (the base when none, or null, was installed).
BallWorld& GetBallWorld();
void SetBallWorld(BallWorld* world);
