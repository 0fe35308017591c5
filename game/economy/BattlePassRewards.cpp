/*
 * Writes the reward groups as JSON and reads them back all or nothing. LoadFromJson fills a local
 * list, with readRewards checking each free or VIP list, and replaces the member only once
 * everything was accepted. A failed check leaves its reason in `error`, which LoadFromJson logs in
 * one line.
 */
#include "game/economy/BattlePassRewards.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace game {

namespace {

constexpr const char* kTag = "BattlePassRewards";
// Highest itemType that readRewards accepts; the range in its error message is written out
// separately and has to change with it.
constexpr int kLastItemType = 3; // FreeSpin

using Json = nlohmann::json;

Json rewardsJson(const std::vector<RewardableItem::OneReward>& rewards) {
    Json out = Json::array();
    for (const RewardableItem::OneReward& r : rewards)
        out.push_back({{"itemType", static_cast<int>(r.itemType)}, {"amount", r.amount}, {"probability", r.probability}});
    return out;
}

// A reward list; nullopt (with `error` set) when a member has the wrong kind.
std::optional<std::vector<RewardableItem::OneReward>> readRewards(const Json& list, std::string& error) {
    if (!list.is_array()) {
        error = "a reward list is not an array";
        return std::nullopt;
    }
    std::vector<RewardableItem::OneReward> out;
    for (const Json& entry : list) {
        if (!entry.is_object()) {
            error = "a reward is not an object";
            return std::nullopt;
        }
        RewardableItem::OneReward r;
        // A member missing from a reward is no error: the default of OneReward stays.
        if (auto it = entry.find("itemType"); it != entry.end()) {
            // The kind is tested first because get<int>() throws on a value such as a string. 3
            // passes; 4, -1 and 1.5 are refused.
            if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > kLastItemType) {
                error = "itemType " + it->dump() + " is not 0 to 3";
                return std::nullopt;
            }
            r.itemType = static_cast<EconomyItemType>(it->get<int>());
        }
        if (auto it = entry.find("amount"); it != entry.end()) {
            if (!it->is_number_integer()) {
                error = "amount " + it->dump() + " is not an integer";
                return std::nullopt;
            }
            r.amount = it->get<int>();
        }
        if (auto it = entry.find("probability"); it != entry.end()) {
            if (!it->is_number()) {
                error = "probability " + it->dump() + " is not a number";
                return std::nullopt;
            }
            r.probability = it->get<float>();
        }
        out.push_back(r);
    }
    return out;
}

} // namespace

std::string BattlePassRewards::GetJson() const {
    Json groups = Json::array();
    for (const GroupOfRewards& g : battlePassRewards)
        groups.push_back({{"freeRewards", rewardsJson(g.freeRewards)}, {"vipRewards", rewardsJson(g.vipRewards)}});
    return Json{{"battlePassRewards", groups}}.dump();
}

bool BattlePassRewards::LoadFromJson(const std::string& json) {
    if (json.empty()) return true;
    engine::JsonText::Result<Json> document = engine::JsonText::readObject<Json>(json, "the battle-pass rewards");
    if (!document.json) {
        // At most the first 80 characters of the refused text go into the log.
        engine::Log::error(kTag, document.error + "; the rewards stay: " + json.substr(0, 80));
        return false;
    }
    const Json& doc = *document.json;
    auto list = doc.find("battlePassRewards");
    // A missing key keeps the current rewards and counts as success, whereas an empty array goes
    // on and clears them.
    if (list == doc.end()) return true;
    std::string error;
    if (!list->is_array()) error = "\"battlePassRewards\" is not an array";
    std::vector<GroupOfRewards> read;
    if (error.empty()) {
        for (const Json& entry : *list) {
            if (!entry.is_object()) {
                error = "a group is not an object";
                break;
            }
            GroupOfRewards g;
            bool ok = true;
            // Both lists share one reading path; an absent one leaves its side of the group empty.
            for (auto [key, member] : {std::pair{"freeRewards", &g.freeRewards}, std::pair{"vipRewards", &g.vipRewards}}) {
                auto it = entry.find(key);
                if (it == entry.end()) continue;
                std::optional<std::vector<RewardableItem::OneReward>> rewards = readRewards(*it, error);
                if (!rewards) {
                    ok = false;
                    break;
                }
                *member = std::move(*rewards);
            }
            if (!ok) break;
            read.push_back(std::move(g));
        }
    }
    // Every early exit from the loops above has set `error`, so this one test catches them all and
    // drops the partly read list.
    if (!error.empty()) {
        engine::Log::error(kTag, "bad battle-pass rewards (" + error + "); the rewards stay");
        return false;
    }
    battlePassRewards = std::move(read);
    return true;
}

const BattlePassRewards::GroupOfRewards* BattlePassRewards::group(int levelIndex) const {
    // With 30 groups, 0 to 29 are valid. The pointer refers into the vector, so it must not be
    // kept across a successful load.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(battlePassRewards.size())) return nullptr;
    return &battlePassRewards[static_cast<size_t>(levelIndex)];
}

} // namespace game
