// The game's numbers in one table: the animation bank's clip slots and clip kinds, the
// shot kinds, skill and aim indices, the reasons a point ends, and the folder and list
// names of the installed data. The simulation, the drawing layers and the data-set
// builder all name these through this header, so a slot or a folder has one name.
#pragma once
#include <cstdint>

// ---------------------------------------------------------------------------------------
// Clip slots of the animation bank: 0 to 123 the athletes, 124 to 140 the referee.
// A hand pair is written (hand byte non-zero : hand byte zero); "Left" is the clip of an
// athlete whose hand byte is set (a left-hander), "Right" its mirror image.
enum ClipSlot : int {
    // Attacks
    kSlotSpikeLeft = 0,  // full approach and jump
    kSlotSpikeRight = 1,
    kSlotQuickSpikeLeft = 2,  // one step and a jump; chained to a quick set
    kSlotQuickSpikeRight = 3,
    kSlotSlideSpikeLeft = 4,
    kSlotSlideSpikeRight = 5,
    kSlotDriftSpikeLeft = 6,  // drifts sideways: chosen with the partner in front
    kSlotDriftSpikeRight = 7,
    kSlotStandingSpikeLeft = 8,  // the fallback when another attack is refused
    kSlotStandingSpikeRight = 9,
    kSlotStillSpikeLeft = 10,  // no forward travel
    kSlotShoulderShot = 11,    // plays the ball behind the athlete
    kSlotStillSpikeRight = 12,
    kSlotRollShotLeft = 13,
    kSlotRollShotRight = 14,
    kSlotDirectedRight = 15,
    kSlotDirectedLeft = 16,
    // Receptions
    kSlotReceiveCpu = 17,   // only all-computer teams take it
    kSlotQuickDig = 18,     // for a fast ball
    kSlotForwardBump = 19,  // the last resort of a directed pass
    kSlotLungeDig = 20,     // for a fast ball
    kSlotReceive = 21,      // the standard reception, tried first
    kSlotReceiveLow = 22,
    kSlotReceiveSideStep = 23,
    kSlotReceiveChest = 24,
    kSlotReceiveHigh = 25,
    // Serves
    kSlotJumpServe = 26,
    kSlotStandingServe = 27,
    kSlotTopspinServe = 28,
    kSlotUnderhandServe = 29,
    // Standing at the net, idles and reactions
    kSlotNetSignals = 30,   // the blocker's hand signals before the partner's serve
    kSlotBlockStance = 31,  // waiting at the net, hands up
    kSlotReadyCrouch = 32,
    kSlotNeutralReaction = 33,
    kSlotBrushSand = 34,
    kSlotStretch = 35,
    kSlotReady = 36,  // the neutral ready stance
    kSlotLookAround = 37,
    kSlotShakeLoose = 38,
    kSlotAdjust = 39,
    kSlotHandsOnHips = 40,
    kSlotRelaxed = 41,
    kSlotFoldedArms = 42,
    kSlotBounce = 43,
    kSlotTired = 44,  // also the clip of places far from the net
    kSlotLively = 45,
    kSlotWatch = 46,
    kSlotServeWait = 47,  // holding the ball before the serve
    kSlotServeWaitSpin = 48,
    kSlotHoldBall = 49,   // follows every clip whose event track reaches its end
    kSlotStandBack = 50,  // the serving team's partner placed far from the net
    // Locomotion cycles
    kSlotJog = 51,
    kSlotBackWalk = 52,
    kSlotTurn = 53,
    kSlotSideWalk = 54,
    kSlotJogVariant = 55,
    kSlotServeWalk = 56,  // walking with the ball
    kSlotShuffleRight = 57,
    kSlotWalk = 58,
    kSlotSideStepRight = 59,
    kSlotSideStepLeft = 60,
    kSlotShuffleLeft = 61,
    kSlotRun = 62,
    kSlotRunShuffleRight = 63,
    kSlotBackpedal = 64,
    kSlotRunShuffleLeft = 65,
    // Blocks
    kSlotBlock = 66,  // the straight block jump
    kSlotBlockStepRight = 67,
    kSlotBlockStepLeft = 68,
    kSlotSoftBlock = 69,
    kSlotSwingBlock = 70,
    // Passes: overhead sets (pass A) and forearm passes (pass B) ahead, right, behind, left
    kSlotSetAhead = 71,
    kSlotSetRight = 72,
    kSlotSetBehind = 73,
    kSlotSetLeft = 74,
    kSlotPassAhead = 75,
    kSlotPassRight = 76,
    kSlotPassBehind = 77,
    kSlotPassLeft = 78,
    kSlotJumpSet = 79,
    kSlotOneHandSet = 80,
    kSlotLowBumpSet = 81,
    kSlotSideBumpSet = 82,
    kSlotStepSet = 83,
    kSlotBumpSetVariant = 84,
    // Dives, by the direction of the ball
    kSlotDiveFrontRight = 85,
    kSlotDiveFrontLeft = 86,
    kSlotDiveAhead = 87,
    kSlotRollFrontRight = 88,
    kSlotRollFrontLeft = 89,
    kSlotDiveRight = 90,
    kSlotDiveLeft = 91,
    kSlotSprawlRight = 92,
    kSlotSprawlLeft = 93,
    kSlotDiveSideRight = 94,
    kSlotDiveSideLeft = 95,
    kSlotDiveBackRight = 96,
    kSlotDiveBehindRight = 97,  // played 20 on, not 30
    kSlotDiveBehindLeft = 98,   // played 20 on, not 30
    kSlotDiveBackLeft = 99,
    // Getting up, cut scenes and reactions
    kSlotGetUp = 100,
    kSlotGetUpRoll = 101,
    kSlotCutSceneReceive = 102,
    kSlotCutSceneReceiveHigh = 103,
    kSlotFistPump = 104,
    kSlotHandshake = 105,  // meets a partner 15 ahead of a scale-1 athlete
    kSlotHandshakeOther = 106,
    kSlotHighFive = 107,
    kSlotKickSand = 108,
    kSlotArmsUp = 109,
    kSlotHighTen = 110,
    kSlotDrink = 111,
    kSlotApplaud = 112,
    kSlotToss = 113,   // the toss to a teammate in the drills
    kSlotLetGo = 114,  // letting a ball go out
    kSlotDoubleFist = 115,
    kSlotHandsOnHead = 116,
    kSlotBystander = 117,
    kSlotBystanderSitting = 118,
    kSlotGiveUp = 119,  // an unreachable ball
    kSlotClap = 120,
    kSlotWave = 121,
    kSlotSitDejected = 122,
    kSlotJumpForJoy = 123,
    // The referee
    kSlotRefereeIdle = 124,        // follows every referee clip
    kSlotRefereeServeRight = 125,  // the right team serves
    kSlotRefereeServeLeft = 126,
    kSlotRefereePointLeftLost = 127,  // after a rally the left team lost
    kSlotRefereePoint = 128,          // after a rally the left team won
    kSlotRefereeTimeOut = 129,
    kSlotRefereeChangeCourts = 130,
    kSlotRefereeEndSet = 131,
    kSlotRefereeBeckon = 132,
    kSlotRefereeLookAround = 133,
    kSlotRefereeServeDelay = 134,  // serve time over
    kSlotRefereeFourHits = 135,
    kSlotRefereeBallInRight = 136,  // the ball ended in the right court
    kSlotRefereeBallInLeft = 137,
    kSlotRefereeBallOut = 138,  // also the server outside the zone
    kSlotRefereeNetFault = 139,
    kSlotRefereeDoubleTouch = 140,
};
constexpr int kBankSlotCount = 141;
constexpr int kAthleteSlotCount = 124;
constexpr int kRefereeFirstSlot = kSlotRefereeIdle;
constexpr int kRefereeSlotCount = kBankSlotCount - kRefereeFirstSlot;
constexpr int kNoClip = -1;  // a command or a choice without a clip
static_assert(kSlotJumpForJoy + 1 == kAthleteSlotCount && kSlotRefereeDoubleTouch + 1 == kBankSlotCount,
              "every slot of both banks has its name");

