// One rally as the headless match saw it: the score before it, who served, each touch
// in order with what it was, how it ended and how many steps it took. The match
// runner writes it as a line and sums it into its per-level figures.
#pragma once
#include <cstdint>
#include <vector>

enum RallyTouchKind : uint8_t {
    kTouchServe,
    kTouchReception,  // the receiving team's first touch of the serve
    kTouchSet,        // the second touch of a team's run
    kTouchAttack,     // a stroke of an attack clip, or an attack or dink launched
    kTouchBlock,
    kTouchDig,  // the first touch of a run after the other side's attack
    kTouchOther,
    kTouchKindCount
};

const char* TouchKindName(int kind);

struct RallyTouch {
    int team = 0;
    int athlete = 0;  // index within the team
    RallyTouchKind kind = kTouchOther;
};

struct RallyRecord {
    int match = 0;  // counted by the caller; 0 from the match itself
    int set = 0;
    int scoreBefore[2] = {};
    int server = 0;
    std::vector<RallyTouch> touches;
    int reason = 0;
    int winner = 0;
    int64_t steps = 0;

    // What the rally held, read from its touches
    bool ServeFault() const;
    bool Ace() const;
    bool Reception() const;
    // An attack by the receiving team in the run its reception began; its index or -1.
    int SideOutAttack() const;
    // An attack by the serving team after an attack of the receivers.
    bool CounterAttack() const;
    int Count(RallyTouchKind kind) const;
    // The last attack won the point for its team: the other side touched it at most
    // (a block or a dig that could not keep it in play).
    bool EndedByKill() const;
    bool KillAt(int attack) const;
    // The last touch was an attack that came down on its own side (the net).
    bool AttackIntoNet() const;
    // The last attack lost the point for its team: into the net, out, the antenna, or
    // blocked down with no other touch after the block.
    bool AttackError() const;
};
