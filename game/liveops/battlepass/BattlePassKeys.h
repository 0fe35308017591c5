#pragma once
// The settings keys of the battle pass: one marker per level index and
// side ("aaa"; presence is what counts), the bought pass, and the pending
// purchase marker.

#include <string>

namespace game {

struct BattlePassKeys {
    static constexpr const char* kMarker = "aaa";
    static constexpr const char* kBought = "battlePassBought";
    static constexpr const char* kPending = "battlePass_pending";

    static std::string freeCollected(int level) { return "BattlePassFreeCollected" + std::to_string(level); }
    static std::string vipCollected(int level) { return "BattlePassVipCollected" + std::to_string(level); }
    static std::string doubleFree(int level) { return "BattlePassDoubleFreeCollected" + std::to_string(level); }
};

} // namespace game
