#pragma once
// The generated opponents a new live-event table is filled with: a nickname
// from the built-in list (sometimes with a number), an avatar link from the
// built-in list, and a score band by how many opponents are still to add
// (5 left: 400-599, 4: 300-499, 3: 200-399, 2: 100-299, otherwise 5). The
// random source can be seeded, so a seed gives the same opponents.

#include "engine/util/Random.h"
#include "game/liveops/LeaderboardPeopleSO.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class LiveEventOpponents {
public:
    LiveEventOpponents();

    std::vector<std::string> botNicknames;  // upper camel case, two entries twice
    std::vector<std::string> botAvatarURLs; // https links
    int botcount = 0;                       // opponents still to add to the table being made
    std::optional<LeaderboardPerson> botLOUser; // made by the last call, until it is added
    engine::Random random = engine::Random::fromTime();

    // The opponent to add next: the one made before while it is not added,
    // else a new one.
    LeaderboardPerson ReturnBotData();
    // The opponent was added: the next call makes a new one.
    void BotAdded();
};

} // namespace game
