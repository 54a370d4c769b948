// The tuning values of the team's computer play in one place, each with its unit:
// distances in world units (10 cm), times in seconds, angles as the cosine the code
// compares with. The team AI, the team states and the drills read them from here.
#pragma once

// Spots and runs
constexpr float kSpotSpacing = 10.0f;     // units: teammates' spots at least this far apart
constexpr float kPathCone = 0.9396926f;   // cos 20 degrees: a run along the ball's track
constexpr float kTapeHeight = 21.0f;      // units: where the ball's track is read at the net
constexpr float kStanceReach = 6.0f;      // units from the net: the serving team's net stance
constexpr float kNearNet = 10.0f;         // units from the net: a spot at the net
constexpr float kFarFromNet = 30.0f;      // units from the net: a spot in the back court
constexpr float kServerPlaceX = 120.0f;   // units: where the server is placed, behind the end line
constexpr float kSetterNetMargin = 6.5f;  // units: the nearest a setter's spot comes to the net
constexpr float kHeadroom = 20.0f;        // units: the height an athlete without a record blocks
constexpr float kSetterLookX = 60.0f;     // units: a setter at the net looks at this depth

// The attack lane: teammates in front of the attacker step out of its line.
constexpr float kLaneWidth = 5.0f;  // units either side of the attacker's z
constexpr float kLaneStep = 7.5f;   // units: how far they step aside

// The attack plan
constexpr float kMidCourt = 40.0f;             // units from the net: front and back halves of a court
constexpr int kMaxTargetDraws = 64;            // random targets tried before the farthest is taken
constexpr float kClearance = 900.0f;           // units squared: a target this far from both opponents
constexpr float kLineCone = 0.9659258f;        // cos 15 degrees: a target straight past an opponent
constexpr float kQuickSetReach = 30.0f;        // units: an attacker this close to the setter gets a quick set
constexpr float kInterceptReach = 15.0f;       // units: an opponent this close to a pass can intercept it
constexpr float kInterceptSkill = 0.3f;        // an attack draw below this intercepts
constexpr float kServeInterceptDepth = 55.0f;  // units from the net: too deep to intercept a serve

// The serve
constexpr int kServeNetMarginRange = 16;       // units: a computer serve crosses this much above its lowest pass
constexpr int kServeNetMarginPerLevel = 1;     // units less of it at each level of difficulty
constexpr float kHardServeSpeed = 150.0f;      // units a second: a received serve faster than this may be shanked
constexpr float kHardServeSpan = 50.0f;        // units a second over it at which the chance is whole
constexpr float kHardServeShankChance = 0.4f;  // the chance of a shank at that speed

// The block
constexpr float kBlockReachDrill = 15.0f;     // units along the net, in a drill
constexpr float kBlockReachCpu = 1.5f;        // units along the net, an all-computer blocker at top difficulty
constexpr float kBlockReachBase = 3.0f;       // units along the net, any other blocker: about the hands' width
constexpr float kBlockMissCpu = 2.5f;         // units lost at the worst defence draw against a computer attacker
constexpr float kBlockMissHuman = 1.5f;       // units lost at the worst defence draw against a human attacker
constexpr float kBlockAttackDepth = 15.0f;    // units from the net: an attack farther off is never blocked when planned
constexpr float kBlockSideLimitZ = 32.5f;     // units: no side-step block nearer a side line
constexpr float kBlockSwitchGap = 2.0f;       // units along the net: a blocker this far off steps to the ball
constexpr float kBlockStepGap = 10.0f;        // units along the net: a side-step block toward the attacker
constexpr float kBlockLastMoment = 0.1f;      // seconds of the jump left: too late to block
constexpr float kBlockTimingSlack = 0.05f;    // seconds: how early a block jump may start
constexpr float kBlockReturnDeep = 20.0f;     // units: the blocked ball's depth at difficulty 3 and 4
constexpr float kBlockReturnShallow = 30.0f;  // units: the blocked ball's depth below
constexpr float kBlockReturnSpread = 20.0f;   // units: more depth for a worse defence draw
constexpr float kBlockReturnSpeed = 0.6f;     // share of the ball's speed a good block sends back
constexpr float kBlockTapeClearance = 1.5f;   // units above the ball's radius a returned block passes the tape
constexpr float kBlockDeflection = 0.3f;      // share of the ball's speed a failed block keeps

// The attack zone of a human set: one third of the court's width either side.
constexpr float kAttackZoneEdge = 13.333333f;  // units
constexpr float kAttackZoneNudge = 2.0f;       // units added beside a zone edge
