// Serves and the toss to a teammate: the ball's track runs from the hand through the
// toss to the strike (or the release), all computed from the posed hands.
#include "tools/mkdata/clips/ClipTable.h"
#include "tools/mkdata/clips/Stances.h"

namespace {

// The right-handed jump serve opens with this pose, because its toss also comes from the right
// hand.
Stance Holding()
{
    // As the serve waits hold it: the ball on the right palm in front of the hip.
    Stance s = Upright();
    s.rightArm = Limb{25.0f, 10.0f, 0.0f, 75.0f};
    s.rightHandTwist = 180.0f;
    s.rightWrist = -10.0f;
    return s;
}

// Holding mirrored, with the same angles on the left side. The serves that open with it set
// holdSite to LeftPalm, so a change of hand here has to be made there too.
Stance HoldingLeft()
{
    Stance s = Upright();
    s.leftArm = Limb{25.0f, 10.0f, 0.0f, 75.0f};
    s.leftHandTwist = 180.0f;
    s.leftWrist = -10.0f;
    return s;
}

// The height is the tossing arm's flex in degrees, not a distance: 160 for the overhead serves,
// 150 for the jump serve. The other arm stays as Upright leaves it, free for Cock to pose.
Stance Toss(bool rightHand, float height)
{
    Stance s = Upright();
    Limb& arm = rightHand ? s.rightArm : s.leftArm;
    arm = Limb{height, 8.0f, 0.0f, 10.0f};
    (rightHand ? s.rightHandTwist : s.leftHandTwist) = 180.0f;
    s.headBend = -35.0f;
    return s;
}

// Works on a copy and replaces the right arm, the chest and the head, but keeps the left arm and
// the legs. It can therefore be laid over a left-hand toss, while over a right-hand one it would
// wipe out the tossing arm.
Stance Cock(Stance s)
{
    s.rightArm = Limb{155.0f, 45.0f, 0.0f, 115.0f};
    s.chestTwist = 25.0f;
    s.chestBend = -10.0f;
    s.headBend = -40.0f;
    return s;
}

// The swing is the right arm's flex, so one pose gives both the strike (165 to 175) and the
// follow-through (60 to 70), where the callers bend the chest further. Coming from Cock, the chest
// twist goes from 25 to -12, which unwinds the trunk by 37 degrees.
Stance Hit(float swing)
{
    Stance s = Upright();
    s.chestBend = 6.0f;
    s.chestTwist = -12.0f;
    s.headBend = -30.0f;
    s.rightArm = Limb{swing, 16.0f, 0.0f, 6.0f};
    s.rightWrist = 10.0f;
    s.leftArm = Limb{55.0f, 10.0f, 0.0f, 60.0f};
    return s;
}

// The left hand tosses the ball above the hitting shoulder; the right arm cocks and
// strikes it at full reach, from a small jump with topspin.
ClipMotion OverheadServe(bool topspin)
{
    ClipEvent event;
    event.kind = kClipEventTrack;
    event.site = BallSite::RightPalm;
    // The ball is in the air between these two times: 0.7 s with topspin, 0.55 s without. The
    // later keys are offsets from the strike, so the strike must stay more than 0.15 s after the
    // release to keep them in order.
    const float release = topspin ? 0.8f : 0.75f, strike = topspin ? 1.5f : 1.3f;
    Stance stand = HoldingLeft();
    Stance both = Upright();
    both.leftArm = Limb{60.0f, -10.0f, 0.0f, 20.0f};
    both.leftHandTwist = 180.0f;
    both.rightArm = Limb{50.0f, -5.0f, 0.0f, 30.0f};
    both.leftLeg = Limb{20.0f, 5.0f, 0.0f, 15.0f};
    both.rightLeg = Limb{-10.0f, 5.0f, 0.0f, 15.0f};
    // Toss has to come first: Cock then adds the right arm and overrides the head's -35 with -40,
    // leaving the raised left arm alone. The legs are copied so that the feet keep their split
    // from the previous key.
    Stance toss = Cock(Toss(false, 160.0f));
    toss.leftLeg = both.leftLeg, toss.rightLeg = both.rightLeg;
    Stance cocked = Cock(Upright());
    cocked.leftArm = Limb{120.0f, 10.0f, 0.0f, 30.0f};
    Stance hit = Hit(topspin ? 175.0f : 165.0f);
    Stance after = Hit(70.0f);
    after.chestBend = 20.0f;
    Keyframes keys({{0.0f, stand},
                    {0.45f, both},
                    {release, toss},
                    {strike - 0.15f, cocked, 0.0f, 0.0f, topspin ? 0.4f : 0.2f},
                    {strike, hit, 0.0f, 0.0f, topspin ? 0.8f : 0.5f},
                    {strike + 0.2f, after, 0.0f, 0.0f, topspin ? 1.0f : 0.7f},
                    {strike + 0.75f, ReadyStance(), 0.0f, 0.0f, topspin ? 1.0f : 0.7f}});
    // The strike sits in the middle of the airtime: 1.28 to 1.72 around 1.5. The keys themselves
    // pass a lift of 0 and leave the rise to this call.
    if (topspin) keys.Jump(strike - 0.22f, strike + 0.22f, 1.2f);
    event.time = strike;
    event.release = release;
    event.holdSite = BallSite::LeftPalm;
    return KeyedMotion(keys, event);
}

}  // namespace

