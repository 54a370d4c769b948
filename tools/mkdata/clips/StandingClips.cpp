// Standing, waiting, the ball-holding waits, getting up from the sand and the
// reactions between rallies.
#include "tools/mkdata/clips/ClipTable.h"
#include "tools/mkdata/clips/Stances.h"

namespace {

// Takes the stance by value, so the caller's copy stays as it was. Both arms are replaced whole,
// while wrists, hand twists, trunk and legs carry over from the stance passed in. The third Limb
// value is fixed at zero here; a pose that needs it writes its own Limb.
Stance Arms(Stance s, float flex, float abduct, float bend)
{
    s.leftArm = s.rightArm = Limb{flex, abduct, 0.0f, bend};
    return s;
}

// Changes only the arms and wrists, so it can be laid over any stance. The upper arms go slightly
// back and well out, and the elbows bend 100 degrees to bring the hands in again.
Stance HandsOnHips(Stance s)
{
    s.leftArm = s.rightArm = Limb{-15.0f, 40.0f, -60.0f, 100.0f};
    s.leftWrist = s.rightWrist = 20.0f;
    return s;
}

// Both arms get the same values, and the elbows bend 120 degrees to bring the forearms across.
// Trunk, head and legs come from the stance given, so a caller can turn the head or shift the
// weight afterwards.
Stance FoldArms(Stance s)
{
    s.leftArm = s.rightArm = Limb{35.0f, 12.0f, 0.0f, 120.0f};
    s.leftHandTwist = s.rightHandTwist = 90.0f;
    return s;
}

// A breathing loop between two stances that ends where it began.
ClipMotion Loop(const Stance& a, const Stance& b, float length)
{
    // The second stance sits at exactly half the length and the first is used again for the last
    // key, so the repeat has no jump. A length of 2.6 gives keys at 0, 1.3 and 2.6.
    return KeyedMotion(Keyframes({{0.0f, a}, {length * 0.5f, b}, {length, a}}));
}

// Takes the keys by value and moves them on: a braced list is built in place, and a vector passed
// by name is copied first. In the lists here the times rise from 0 and the last one sets the
// clip's length.
ClipMotion Sequence(std::vector<Key> keys)
{
    return KeyedMotion(Keyframes(std::move(keys)));
}

// The pitch of 85 degrees lays the body almost flat, and the head is bent back 50 degrees to lift
// the face. GetUp adds the roll, so none is set here.
Stance Lying()
{
    Stance s;
    s.pitch = 85.0f;
    s.headBend = -50.0f;
    s.leftArm = s.rightArm = Limb{150.0f, 20.0f, 0.0f, 20.0f};
    s.leftLeg = s.rightLeg = Limb{0.0f, 8.0f, 0.0f, 10.0f};
    return s;
}

// The left thigh is forward with its knee at a right angle, while the right thigh points slightly
// back with the knee bent 110 degrees. The legs therefore must not be set together as in the other
// stances.
Stance Kneeling()
{
    Stance s;
    s.pitch = 10.0f;
    s.leftLeg = Limb{90.0f, 5.0f, 0.0f, 90.0f};
    s.rightLeg = Limb{-10.0f, 5.0f, 0.0f, 110.0f};
    s.leftArm = Limb{30.0f, 10.0f, 0.0f, 50.0f};
    s.rightArm = Limb{10.0f, 15.0f, 0.0f, 20.0f};
    return s;
}

// The trunk leans back 20 degrees while waist and chest bend forward again, and the arms reach
// behind as a support. A caller that brings the arms forward has to replace both Limbs.
Stance Seated()
{
    Stance s;
    s.pitch = -20.0f;
    s.waistBend = 15.0f;
    s.chestBend = 10.0f;
    s.leftLeg = s.rightLeg = Limb{85.0f, 12.0f, 0.0f, 95.0f};
    s.leftArm = s.rightArm = Limb{-25.0f, 20.0f, 0.0f, 10.0f};
    return s;
}

// The hands shaken loose in eight beats, the head turning with them when asked.
ClipMotion ShakeOut(bool turnHead)
{
    const Stance up = Upright();
    // The two extremes of the shake differ in arms, wrists and, if asked, head. Both start from
    // the upright stance, so trunk and legs stay still throughout.
    Stance a = Arms(up, 20.0f, 25.0f, 20.0f), b = Arms(up, 10.0f, 10.0f, 50.0f);
    a.leftWrist = a.rightWrist = 30.0f;
    b.leftWrist = b.rightWrist = -30.0f;
    if (turnHead) a.headTurn = 20.0f, b.headTurn = -20.0f;
    std::vector<Key> keys = {{0.0f, up}};
    // Odd beats use the first extreme with 0.4 as the key's third value, even beats the second
    // with 0. The beats fall at 0.3 to 2.4 seconds, and the eighth is even, so that value is
    // already back at 0 before the closing upright key at 2.8.
    for (int i = 1; i <= 8; ++i) keys.push_back({0.3f * i, i % 2 ? a : b, i % 2 ? 0.4f : 0.0f});
    keys.push_back({2.8f, up});
    return Sequence(keys);
}

// Hands on the hips, the weight shifting and the head turning by the given degrees.
ClipMotion HipsWait(float headTurn)
{
    Stance a = HandsOnHips(Upright());
    // Copied after the hands are placed, so the arms are the same in both keys and only the roll,
    // the left knee and the head move. The far point comes at 1.5 of the 3 seconds.
    Stance b = a;
    b.roll = 3.0f, b.leftLeg.bend = 12.0f, b.headTurn = headTurn;
    return Loop(a, b, 3.0f);
}

// From lying on the sand (rolled by the degrees given) to standing.
ClipMotion GetUp(float roll)
{
    Stance lie = Lying();
    // The roll has to be set before the pushing stance is copied from this one, so that both share
    // it. Kneeling does not take it over, so the clips for 0 and 20 degrees have the same keys
    // from 0.8 seconds on.
    lie.roll = roll;
    Stance push = lie;
    // The trunk comes up from 85 to 55 degrees as the arms press down and the knees draw in. The
    // head bend of the lying stance is kept.
    push.pitch = 55.0f, push.leftArm = push.rightArm = Limb{80.0f, 15.0f, 0.0f, 40.0f};
    push.leftLeg = push.rightLeg = Limb{60.0f, 10.0f, 0.0f, 100.0f};
    return Sequence({{0.0f, lie}, {0.4f, push}, {0.8f, Kneeling()}, {1.3f, ReadyStance()}, {1.7f, Upright()}});
}

// Both arms thrown up with a jump of the height given.
ClipMotion Cheer(float jumpHeight)
{
    const Stance up = Upright();
    Stance high = Arms(up, 170.0f, 25.0f, 10.0f);
    high.headBend = -20.0f;
    // Copied from the upright stance and not from the raised one, so the arms swing down with each
    // crouch and up again after it.
    Stance crouch = up;
    crouch.leftLeg = crouch.rightLeg = Limb{35.0f, 8.0f, 0.0f, 60.0f};
    crouch.pitch = 20.0f;
    Keyframes keys(
        {{0.0f, up}, {0.35f, crouch}, {0.55f, high}, {0.95f, high}, {1.15f, crouch}, {1.7f, high}, {2.4f, up}});
    // The jump starts at 0.5, just before the arms reach the top at 0.55, and ends at 0.95 with
    // the last key of that held pose. The second raise at 1.7 has no jump. If these keys are
    // retimed, the two jump times must move with them.
    keys.Jump(0.5f, 0.95f, jumpHeight);
    return KeyedMotion(keys);
}

// Clapping eight times with the arms raised by the degrees given.
ClipMotion Clapping(float flex)
{
    const Stance up = Upright();
    Stance open = up, shut = up;
    open.leftArm = open.rightArm = Limb{flex, 25.0f, 0.0f, 80.0f};
    // Only the second Limb value differs from the open pose, 25 against -8, so the hands meet by
    // the arms swinging inwards with the elbows kept at 80 degrees.
    shut.leftArm = shut.rightArm = Limb{flex, -8.0f, 0.0f, 80.0f};
    open.leftHandTwist = open.rightHandTwist = shut.leftHandTwist = shut.rightHandTwist = 90.0f;
    std::vector<Key> keys = {{0.0f, up}, {0.4f, open}};
    // The open pose at 0.4 comes first, so the loop begins with the shut one. Its keys run from
    // 0.55 to 0.55 + 0.22 * 7 = 2.09 seconds, which must stay below the closing key at 2.6.
    for (int i = 0; i < 8; ++i) keys.push_back({0.55f + 0.22f * i, i % 2 ? open : shut});
    keys.push_back({2.6f, up});
    return Sequence(keys);
}

// A raised hand (or both) slapping a partner's.
ClipMotion HighHands(bool both)
{
    const Stance up = Upright();
    Stance reach = up;
    reach.rightArm = Limb{150.0f, 10.0f, 0.0f, 15.0f};
    // The left arm is a copy of the right, so it has to follow the line that sets the right arm.
    // Without the flag it keeps its upright position.
    if (both) reach.leftArm = reach.rightArm;
    reach.rightWrist = reach.leftWrist = -30.0f;
    // The slap is the same reach with the raised arm lowered from 150 to 135 degrees. It takes 0.2
    // seconds down and 0.3 back, which makes the contact quick against the slower raise.
    Stance slap = reach;
    slap.rightArm.flex = 135.0f;
    if (both) slap.leftArm.flex = 135.0f;
    return Sequence({{0.0f, up}, {0.5f, reach}, {0.7f, slap}, {1.0f, reach}, {1.8f, up}});
}

// Shaking hands with the right hand, or with the left.
ClipMotion Handshake(bool right)
{
    const Stance up = Upright();
    Stance shake = up;
    // A reference into the shake stance, so the assignment below changes that stance itself. It
    // does not follow the later copy, which is why the pumping stance has to pick its arm again.
    Limb& arm = right ? shake.rightArm : shake.leftArm;
    arm = Limb{55.0f, 0.0f, 0.0f, 35.0f};
    if (right)
        shake.rightHandTwist = 90.0f;
    else
        shake.leftHandTwist = 90.0f;
    shake.pitch = 8.0f;
    // Copied once arm, hand twist and lean are complete, so the pumping moves nothing but the
    // shoulder: from 55 to 45 degrees and back, twice.
    Stance pumped = shake;
    (right ? pumped.rightArm : pumped.leftArm).flex = 45.0f;
    return Sequence({{0.0f, up}, {0.6f, shake}, {0.9f, pumped}, {1.2f, shake}, {1.5f, pumped}, {2.2f, up}});
}

// The ball rests on the right palm in front of the hip; the bounce and the spin move
// it between the hands. Its track lasts the whole clip.
Stance Holding()
{
    // Only the right arm and hand leave the upright stance; the hand is twisted by 180 degrees to
    // turn the palm up under the ball. The left arm stays free for a clip to bring in.
    Stance hold = Upright();
    hold.rightArm = Limb{25.0f, 10.0f, 0.0f, 75.0f};
    hold.rightHandTwist = 180.0f;
    hold.rightWrist = -10.0f;
    return hold;
}

// The ball is tied to the right palm both as its site and as its holding site, matching the arm
// that Holding places. The result is returned by value, so a clip can add bounces to its own copy.
ClipEvent HeldBall()
{
    ClipEvent event;
    event.kind = kClipEventTrack;
    event.toClipEnd = true;
    event.site = event.holdSite = BallSite::RightPalm;
    return event;
}

}  // namespace

