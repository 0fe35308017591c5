#pragma once
// The live event's settings records: one entry of the remote list with its
// event lengths and A/B test, the place rewards and the points a first
// finish earns by time. Members are in declaration order, which is also the
// key order of their JSON; the two enumerations are written as numbers.

#include "engine/core/FieldCodec.h"

#include <string>
#include <vector>

namespace game {

struct LiveOpsABTesting {
    enum class Value { A = 0, B = 1, Default = 2 };

    bool testOn = false;
    bool testWorkDayOn = false;
    bool testWeekendOn = false;
    Value valueWorkdayEvent = Value::Default;
    int WorkdayEventLengthA = 0; // hours
    int WorkdayEventLengthB = 0;
    Value valueWeekendEvent = Value::Default;
    int WeekendEventLengthA = 0;
    int WeekendEventLengthB = 0;
    int WorkdayEventLengthDefault = 0;
    int WeekendEventLengthDefault = 0;
};

struct LiveOpsReward {
    enum class ItemType { Coins = 0, Hints = 1, Skips = 2 };

    ItemType itemType = ItemType::Coins;
    int amount = 0;
};

struct LiveOpsTimeScore {
    float maxtime = 0; // seconds
    int score = 0;
};

struct LiveOpsField {
    std::string LiveOpsName;
    LiveOpsABTesting liveOpsSettings;
    bool eventActive = false;
    int numberToStartEvent = 0;
    int maxNumberToStartEvent = 0; // exclusive
    int maxParticipantsPerTable = 0;
    int initialNumberOfBotsPerTable = 0;
    int scoreForSkippedLevel = 0;
    int scoreForRepeatLevel = 0;
    int scoreMinimum = 0;
    int userApplicationTimeLimitInMinutes = 0;
    bool devTestActive = false;
    std::vector<LiveOpsReward> reward1stPlace;
    std::vector<LiveOpsReward> reward2ndPlace;
    std::vector<LiveOpsReward> reward3rdPlace;
    std::vector<LiveOpsReward> rewardNthPlace;
    std::vector<LiveOpsReward> workdayreward1stPlace;
    std::vector<LiveOpsReward> workdayreward2ndPlace;
    std::vector<LiveOpsReward> workdayreward3rdPlace;
    std::vector<LiveOpsReward> workdayrewardNthPlace;
    std::vector<LiveOpsTimeScore> scoresScheme;
};

// The item type's name, part of the stored reward keys: "Coins", "Hints", "Skips".
const char* liveOpsRewardTypeName(LiveOpsReward::ItemType type);

} // namespace game

namespace engine {

// An enumeration of the settings as its number; a number that is no value
// of it is an error and keeps the field.
template <class E, int Count>
struct NumberedEnumCodec {
    static Json write(E v, FieldContext&) { return static_cast<int>(v); }
    static bool read(const Json& j, E& v, FieldContext& ctx) {
        int n = -1;
        if (!jsonNumberAs(j, n) || n < 0 || n >= Count) {
            ctx.error("expected a number from 0 to " + std::to_string(Count - 1));
            return false;
        }
        v = static_cast<E>(n);
        return true;
    }
};
template <>
struct FieldCodec<game::LiveOpsABTesting::Value> : NumberedEnumCodec<game::LiveOpsABTesting::Value, 3> {};
template <>
struct FieldCodec<game::LiveOpsReward::ItemType> : NumberedEnumCodec<game::LiveOpsReward::ItemType, 3> {};

} // namespace engine
