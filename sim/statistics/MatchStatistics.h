// Per-match counts of services, attacks and blocks, and the best runs of points.
#pragma once

class MatchStatistics {
public:
    MatchStatistics() { Reset(); }
    void Reset() {}
};