// ---------------------------------------------------------------------------------------
// Clip kinds: the kind byte of the athletes' index file. The kind of no clip at all is
// kClipKindNone, which no clip has.
constexpr uint8_t kClipKindServe = 0;
constexpr uint8_t kClipKindAttack = 1;
constexpr uint8_t kClipKindBump = 2;
constexpr uint8_t kClipKindBlock = 3;
constexpr uint8_t kClipKindSet = 4;
constexpr uint8_t kClipKindDive = 5;
constexpr uint8_t kClipKindStanding = 6;    // a cross-fade into it can be cut short
constexpr uint8_t kClipKindInPlace = 7;     // never moves the body horizontally
constexpr uint8_t kClipKindKeepFacing = 8;  // no turn toward the net after its event
constexpr uint8_t kClipKindReferee = 9;     // referee clips
constexpr int kClipKindNone = -1;

// ---------------------------------------------------------------------------------------
// The court: the end lines at |x| = 80 and the side lines at |z| = 40 (world units of
// 10 cm), the net along x = 0.
constexpr float kCourtEndX = 80.0f;
constexpr float kCourtSideZ = 40.0f;
// The sand around the court: a ball beyond |x| = 187 or |z| = 103 has left play.
constexpr float kSandAreaX = 187.0f;
constexpr float kSandAreaZ = 103.0f;
// A match is won with two sets (a one-set match starts both teams at one set won).
constexpr int kMatchSetsToWin = 2;
// The referee's pause after a point, and the time before its end at which the
// gesture that tells why the point ended starts.
constexpr float kPointPauseSeconds = 3.5f;
constexpr float kPointGestureSeconds = 1.7f;
// A blocker stands this far from the net when no block clip tells her reach; with one,
// she stands where the ball meets her hands kBlockBallGap from the net's plane, the
// ball's radius and a little more, so the hands reach over the tape and the ball stays
// on her side.
constexpr float kBlockNetDistance = 7.0f;
constexpr float kBlockBallGap = 1.25f;