// The kEventTrack of each entry goes with the kClipEventTrack that its builder sets in the event;
// keep the two together when adding a serve.
std::vector<ClipEntry> ServeClips()
{
    return {
        {kSlotJumpServe, "srv026", kClipKindServe, kFlagsStroke, 0, kEventTrack,
         [] {
             // A one-hand toss high and forward, three steps, the jump and the strike at the top.
             // A server of 2.1 m (scale 1.105) still strikes behind the 70.5 line from 80.
             ClipEvent event;
             event.kind = kClipEventTrack;
             event.site = BallSite::RightPalm;
             const float release = 0.9f, takeOff = 1.55f, landing = 2.17f, strike = 1.87f;
             Stance load = Holding();
             load.rightArm = Limb{-20.0f, 10.0f, 0.0f, 40.0f};
             load.rightHandTwist = 180.0f;
             load.pitch = 10.0f;
             Stance stepL = Upright(), stepR = Upright();
             stepL.pitch = stepR.pitch = 15.0f;
             stepL.leftLeg = Limb{35.0f, 6.0f, 0.0f, 30.0f}, stepL.rightLeg = Limb{-20.0f, 6.0f, 0.0f, 40.0f};
             stepR.rightLeg = Limb{35.0f, 6.0f, 0.0f, 30.0f}, stepR.leftLeg = Limb{-20.0f, 6.0f, 0.0f, 40.0f};
             stepL.rightArm = stepR.leftArm = Limb{-40.0f, 12.0f, 0.0f, 10.0f};
             // Used twice, 0.05 s before the take-off and 0.05 s after the landing, so the same
             // deep knee bend loads the jump and absorbs it.
             Stance plant = Upright();
             plant.pitch = 35.0f;
             plant.headBend = -40.0f;
             plant.leftLeg = plant.rightLeg = Limb{55.0f, 10.0f, 0.0f, 90.0f};
             plant.leftArm = plant.rightArm = Limb{-55.0f, 12.0f, 0.0f, 10.0f};
             Stance air = Cock(Upright());
             air.leftArm = Limb{150.0f, 10.0f, 0.0f, 10.0f};
             Stance after = Hit(60.0f);
             after.chestBend = 25.0f;
             // The last number of a key is the travel forward. At the strike it is 8.4, which the
             // scale of 1.105 makes 9.28, and 80 - 9.28 = 70.72 is still behind 70.5; a travel of
             // 8.6 there would already cross the line. The body passes it only after the strike
             // and stops at 8.9.
             Keyframes keys({{0.0f, Holding()},
                             {0.5f, load},
                             {release, Toss(true, 150.0f), 0.0f, 0.0f, 0.45f},
                             {1.15f, stepL, 0.0f, 0.0f, 2.3f},
                             {1.35f, stepR, 0.0f, 0.0f, 4.6f},
                             {takeOff - 0.05f, plant, 0.0f, 0.0f, 6.5f},
                             {takeOff + 0.1f, air, 0.0f, 0.0f, 7.4f},
                             {strike - 0.08f, air, 0.0f, 0.0f, 8.0f},
                             {strike, Hit(170.0f), 0.0f, 0.0f, 8.4f},
                             {strike + 0.14f, after, 0.0f, 0.0f, 8.6f},
                             {landing + 0.05f, plant, 0.0f, 0.0f, 8.9f},
                             {landing + 0.5f, ReadyStance(), 0.0f, 0.0f, 8.9f}});
             // The airtime's middle is (1.55 + 2.17) / 2 = 1.86, so the strike at 1.87 falls
             // practically at the top. Moving one of the three times means moving the others.
             keys.Jump(takeOff, landing, 4.6f);
             event.time = strike;
             event.release = release;
             return KeyedMotion(keys, event);
         }},
        {kSlotStandingServe, "srv027", kClipKindServe, kFlagsStroke, 0, kEventTrack,
         [] { return OverheadServe(false); }},
        {kSlotTopspinServe, "srv028", kClipKindServe, kFlagsStroke, 0, kEventTrack, [] { return OverheadServe(true); }},
        {kSlotUnderhandServe, "srv029", kClipKindServe, kFlagsStroke, 0, kEventTrack,
         [] {
             // The ball held low in the left hand, the right arm swings from behind into it.
             ClipEvent event;
             event.kind = kClipEventTrack;
             Stance hold = Upright();
             hold.pitch = 25.0f;
             hold.leftArm = Limb{50.0f, -15.0f, 0.0f, 15.0f};
             hold.leftHandTwist = 180.0f;
             hold.leftLeg = Limb{30.0f, 5.0f, 0.0f, 30.0f};
             hold.rightLeg = Limb{-10.0f, 5.0f, 0.0f, 25.0f};
             // The three poses copy hold, so the trunk and legs stay still while the right arm
             // swings from -60 through 45 to 110. The left arm keeps the ball in place until the
             // strike, where both arms have nearly the same angles and the hands meet.
             Stance back = hold;
             back.rightArm = Limb{-60.0f, 8.0f, 0.0f, 5.0f};
             Stance hit = hold;
             hit.rightArm = Limb{45.0f, -12.0f, 0.0f, 5.0f};
             Stance after = hold;
             after.rightArm = Limb{110.0f, 0.0f, 0.0f, 10.0f};
             after.leftArm = Limb{10.0f, 10.0f, 0.0f, 10.0f};
             Keyframes keys(
                 {{0.0f, HoldingLeft()}, {0.5f, hold}, {0.85f, back}, {1.1f, hit}, {1.3f, after}, {1.9f, Upright()}});
             // Has to equal the time of the hit key above, which is written out separately.
             event.time = 1.1f;
             // One site for both, since the ball is struck out of the holding hand without a toss;
             // no release time is set for the same reason.
             event.holdSite = event.site = BallSite::LeftPalm;
             return KeyedMotion(keys, event);
         }},
        {kSlotToss, "tos113", kClipKindSet, kFlagsStroke, 0, kEventTrack,
         [] {
             // Both hands under the ball, a swing down and an underhand toss to the partner.
             Stance hold = Upright();
             hold.leftArm = hold.rightArm = Limb{40.0f, -14.0f, 0.0f, 20.0f};
             hold.leftHandTwist = hold.rightHandTwist = 180.0f;
             Stance down = hold;
             down.pitch = 20.0f;
             down.leftLeg = down.rightLeg = Limb{30.0f, 8.0f, 0.0f, 50.0f};
             down.leftArm = down.rightArm = Limb{10.0f, -14.0f, 0.0f, 10.0f};
             Stance release = hold;
             release.leftArm = release.rightArm = Limb{95.0f, -12.0f, 0.0f, 8.0f};
             release.headBend = -20.0f;
             Stance after = release;
             after.leftArm = after.rightArm = Limb{120.0f, 0.0f, 0.0f, 10.0f};
             ClipEvent event;
             event.kind = kClipEventTrack;
             // The same time as the release key below; if they differ, the ball leaves at a moment
             // when the hands are in another pose.
             event.time = 0.6f;
             event.site = event.holdSite = BallSite::BothPalms;
             return KeyedMotion(
                 Keyframes(
                     {{0.0f, hold}, {0.25f, hold}, {0.42f, down}, {0.6f, release}, {0.8f, after}, {1.3f, Upright()}}),
                 event);
         }},
    };
}
