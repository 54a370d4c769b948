/*
 * Lays out the clip slots as one table, each row pairing the index data of a slot with a callable
 * that makes its motion. BuildRoles wraps the motion makers of the clip library in small lambdas
 * that bind a style, so a row reads as plain data and no motion is made while the table is built.
 * ClipRoles builds the table on its first call and hands out the same one from then on. A caller
 * picks a row, calls its motion to get a fresh ClipMotion, and mirrors it when the row says so.
 */
#include "tools/mkdata/clips/ClipRoles.h"

#include "tools/mkdata/clips/ClipLibrary.h"

namespace {

// Kinds: 0 serve, 1 attack, 2 bump, 3 block, 4 set, 5 dive, 6 standing, 7 in place,
// 8 keeps its facing after the event, 9 referee.
constexpr uint8_t kServe = 0, kAttack = 1, kBump = 2, kBlock = 3, kSet = 4, kDive = 5, kStand = 6, kInPlace = 7,
                  kKeepFacing = 8, kReferee = 9;
// Flags: strokes none; standing clips cut in at once and look at the ball; cycles also
// loop until replaced; reactions cut in at once.
constexpr uint8_t kStroke = 0, kStanding = 6, kCycle = 3, kReaction = 2;
// The event kind stands beside the motion and is not read from it, so the two must be kept in step
// by hand. Strokes that meet the ball at one moment are points; the serves, the ball holds, the
// walk with the ball (56) and the toss (113) are tracks.
constexpr uint32_t kNone = kClipEventNone, kPoint = kClipEventPoint, kTrack = kClipEventTrack;
// Pass A (the overhead sets) is tried only by athletes whose defence beats this.
constexpr int16_t kOverheadSetRequirement = 50;

// Each helper below turns a style into a callable without arguments, which gives motions of
// different makers the one type that ClipRole stores. The table is then a single braced list in
// slot order.
std::vector<ClipRole> BuildRoles()
{
    using M = std::function<ClipMotion()>;
    // The style is captured by value because the callable outlives this function; a reference
    // would dangle as soon as the table is returned. The same holds for the helpers that follow.
    auto attack = [](Attack a) { return M([a] { return AttackMotion(a); }); };
    // Slots 17 and 21 both ask for the standard bump, so each makes an equal motion by itself.
    // Slots 102 and 103 also come through here but carry kKeepFacing in place of kBump.
    auto bump = [](Bump b) { return M([b] { return BumpMotion(b); }); };
    // The kind and flags belong to the row, not to the style: FoldedArms is a standing clip in
    // slot 42 and a cycle in slot 117, and the two waits at the net (30, 31) are filed under
    // kBlock.
    auto idle = [](Idle i) { return M([i] { return IdleMotion(i); }); };
    // Rows made with this helper are all kStand with kReaction and no event.
    auto react = [](Reaction r) { return M([r] { return ReactionMotion(r); }); };
    // Gait rows are all in-place cycles. Jog serves slots 51 and 55 and SideWalkLeft serves 54 and
    // 60, so a change to either style shows in two slots.
    auto gait = [](Gait g) { return M([g] { return GaitMotion(g); }); };
    // The sign of the bearing tells the two sides apart: 85 and 86 take 28 and -28, and 96 pairs
    // with 99, not with its neighbour. Roll is false unless the row gives it, as 88, 89, 92 and 93
    // do.
    auto dive = [](float bearing, bool roll = false) { return M([=] { return DiveMotion(bearing, roll); }); };
    // Blocks are not mirrored; the steps to either side are styles of their own.
    auto block = [](Block b) { return M([b] { return BlockMotion(b); }); };
    // Serves have a single clip per style and no mirrored partner, unlike most attacks.
    auto serve = [](Serve s) { return M([s] { return ServeMotion(s); }); };
    // The argument is a plain number, so the compiler does not catch a wrong one. The rows pass 0
    // to 3 for slots 71 to 74, that is the slot less 71.
    auto set = [](int d) { return M([d] { return SetMotion(d); }); };
    // Numbered like the sets, four slots later: 2 gives the set in slot 73 and the pass in slot
    // 77. The passes carry a requirement of 0, where those sets carry kOverheadSetRequirement.
    auto pass = [](int d) { return M([d] { return BumpPassMotion(d); }); };
    // One style list covers two kinds, so the kind has to be chosen row by row: Jump, OneHand and
    // StepSet are kSet, while LowBump, SideBump and BumpVariant are kBump.
    auto setVariant = [](SetStyle s) { return M([s] { return SetVariantMotion(s); }); };
    // All three holds are tracks; only Loop is flagged as a cycle, the other two as standing
    // clips.
    auto hold = [](Hold h) { return M([h] { return HoldMotion(h); }); };
    // Idle is the one signal flagged as a standing clip; the others are reactions.
    auto referee = [](Signal s) { return M([s] { return RefereeMotion(s); }); };
    // Goes in the last field, mirrored, which stays false in rows that leave it out. Both rows of
    // a pair name the same style, so one motion serves both hands: slot 0 is slot 1 mirrored.
    // Slots 10 and 12 are a pair too, with the shoulder attack between them, and DirectRight and
    // DirectLeft are separate styles with no mirroring.
    const bool left = true;  // the left-handed clip of a pair: (hand non-zero : hand zero)

    // The fields go by position: slot, name, kind, flags, requirement, event kind, motion,
    // mirrored. Nothing here sorts or checks the rows, so a new one must go in at its own slot
    // number for the promised order to hold. The flags add up from bits: 2 cuts in at once, 1 more
    // loops (3, a cycle), 4 more looks at the ball (6, a standing clip). The toss in slot 113 has
    // no style to bind and so needs no helper.
    return {
        {0, "spk000", kAttack, kStroke, 0, kPoint, attack(Attack::Full), left},
        {1, "spk001", kAttack, kStroke, 0, kPoint, attack(Attack::Full)},
        {2, "spk002", kAttack, kStroke, 0, kPoint, attack(Attack::Quick), left},
        {3, "spk003", kAttack, kStroke, 0, kPoint, attack(Attack::Quick)},
        {4, "spk004", kAttack, kStroke, 0, kPoint, attack(Attack::Slide), left},
        {5, "spk005", kAttack, kStroke, 0, kPoint, attack(Attack::Slide)},
        {6, "spk006", kAttack, kStroke, 0, kPoint, attack(Attack::Drift), left},
        {7, "spk007", kAttack, kStroke, 0, kPoint, attack(Attack::Drift)},
        {8, "spk008", kAttack, kStroke, 0, kPoint, attack(Attack::Standing), left},
        {9, "spk009", kAttack, kStroke, 0, kPoint, attack(Attack::Standing)},
        {10, "spk010", kAttack, kStroke, 0, kPoint, attack(Attack::Still), left},
        {11, "spk011", kAttack, kStroke, 0, kPoint, attack(Attack::Shoulder)},
        {12, "spk012", kAttack, kStroke, 0, kPoint, attack(Attack::Still)},
        {13, "spk013", kAttack, kStroke, 0, kPoint, attack(Attack::Roll), left},
        {14, "spk014", kAttack, kStroke, 0, kPoint, attack(Attack::Roll)},
        {15, "spk015", kAttack, kStroke, 0, kPoint, attack(Attack::DirectRight)},
        {16, "spk016", kAttack, kStroke, 0, kPoint, attack(Attack::DirectLeft)},
        {17, "rcv017", kBump, kStroke, 0, kPoint, bump(Bump::Standard)},
        {18, "dig018", kBump, kStroke, 0, kPoint, bump(Bump::Quick)},
        {19, "rcv019", kBump, kStroke, 0, kPoint, bump(Bump::Forward)},
        {20, "dig020", kBump, kStroke, 0, kPoint, bump(Bump::Lunge)},
        {21, "rcv021", kBump, kStroke, 0, kPoint, bump(Bump::Standard)},
        {22, "rcv022", kBump, kStroke, 0, kPoint, bump(Bump::Low)},
        {23, "rcv023", kBump, kStroke, 0, kPoint, bump(Bump::SideStep)},
        {24, "rcv024", kBump, kStroke, 0, kPoint, bump(Bump::Chest)},
        {25, "rcv025", kBump, kStroke, 0, kPoint, bump(Bump::Reach)},
        {26, "srv026", kServe, kStroke, 0, kTrack, serve(Serve::Jump)},
        {27, "srv027", kServe, kStroke, 0, kTrack, serve(Serve::Standing)},
        {28, "srv028", kServe, kStroke, 0, kTrack, serve(Serve::Topspin)},
        {29, "srv029", kServe, kStroke, 0, kTrack, serve(Serve::Underhand)},
        {30, "net030", kBlock, kStanding, 0, kNone, idle(Idle::NetSignal)},
        {31, "net031", kBlock, kStanding, 0, kNone, idle(Idle::BlockWait)},
        {32, "idl032", kStand, kStanding, 0, kNone, idle(Idle::Crouch)},
        {33, "rct033", kStand, kReaction, 0, kNone, idle(Idle::Neutral)},
        {34, "idl034", kStand, kStanding, 0, kNone, idle(Idle::Brush)},
        {35, "idl035", kStand, kStanding, 0, kNone, idle(Idle::Stretch)},
        {36, "idl036", kStand, kReaction, 0, kNone, idle(Idle::Ready)},  // the portrait turns its head itself
        {37, "idl037", kStand, kStanding, 0, kNone, idle(Idle::Look)},
        {38, "idl038", kStand, kStanding, 0, kNone, idle(Idle::Shake)},
        {39, "idl039", kStand, kStanding, 0, kNone, idle(Idle::Adjust)},
        {40, "idl040", kStand, kStanding, 0, kNone, idle(Idle::HipsHands)},
        {41, "idl041", kStand, kStanding, 0, kNone, idle(Idle::Relaxed)},
        {42, "idl042", kStand, kStanding, 0, kNone, idle(Idle::FoldedArms)},
        {43, "idl043", kStand, kStanding, 0, kNone, idle(Idle::Bounce)},
        {44, "idl044", kStand, kStanding, 0, kNone, idle(Idle::Tired)},
        {45, "idl045", kStand, kStanding, 0, kNone, idle(Idle::Lively)},
        {46, "idl046", kStand, kStanding, 0, kNone, idle(Idle::Watch)},
        {47, "hld047", kStand, kStanding, 0, kTrack, hold(Hold::Bounce)},
        {48, "hld048", kStand, kStanding, 0, kTrack, hold(Hold::Spin)},
        {49, "hld049", kStand, kCycle, 0, kTrack, hold(Hold::Loop)},
        {50, "idl050", kStand, kStanding, 0, kNone, idle(Idle::HipsHands)},
        {51, "mov051", kInPlace, kCycle, 0, kNone, gait(Gait::Jog)},
        {52, "mov052", kInPlace, kCycle, 0, kNone, gait(Gait::BackWalk)},
        {53, "mov053", kInPlace, kCycle, 0, kNone, gait(Gait::Turn)},
        {54, "mov054", kInPlace, kCycle, 0, kNone, gait(Gait::SideWalkLeft)},
        {55, "mov055", kInPlace, kCycle, 0, kNone, gait(Gait::Jog)},
        {56, "mov056", kInPlace, kCycle, 0, kTrack, gait(Gait::BallWalk)},
        {57, "mov057", kInPlace, kCycle, 0, kNone, gait(Gait::ShuffleRight)},
        {58, "mov058", kInPlace, kCycle, 0, kNone, gait(Gait::Walk)},
        {59, "mov059", kInPlace, kCycle, 0, kNone, gait(Gait::SideWalkRight)},
        {60, "mov060", kInPlace, kCycle, 0, kNone, gait(Gait::SideWalkLeft)},
        {61, "mov061", kInPlace, kCycle, 0, kNone, gait(Gait::ShuffleLeft)},
        {62, "mov062", kInPlace, kCycle, 0, kNone, gait(Gait::Run)},
        {63, "mov063", kInPlace, kCycle, 0, kNone, gait(Gait::RunShuffleRight)},
        {64, "mov064", kInPlace, kCycle, 0, kNone, gait(Gait::Backpedal)},
        {65, "mov065", kInPlace, kCycle, 0, kNone, gait(Gait::RunShuffleLeft)},
        {66, "blk066", kBlock, kStroke, 0, kPoint, block(Block::Straight)},
        {67, "blk067", kBlock, kStroke, 0, kPoint, block(Block::StepRight)},
        {68, "blk068", kBlock, kStroke, 0, kPoint, block(Block::StepLeft)},
        {69, "blk069", kBlock, kStroke, 0, kPoint, block(Block::Soft)},
        {70, "blk070", kBlock, kStroke, 0, kPoint, block(Block::Swing)},
        {71, "set071", kSet, kStroke, kOverheadSetRequirement, kPoint, set(0)},
        {72, "set072", kSet, kStroke, kOverheadSetRequirement, kPoint, set(1)},
        {73, "set073", kSet, kStroke, kOverheadSetRequirement, kPoint, set(2)},
        {74, "set074", kSet, kStroke, kOverheadSetRequirement, kPoint, set(3)},
        {75, "pas075", kBump, kStroke, 0, kPoint, pass(0)},
        {76, "pas076", kBump, kStroke, 0, kPoint, pass(1)},
        {77, "pas077", kBump, kStroke, 0, kPoint, pass(2)},
        {78, "pas078", kBump, kStroke, 0, kPoint, pass(3)},
        {79, "set079", kSet, kStroke, 0, kPoint, setVariant(SetStyle::Jump)},
        {80, "set080", kSet, kStroke, 0, kPoint, setVariant(SetStyle::OneHand)},
        {81, "pas081", kBump, kStroke, 0, kPoint, setVariant(SetStyle::LowBump)},
        {82, "pas082", kBump, kStroke, 0, kPoint, setVariant(SetStyle::SideBump)},
        {83, "set083", kSet, kStroke, 0, kPoint, setVariant(SetStyle::StepSet)},
        {84, "pas084", kBump, kStroke, 0, kPoint, setVariant(SetStyle::BumpVariant)},
        {85, "div085", kDive, kStroke, 0, kPoint, dive(28.0f)},
        {86, "div086", kDive, kStroke, 0, kPoint, dive(-28.0f)},
        {87, "div087", kDive, kStroke, 0, kPoint, dive(0.0f)},
        {88, "div088", kDive, kStroke, 0, kPoint, dive(20.0f, true)},
        {89, "div089", kDive, kStroke, 0, kPoint, dive(-20.0f, true)},
        {90, "div090", kDive, kStroke, 0, kPoint, dive(60.0f)},
        {91, "div091", kDive, kStroke, 0, kPoint, dive(-60.0f)},
        {92, "div092", kDive, kStroke, 0, kPoint, dive(80.0f, true)},
        {93, "div093", kDive, kStroke, 0, kPoint, dive(-80.0f, true)},
        {94, "div094", kDive, kStroke, 0, kPoint, dive(95.0f)},
        {95, "div095", kDive, kStroke, 0, kPoint, dive(-95.0f)},
        {96, "div096", kDive, kStroke, 0, kPoint, dive(138.0f)},
        {97, "div097", kDive, kStroke, 0, kPoint, dive(170.0f)},
        {98, "div098", kDive, kStroke, 0, kPoint, dive(-170.0f)},
        {99, "div099", kDive, kStroke, 0, kPoint, dive(-138.0f)},
        {100, "get100", kStand, kStanding, 0, kNone, idle(Idle::GetUp)},
        {101, "get101", kStand, kStanding, 0, kNone, idle(Idle::GetUpRoll)},
        {102, "cut102", kKeepFacing, kStroke, 0, kPoint, bump(Bump::CutScene)},
        {103, "cut103", kKeepFacing, kStroke, 0, kPoint, bump(Bump::CutSceneHigh)},
        {104, "win104", kStand, kReaction, 0, kNone, react(Reaction::FistPump)},
        {105, "cut105", kStand, kReaction, 0, kNone, react(Reaction::Handshake)},
        {106, "cut106", kStand, kReaction, 0, kNone, react(Reaction::HandshakeLeft)},
        {107, "cut107", kStand, kReaction, 0, kNone, react(Reaction::HighFive)},
        {108, "los108", kStand, kReaction, 0, kNone, react(Reaction::KickSand)},
        {109, "win109", kStand, kReaction, 0, kNone, react(Reaction::ArmsUp)},
        {110, "cut110", kStand, kReaction, 0, kNone, react(Reaction::HighTen)},
        {111, "cut111", kStand, kReaction, 0, kNone, react(Reaction::Drink)},
        {112, "cut112", kStand, kReaction, 0, kNone, react(Reaction::Applaud)},
        {113, "tos113", kSet, kStroke, 0, kTrack, [] { return TossMotion(); }},
        {114, "let114", kStand, kReaction, 0, kNone, react(Reaction::LetGo)},
        {115, "win115", kStand, kReaction, 0, kNone, react(Reaction::DoubleFist)},
        {116, "los116", kStand, kReaction, 0, kNone, react(Reaction::HandsOnHead)},
        {117, "by117", kStand, kCycle, 0, kNone, idle(Idle::FoldedArms)},
        {118, "by118", kStand, kCycle, 0, kNone, idle(Idle::Sitting)},
        {119, "gvp119", kStand, kReaction, 0, kNone, react(Reaction::GiveUp)},
        {120, "win120", kStand, kReaction, 0, kNone, react(Reaction::Clap)},
        {121, "cut121", kStand, kReaction, 0, kNone, react(Reaction::Wave)},
        {122, "cut122", kStand, kReaction, 0, kNone, react(Reaction::SitDejected)},
        {123, "cut123", kStand, kReaction, 0, kNone, react(Reaction::JumpJoy)},
        {124, "ref124", kReferee, kStanding, 0, kNone, referee(Signal::Idle)},
        {125, "ref125", kReferee, kReaction, 0, kNone, referee(Signal::ServeRight)},
        {126, "ref126", kReferee, kReaction, 0, kNone, referee(Signal::ServeLeft)},
        {127, "ref127", kReferee, kReaction, 0, kNone, referee(Signal::PointRight)},
        {128, "ref128", kReferee, kReaction, 0, kNone, referee(Signal::PointLeft)},
        {129, "ref129", kReferee, kReaction, 0, kNone, referee(Signal::TimeOut)},
        {130, "ref130", kReferee, kReaction, 0, kNone, referee(Signal::ChangeCourts)},
        {131, "ref131", kReferee, kReaction, 0, kNone, referee(Signal::EndSet)},
        {132, "ref132", kReferee, kReaction, 0, kNone, referee(Signal::Beckon)},
        {133, "ref133", kReferee, kReaction, 0, kNone, referee(Signal::LookAround)},
        {134, "ref134", kReferee, kReaction, 0, kNone, referee(Signal::Delay)},
        {135, "ref135", kReferee, kReaction, 0, kNone, referee(Signal::FourHits)},
        {136, "ref136", kReferee, kReaction, 0, kNone, referee(Signal::BallInRight)},
        {137, "ref137", kReferee, kReaction, 0, kNone, referee(Signal::BallInLeft)},
        {138, "ref138", kReferee, kReaction, 0, kNone, referee(Signal::BallOut)},
        {139, "ref139", kReferee, kReaction, 0, kNone, referee(Signal::NetFault)},
        {140, "ref140", kReferee, kReaction, 0, kNone, referee(Signal::DoubleTouch)},
    };
}

}  // namespace

// The reference stays good until the program ends, so callers may keep it or pointers to its rows.
// Since the rows stand in slot order, index 56 is slot 56.
const std::vector<ClipRole>& ClipRoles()
{
    // Built once, at the first call; being const, the rows cannot shift under a reference already
    // handed out.
    static const std::vector<ClipRole> roles = BuildRoles();
    return roles;
}
