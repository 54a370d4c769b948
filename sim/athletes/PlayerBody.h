// The animated body an athlete plays with: its animator, its person record and the
// step that advances the animation. Stands in for the match body until the body
// model joins the athletes; then it is that body.
#pragma once
#include "graphics/animation/Animator.h"

class PlayerInfo;
class Team;

class PlayerBody {
public:
    // Advances the animation by dt on the athletes' skeleton.
    void UpdateBody(float dt);

    Animator animator;
    PlayerInfo* info = nullptr;  // not owned
    Team* team = nullptr;        // the athlete's side, set by its team
};