// Each entry ties a slot and a clip name to its kind, flags, event kind and a motion maker. The
// makers capture nothing and build their stances afresh, so no pose leaks from one clip into
// another. The match scripts use the same names behind ANIM_, as in ANIM_cut105, so a renamed clip
// must be renamed there too. Entries made with SameAs point to another slot's motion instead of
// having their own.
std::vector<ClipEntry> StandingClips()
{
    return {
        {kSlotNetSignals, "net030", kClipKindBlock, kFlagsStanding, 0, kEventNone,
         [] {  // facing the net, the hands behind the back show the partner the signals
             Stance a = ReadyStance();
             a.pitch = 15.0f;
             a.leftArm = a.rightArm = Limb{-30.0f, 10.0f, 0.0f, 40.0f};
             // Both signals start from the same pose and differ by one wrist, first the right,
             // then the left. Each is held for 1.5 seconds, with a second to move between them, so
             // they read as separate signs.
             Stance one = a, two = a;
             one.rightWrist = 40.0f;
             two.leftWrist = 40.0f;
             return Sequence({{0.0f, a}, {1.0f, one}, {2.5f, one}, {3.5f, two}, {5.0f, two}, {6.0f, a}});
         }},
        {kSlotBlockStance, "net031", kClipKindBlock, kFlagsStanding, 0, kEventNone,
         [] {  // waiting at the net, the hands up to block
             Stance a = Upright();
             a.leftLeg = a.rightLeg = Limb{15.0f, 10.0f, 0.0f, 30.0f};
             a.pitch = 5.0f;
             a.leftArm = a.rightArm = Limb{95.0f, 25.0f, 0.0f, 100.0f};
             a.leftHandTwist = a.rightHandTwist = 180.0f;
             Stance b = a;
             // Only the knees give, from 30 to 38 degrees at 2.5 seconds; the raised arms do not
             // move.
             b.leftLeg.bend = b.rightLeg.bend = 38.0f;
             return Loop(a, b, 5.0f);
         }},
        {kSlotReadyCrouch, "idl032", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] {  // a deep crouch
             Stance a = ReadyStance();
             // Single fields are changed here, so the legs keep the spread and the ankles the
             // angle of the ready stance. Assigning a new Limb would lose the spread.
             a.leftLeg.bend = a.rightLeg.bend = 75.0f, a.leftLeg.flex = a.rightLeg.flex = 45.0f;
             a.pitch = 30.0f;
             a.leftArm = a.rightArm = Limb{55.0f, 18.0f, 0.0f, 30.0f};
             Stance b = a;
             b.roll = 4.0f, b.headTurn = 8.0f;
             return Loop(a, b, 2.6f);
         }},
        {kSlotNeutralReaction, "rct033", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // a shrug
             const Stance up = Upright();
             Stance shrug = up;
             shrug.leftArm = shrug.rightArm = Limb{20.0f, 25.0f, 0.0f, 80.0f};
             shrug.leftHandTwist = shrug.rightHandTwist = 180.0f;
             shrug.headBend = 10.0f, shrug.headTurn = 20.0f;
             // The shrug is held for a second, then passes through hands on hips before the arms
             // drop. That stance is built from the upright one, so the head's bend and turn are
             // gone by 2.4.
             return Sequence({{0.0f, up}, {0.6f, shrug}, {1.6f, shrug}, {2.4f, HandsOnHips(up)}, {3.2f, up}});
         }},
        {kSlotBrushSand, "idl034", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] {  // brushing the sand off the legs
             const Stance up = Upright();
             Stance bend = up;
             bend.pitch = 20.0f, bend.waistBend = 25.0f, bend.headBend = 20.0f;
             bend.leftLeg.bend = bend.rightLeg.bend = 20.0f;
             // Both strokes are copied after the trunk and knees are bent, so the body stays down
             // while the arms move. The arms swing between the two poses every 0.3 seconds from
             // 0.8 to 1.7.
             Stance a = bend, b = bend;
             a.rightArm = Limb{20.0f, -5.0f, 0.0f, 10.0f}, a.leftArm = Limb{25.0f, -5.0f, 0.0f, 10.0f};
             b.rightArm = Limb{-5.0f, 5.0f, 0.0f, 30.0f}, b.leftArm = Limb{0.0f, 5.0f, 0.0f, 30.0f};
             return Sequence({{0.0f, up}, {0.5f, bend}, {0.8f, a}, {1.1f, b}, {1.4f, a}, {1.7f, b}, {2.3f, up}});
         }},
        {kSlotStretch, "idl035", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] {  // stretching, the arms overhead
             const Stance up = Upright();
             Stance high = Arms(up, 175.0f, 15.0f, 10.0f);
             high.chestBend = -8.0f, high.headBend = -15.0f;
             // The arch of chest and head is set before these copies, so it is kept in both side
             // bends. The clip goes straight from one side to the other and passes the middle pose
             // again only on the way down.
             Stance left = high, right = high;
             left.chestSide = -15.0f, right.chestSide = 15.0f;
             return Sequence({{0.0f, up}, {0.7f, high}, {1.3f, left}, {2.0f, right}, {2.6f, high}, {3.3f, up}});
         }},
        {kSlotReady, "idl036", kClipKindStanding, kFlagsReaction, 0, kEventNone,  // the portrait turns its head itself
         [] {
             // The neutral stance between plays, also the portrait's pose: upright and facing
             // ahead, knees soft, the hands loose in front of the hips, the weight shifting.
             Stance a = Upright();
             a.pitch = 4.0f;
             a.leftLeg = a.rightLeg = Limb{10.0f, 6.0f, 0.0f, 16.0f};
             a.leftArm = a.rightArm = Limb{18.0f, 10.0f, 0.0f, 35.0f};
             // Small changes only: 2 degrees of roll, 6 more in the left knee and 4 in the arms,
             // all reached at 1.2 seconds. The head is left alone here.
             Stance b = a;
             b.roll = 2.0f;
             b.leftLeg.bend = 22.0f;
             b.leftArm.flex = b.rightArm.flex = 22.0f;
             return Loop(a, b, 2.4f);
         }},
        {kSlotLookAround, "idl037", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] {  // looking round to both sides
             const Stance up = Upright();
             Stance a = up, b = up;
             // Chest and head turn the same way, so the look is shared by neck and trunk. Each
             // side is held for 0.8 seconds, and the head then crosses from 50 to -50 degrees in
             // the same time.
             a.headTurn = 50.0f, a.chestTwist = 15.0f;
             b.headTurn = -50.0f, b.chestTwist = -15.0f;
             return Sequence({{0.0f, up}, {0.8f, a}, {1.6f, a}, {2.4f, b}, {3.2f, b}, {4.0f, up}});
         }},
        {kSlotShakeLoose, "idl038", kClipKindStanding, kFlagsStanding, 0, kEventNone, [] { return ShakeOut(true); }},
        {kSlotAdjust, "idl039", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] {  // both hands adjusting the hair
             const Stance up = Upright();
             Stance hands = up;
             hands.rightArm = Limb{120.0f, 40.0f, 0.0f, 140.0f};
             hands.leftArm = Limb{110.0f, 40.0f, 0.0f, 140.0f};
             hands.headBend = 10.0f;
             // The upright stance is keyed twice at the end, which gives a rest of 0.4 seconds
             // with the arms down before the clip is over.
             return Sequence({{0.0f, up}, {0.6f, hands}, {1.6f, hands}, {2.2f, up}, {2.6f, up}});
         }},
        {kSlotHandsOnHips, "idl040", kClipKindStanding, kFlagsStanding, 0, kEventNone, [] { return HipsWait(8.0f); }},
        {kSlotRelaxed, "idl041", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] {  // relaxed, the weight from one leg to the other
             const Stance up = Upright();
             Stance a = up, b = up;
             // Roll and bent knee change sides together: a roll of 3 goes with the left knee, one
             // of -3 with the right. Changing one without the other would break the shift of
             // weight.
             a.roll = 3.0f, a.leftLeg.bend = 14.0f, a.headTurn = 10.0f;
             b.roll = -3.0f, b.rightLeg.bend = 14.0f, b.headTurn = -12.0f;
             return Sequence({{0.0f, up}, {0.8f, a}, {1.8f, a}, {2.6f, b}, {3.4f, b}, {4.0f, up}});
         }},
        {kSlotFoldedArms, "idl042", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] {  // the arms folded
             // The bystander clip takes this motion through SameAs, so any change to the pose or
             // the timing shows there as well.
             Stance a = FoldArms(Upright()), b = FoldArms(Upright());
             b.headTurn = 20.0f, b.roll = 2.0f;
             return Loop(a, b, 4.0f);
         }},
        {kSlotBounce, "idl043", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] {  // bouncing on the spot in the ready stance
             Stance a = ReadyStance();
             a.pitch = 12.0f, a.leftLeg.bend = a.rightLeg.bend = 30.0f, a.leftLeg.flex = a.rightLeg.flex = 16.0f;
             std::vector<Key> keys;
             // The stance is the same in all nine keys, and only the third value changes, 0.8 on
             // odd keys and 0 on even ones. Ending on the even index 8, at 2.4 seconds, makes the
             // last key equal to the first.
             for (int i = 0; i <= 8; ++i) keys.push_back({0.3f * i, a, i % 2 ? 0.8f : 0.0f});
             return Sequence(keys);
         }},
        {kSlotTired, "idl044", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] {  // tired, bent over with the hands on the knees, breathing
             // Starts from a plain Stance and not from Upright, so whatever is not set here keeps
             // its default. The clip also begins and ends bent over, without a way down or up.
             Stance bent;
             bent.pitch = 25.0f, bent.waistBend = 30.0f, bent.chestBend = 15.0f, bent.headBend = -35.0f;
             bent.leftLeg = bent.rightLeg = Limb{30.0f, 16.0f, 0.0f, 35.0f};
             bent.leftArm = bent.rightArm = Limb{45.0f, 18.0f, 0.0f, 25.0f};
             bent.leftHandTwist = bent.rightHandTwist = 60.0f;
             Stance breathe = bent;
             // Chest and head move against each other: the chest opens by 7 degrees while the head
             // goes back another 10. One breath takes 1.8 seconds, and the clip holds two.
             breathe.chestBend = 8.0f, breathe.headBend = -45.0f;
             return Sequence({{0.0f, bent}, {0.9f, breathe}, {1.8f, bent}, {2.7f, breathe}, {3.6f, bent}});
         }},
        {kSlotLively, "idl045", kClipKindStanding, kFlagsStanding, 0, kEventNone, [] { return ShakeOut(false); }},
        {kSlotWatch, "idl046", kClipKindStanding, kFlagsStanding, 0, kEventNone,
         [] { return HipsWait(25.0f); }},  // watching the play
        {kSlotServeWait, "hld047", kClipKindStanding, kFlagsStanding, 0, kEventTrack,
         [] {  // twice the palm pushes the ball down onto the sand and catches it as it comes up
             const Stance hold = Holding();
             Stance push = hold, wait = hold;
             push.rightArm = Limb{20.0f, 10.0f, 0.0f, 45.0f};
             push.headBend = wait.headBend = 20.0f;
             wait.rightArm = Limb{30.0f, 10.0f, 0.0f, 60.0f};
             ClipEvent event = HeldBall();
             // Each pair gives the start and end of one bounce and matches the arm keys: the palm
             // pushes at 0.3 and 1.7 and is back in the holding stance at 0.8 and 2.2. Retiming
             // one list without the other would part the ball from the hand.
             event.bounces = {{0.3f, 0.8f}, {1.7f, 2.2f}};
             return KeyedMotion(Keyframes({{0.0f, hold},
                                           {0.3f, push},
                                           {0.55f, wait},
                                           {0.8f, hold},
                                           {1.6f, hold},
                                           {1.7f, push},
                                           {1.95f, wait},
                                           {2.2f, hold},
                                           {3.0f, hold}}),
                                event);
         }},
        {kSlotServeWaitSpin, "hld048", kClipKindStanding, kFlagsStanding, 0, kEventTrack,
         [] {  // spinning the ball between the hands
             const Stance hold = Holding();
             Stance a = hold;
             a.rightArm.flex = 35.0f, a.rightArm.bend = 65.0f, a.headBend = 20.0f;
             // The left hand comes in from the side to meet the right, which moves forward a
             // little. Both stay there from 0.7 to 1.7, and the event is passed without any
             // bounces.
             a.leftArm = Limb{40.0f, -8.0f, 0.0f, 70.0f};
             return KeyedMotion(Keyframes({{0.0f, hold}, {0.7f, a}, {1.7f, a}, {2.4f, hold}}), HeldBall());
         }},
        {kSlotHoldBall, "hld049", kClipKindStanding, kFlagsCycle, 0, kEventTrack,
         [] {  // holding it, looking round
             const Stance hold = Holding();
             Stance b = hold;
             b.roll = -2.0f, b.headTurn = -15.0f;
             // The keys are written out in the same pattern as Loop, because Loop has no way to
             // pass the ball's event along.
             return KeyedMotion(Keyframes({{0.0f, hold}, {1.2f, b}, {2.4f, hold}}), HeldBall());
         }},
        {kSlotStandBack, "idl050", kClipKindStanding, kFlagsStanding, 0, kEventNone, SameAs(kSlotHandsOnHips)},

        // Up from the sand after a dive, straight or rolled.
        {kSlotGetUp, "get100", kClipKindStanding, kFlagsStanding, 0, kEventNone, [] { return GetUp(0.0f); }},
        {kSlotGetUpRoll, "get101", kClipKindStanding, kFlagsStanding, 0, kEventNone, [] { return GetUp(20.0f); }},

        // Reactions between rallies and at the end of the match.
        {kSlotFistPump, "win104", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // a fist pump
             const Stance up = Upright();
             Stance pump = up;
             pump.rightArm = Limb{60.0f, 20.0f, 0.0f, 130.0f};
             pump.pitch = 10.0f, pump.leftLeg.bend = pump.rightLeg.bend = 25.0f;
             // Keeps the lean, the bent knees and the elbow at 130 degrees, so the pump comes from
             // the shoulder dropping from 60 to 10 degrees. The two strokes take 0.3 seconds each.
             Stance down = pump;
             down.rightArm = Limb{10.0f, 15.0f, 0.0f, 130.0f};
             return Sequence({{0.0f, up}, {0.4f, pump}, {0.7f, down}, {1.0f, pump}, {1.3f, down}, {2.2f, up}});
         }},
        {kSlotHandshake, "cut105", kClipKindStanding, kFlagsReaction, 0, kEventNone, [] { return Handshake(true); }},
        {kSlotHandshakeOther, "cut106", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] { return Handshake(false); }},
        {kSlotHighFive, "cut107", kClipKindStanding, kFlagsReaction, 0, kEventNone, [] { return HighHands(false); }},
        {kSlotKickSand, "los108", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // kicking the sand
             const Stance up = Upright();
             Stance back = up, kick = up;
             back.rightLeg = Limb{-25.0f, 5.0f, 0.0f, 40.0f};
             // The leg swings from 25 degrees behind to 45 in front in 0.2 seconds while the knee
             // opens from 40 to 10. The short gap between those keys is what gives the kick its
             // force.
             kick.rightLeg = Limb{45.0f, 5.0f, 0.0f, 10.0f};
             kick.leftArm = kick.rightArm = Limb{-10.0f, 25.0f, 0.0f, 20.0f};
             kick.headBend = 20.0f;
             return Sequence({{0.0f, up}, {0.4f, back}, {0.6f, kick}, {1.0f, up}, {1.6f, HandsOnHips(up)}, {2.4f, up}});
         }},
        {kSlotArmsUp, "win109", kClipKindStanding, kFlagsReaction, 0, kEventNone, [] { return Cheer(1.5f); }},
        {kSlotHighTen, "cut110", kClipKindStanding, kFlagsReaction, 0, kEventNone, [] { return HighHands(true); }},
        {kSlotDrink, "cut111", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // a drink from the bottle
             const Stance up = Upright();
             Stance sip = up;
             sip.rightArm = Limb{70.0f, 10.0f, 0.0f, 140.0f};
             // Head and chest both lean back, and the pose is held from 0.6 to 2.0 seconds. A
             // short upright rest follows before the end.
             sip.headBend = -30.0f, sip.chestBend = -5.0f;
             return Sequence({{0.0f, up}, {0.6f, sip}, {2.0f, sip}, {2.6f, up}, {3.0f, up}});
         }},
        {kSlotApplaud, "cut112", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] { return Clapping(40.0f); }},  // applause
        {kSlotLetGo, "let114", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // leaving the ball to go out, the hands drawn aside
             const Stance up = Upright();
             Stance aside = up;
             aside.leftArm = aside.rightArm = Limb{10.0f, -10.0f, 0.0f, 110.0f};
             aside.leftHandTwist = aside.rightHandTwist = 180.0f;
             aside.pitch = -8.0f, aside.headTurn = -25.0f;
             // Only the left leg steps out, and the right keeps its upright values. The pose is
             // reached within 0.3 seconds and held for 0.8.
             aside.leftLeg = Limb{10.0f, 18.0f, 0.0f, 20.0f};
             return Sequence({{0.0f, up}, {0.3f, aside}, {1.1f, aside}, {1.5f, up}});
         }},
        {kSlotDoubleFist, "win115", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // both fists
             const Stance up = Upright();
             Stance pump = up;
             pump.leftArm = pump.rightArm = Limb{40.0f, 30.0f, 0.0f, 135.0f};
             pump.pitch = 15.0f, pump.headBend = -20.0f;
             pump.leftLeg = pump.rightLeg = Limb{30.0f, 15.0f, 0.0f, 50.0f};
             return Sequence({{0.0f, up}, {0.4f, pump}, {1.4f, pump}, {2.2f, up}});
         }},
        {kSlotHandsOnHead, "los116", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // the hands on the head
             const Stance up = Upright();
             Stance head = up;
             // The elbows wide, the hands laid on the crown.
             head.leftArm = head.rightArm = Limb{40.0f, 95.0f, 0.0f, 140.0f};
             head.headBend = -20.0f, head.chestBend = -6.0f;
             // Copied from the finished pose, so the hands stay on the head while it drops from
             // -20 to 25 degrees. The clip then lifts the head again before the arms come down.
             Stance bowed = head;
             bowed.headBend = 25.0f, bowed.pitch = 10.0f;
             return Sequence({{0.0f, up}, {0.5f, head}, {1.3f, bowed}, {2.2f, head}, {2.9f, up}});
         }},
        {kSlotBystander, "by117", kClipKindStanding, kFlagsCycle, 0, kEventNone, SameAs(kSlotFoldedArms)},
        {kSlotBystanderSitting, "by118", kClipKindStanding, kFlagsCycle, 0, kEventNone,
         [] {  // sitting on the sand
             Stance a = Seated(), b = Seated();
             // Only the head moves, out to 25 degrees at 2 seconds and back, so the seated body
             // stays fixed on the sand.
             b.headTurn = 25.0f;
             return Loop(a, b, 4.0f);
         }},
        {kSlotGiveUp, "gvp119", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // giving up, the palms out
             const Stance up = Upright();
             Stance out = up;
             // The arms are nearly straight and spread by 55 degrees, unlike the shrug, where the
             // elbows bend 80. They are out by 0.35 seconds and held until 0.9.
             out.leftArm = out.rightArm = Limb{40.0f, 55.0f, 0.0f, 10.0f};
             out.leftHandTwist = out.rightHandTwist = 180.0f;
             out.headBend = -15.0f, out.chestBend = -10.0f;
             return Sequence({{0.0f, up}, {0.35f, out}, {0.9f, out}, {1.3f, up}});
         }},
        {kSlotClap, "win120", kClipKindStanding, kFlagsReaction, 0, kEventNone, [] { return Clapping(60.0f); }},
        {kSlotWave, "cut121", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // waving
             const Stance up = Upright();
             Stance a = up, b = up;
             a.rightArm = Limb{150.0f, 40.0f, 0.0f, 30.0f};
             // The wave is the raised arm swinging between 40 and 10 degrees to the side every 0.3
             // seconds. The head has the same turn in both poses, so it does not wag along.
             b.rightArm = Limb{150.0f, 10.0f, 0.0f, 30.0f};
             a.headTurn = b.headTurn = -20.0f;
             return Sequence({{0.0f, up}, {0.5f, a}, {0.8f, b}, {1.1f, a}, {1.4f, b}, {1.7f, a}, {2.4f, up}});
         }},
        {kSlotSitDejected, "cut122", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] {  // sitting down dejected
             Stance sit = Seated();
             sit.headBend = 35.0f, sit.waistBend = 30.0f;
             // Replaces the arms that Seated puts behind the body, since the trunk now bends
             // forward. The legs and the backward pitch are kept.
             sit.leftArm = sit.rightArm = Limb{60.0f, 5.0f, 0.0f, 30.0f};
             // The same seated pose fills the last three keys, so the player stays still from 1.5
             // to 4 seconds. The clip ends seated and does not lead back to the upright stance.
             return Sequence({{0.0f, Upright()}, {0.8f, Kneeling()}, {1.5f, sit}, {3.5f, sit}, {4.0f, sit}});
         }},
        {kSlotJumpForJoy, "cut123", kClipKindStanding, kFlagsReaction, 0, kEventNone,
         [] { return Cheer(3.0f); }},  // jumping for joy
    };
}