// ---------------------------------------------------------------------------------------
// Shot kinds of Ball::LaunchShot, in the order of the flight-time tables.
enum ShotKind : int32_t {
    kShotAttack = 0,
    kShotSet = 1,
    kShotQuickSet = 2,
    kShotBump = 3,
    kShotDink = 4,
    kShotBlock = 5,
    kShotAttackDink = 6,
    kShotDive = 7,  // a dive reception; flies by the bump table
};

// The shot types a stroke is planned for (Player::PlanStroke): which attack clips fit.
enum StrokeType : int {
    kStrokeAttack = 0,
    kStrokeStill = 1,    // no caller asks for it
    kStrokeChained = 2,  // a full attack chained to the partner's quick set
    kStrokeQuick = 3,    // a quick attack, chained too
};

// Gaits of a move command: each is the locomotion table it starts its clip from and
// the speed it travels at.
enum MoveGait : int {
    kGaitWalk = 0,          // 17 units/s
    kGaitRun = 1,           // 48 units/s; shuffles within 30 of the target
    kGaitRunShuffle = 2,    // 50 units/s; shuffles at any distance
    kGaitBlockShuffle = 3,  // 35 units/s; keeps the athlete's x
    kGaitServeWalk = 4,     // 17 units/s, holding the ball
};

// ---------------------------------------------------------------------------------------
// Skill indices of an athlete's three stats.
enum PlayerStat : uint8_t {
    kStatPhysique = 0,
    kStatAttack = 1,
    kStatDefence = 2,
};
constexpr int kSkillStatCount = 3;
// The difficulty levels run 0 to kTopDifficulty; at the top a computer's skill rolls never fail.
constexpr int kTopDifficulty = 4;

// Aim kinds of Player::ApplyAimError, MinNetDistance and ChooseShotTarget. Kinds 0 to 3
// spoil the aim by the attack, 5 and 7 by the defence; 4 and 6 leave it alone.
enum AimKind : int {
    kAimHit = 0,
    kAimLob = 1,
    kAimServe = 2,
    kAimJumpServe = 3,
    kAimSet = 5,
    kAimPass = 7,
};

// ---------------------------------------------------------------------------------------
// Why a point ended: the referee's reason byte.
enum PointReason : int32_t {
    kReasonNone = 0,
    kReasonRightCourt = 1,  // the ball ended in the right court: point to the left team
    kReasonLeftCourt = 2,
    kReasonAceLeft = 3,
    kReasonAceRight = 4,
    kReasonBallOut = 5,
    kReasonFourTouches = 6,
    kReasonServeZone = 7,
    kReasonServeTime = 8,
    kReasonDoubleTouch = 9,
    kReasonUnderNet = 10,
    kReasonAntenna = 11,
    // The team's third touch kept the ball on its own side (almost always an attack
    // into the net): no gesture and no message, like a fourth touch, but told apart.
    kReasonThirdTouchOwnSide = 12,
};
constexpr int kPointReasonCount = 13;

// ---------------------------------------------------------------------------------------
// The effect sounds of a match or drill, numbered as the cut-scene scripts and the
// network name them.
constexpr int kEffectSoundCount = 28;
// The play state's effect sound the referee whistles with; the host names it to its
// clients at the start of a point.
constexpr int kEffectWhistle = 0;

// ---------------------------------------------------------------------------------------
// Folders and lists of the installed data set (paths as the resolver reads them).
constexpr const char* kVenueFolder = "Palazzetti";
constexpr const char* kTeamFolder = "Team";
constexpr const char* kCategoryFolders[2] = {"Man", "Woman"};  // by the match category
constexpr const char* kAthleteClipFolder = "Models\\Woman\\Animation";
constexpr const char* kRefereeClipFolder = "Models\\Referee\\Animation";

constexpr int kVenueCount = 6;
constexpr const char* kVenueNames[kVenueCount] = {"Camping",     "City",    "Countryside",
                                                  "Light House", "Mansion", "Tropical island"};
constexpr int kWomenTeamCount = 12;
constexpr const char* kWomenTeamNames[kWomenTeamCount] = {"ANIMAL", "BARBER", "CONE", "DINO", "FRUIT", "LAND",
                                                          "SHAPE",  "STONE",  "TOWN", "TREE", "WOOD",  "ZODIAC"};
