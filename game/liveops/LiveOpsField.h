#pragma once
// The live event's scoring settings read by the level asset: whether the
// event runs, the points of a skipped and of a repeated level, and the time
// bands of a first finish.

#include <vector>

namespace game {

struct LiveOpsTimeScore {
    float maxtime = 0; // seconds
    int score = 0;
};

struct LiveOpsField {
    bool eventActive = false;
    int scoreForSkippedLevel = 0;
    int scoreForRepeatLevel = 0;
    int scoreMinimum = 0;
    std::vector<LiveOpsTimeScore> scoresScheme;
};

} // namespace game
