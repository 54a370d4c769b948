// The motions of the animation banks, by theme: standing and reactions, locomotion,
// receptions and sets, attacks and blocks, dives, serves and tosses, the referee.
// Strokes are authored for the right hand; the role table mirrors them for the left.
#pragma once
#include "tools/mkdata/clips/ClipMotion.h"

// Shared stances
Stance Upright();
Stance ReadyStance();

// Standing, waiting and reactions (kind 6)
enum class Idle {
    Ready, Relaxed, Lively, Tired, Shake, Crouch, Brush, Stretch, Look, HipsHands, Bounce, Adjust,
    NetSignal, BlockWait, Neutral, Watch, FoldedArms, Sitting, GetUp, GetUpRoll,
};
ClipMotion IdleMotion(Idle kind);

enum class Reaction {
    FistPump, ArmsUp, DoubleFist, Clap, JumpJoy, Wave, Applaud, HighTen, Drink, HighFive, Handshake,
    HandshakeLeft, KickSand, HandsOnHead, SitDejected, LetGo, GiveUp,
};
ClipMotion ReactionMotion(Reaction kind);

// Locomotion cycles: the gait on the spot, the travel is the athlete's own.
enum class Gait { Walk, Run, Jog, BackWalk, Turn, SideWalkRight, SideWalkLeft, ShuffleRight, ShuffleLeft,
                  RunShuffleRight, RunShuffleLeft, Backpedal, BallWalk };
ClipMotion GaitMotion(Gait kind);

// Ball-holding waits (event tracks reaching the clip end)
enum class Hold { Bounce, Spin, Loop };
ClipMotion HoldMotion(Hold kind);

// Receptions and passes
enum class Bump { Standard, Low, Chest, Quick, Lunge, Forward, Reach, SideStep, CutScene, CutSceneHigh };
ClipMotion BumpMotion(Bump kind);
// A pass played toward a direction: 0 ahead, 1 right, 2 behind, 3 left.
ClipMotion BumpPassMotion(int direction);
ClipMotion SetMotion(int direction);
enum class SetStyle { Jump, OneHand, LowBump, SideBump, StepSet, BumpVariant };
ClipMotion SetVariantMotion(SetStyle style);

// Attacks (right hand) and blocks
enum class Attack { Full, Quick, Slide, Drift, Standing, Still, Shoulder, Roll, DirectRight, DirectLeft };
ClipMotion AttackMotion(Attack kind);
enum class Block { Straight, StepRight, StepLeft, Soft, Swing };
ClipMotion BlockMotion(Block kind);

// Dives toward a bearing in degrees (0 ahead, positive to the right), laid out on the sand.
ClipMotion DiveMotion(float bearing, bool roll);

// Serves and the toss to a teammate
enum class Serve { Jump, Standing, Topspin, Underhand };
ClipMotion ServeMotion(Serve kind);
ClipMotion TossMotion();

// Referee on the stand (kind 9)
enum class Signal {
    Idle, ServeRight, ServeLeft, PointRight, PointLeft, TimeOut, ChangeCourts, EndSet, Beckon, LookAround,
    Delay, FourHits, BallInRight, BallInLeft, BallOut, NetFault, DoubleTouch,
};
ClipMotion RefereeMotion(Signal kind);
