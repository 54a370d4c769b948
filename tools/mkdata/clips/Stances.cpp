/*
 * Each function fills a default Stance, sets left and right together by chained assignment so the
 * body stays symmetrical, and returns a fresh copy to adapt.
 */
#include "tools/mkdata/clips/Stances.h"

Stance Upright()
{
    Stance s;
    s.leftArm = s.rightArm = Limb{5.0f, 8.0f, 0.0f, 12.0f};
    s.leftLeg = s.rightLeg = Limb{4.0f, 4.0f, 0.0f, 6.0f};
    s.leftAnkle = s.rightAnkle = 2.0f;
    return s;
}

Stance ReadyStance()
{
    Stance s;
    s.pitch = 22.0f;
    s.waistBend = 8.0f;
    s.headBend = -25.0f;
    s.leftLeg = s.rightLeg = Limb{28.0f, 14.0f, 0.0f, 52.0f};
    s.leftAnkle = s.rightAnkle = -12.0f;
    s.leftArm = s.rightArm = Limb{40.0f, 14.0f, 0.0f, 55.0f};
    return s;
}
