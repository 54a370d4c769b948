// What the match state asks of a running competition: whether one runs, the forfeit
// of a match left unfinished and the step that takes the result after the match.
// The competitions install their own; the base runs none.
#pragma once

class CompetitionHooks {
public:
    virtual ~CompetitionHooks() = default;

    virtual bool Running() const { return false; }
    // The match was left before a side had two sets.
    virtual void Forfeit() {}
    // The match state is left: the result goes back to the tournament.
    virtual void PlayNext() {}
};

CompetitionHooks& GetCompetitionHooks();
void SetCompetitionHooks(CompetitionHooks* hooks);  // null restores the base
