#pragma once
// The live-event table loaded last: one row per player or generated
// opponent, filled from the cloud table and shown by the leaderboards.

#include "engine/util/DateTime.h"

#include <string>
#include <vector>

namespace game {

struct LeaderboardPerson {
    std::string displayName;
    std::string lastName;
    std::string userName;
    std::string countryCode;
    std::string avatarLocation; // empty: none
    std::string level;
    std::string playfabID; // the player's id in the table
    engine::DateTime dt_eventEnter;
    bool founder = false;
    int position = 0;
    int statValue = 0; // points
    bool isLocalPerson = false;
    bool isBot = false;
    bool finished = false;
    float moneySpent = 0;
};

struct LeaderboardPeopleSO {
    std::vector<LeaderboardPerson> listOfPeople;
};

} // namespace game
