/*
 * Turns a page order into JSON and back, building the new list aside so that the current one is
 * replaced only by a complete list.
 */
#include "game/shop/ShopItemSort.h"

#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"
#include "game/economy/ItemJson.h"

namespace game {

std::string ShopItemSort::GetJson() const { return engine::Json{{"remoteConfigId", remoteConfigId}, {"Order", Order}}.dump(); }

void ShopItemSort::LoadFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = item_json::parseObject(json, "the shop order " + remoteConfigId);
    if (!doc) return;
    item_json::read(*doc, "remoteConfigId", remoteConfigId);
    auto it = doc->find("Order");
    if (it == doc->end()) return;
    std::vector<std::string> order;
    if (it->is_array())
        for (const engine::Json& id : *it)
            if (id.is_string()) order.push_back(id.get<std::string>());
    // One entry that isn't a string rejects the whole list: ["a", 5] collects 1 id out of 2. An
    // empty array passes and empties the order.
    if (!it->is_array() || order.size() != it->size()) {
        engine::Log::warning("Shop", remoteConfigId + ": \"Order\" is not a list of ids; the order is kept");
        return;
    }
    Order = std::move(order);
}

std::string ShopItemSort::OrderJson(const std::vector<std::string>& order) { return engine::Json{{"Order", order}}.dump(); }

void ShopItemSort::ReadOrderJson(const std::string& json, std::vector<std::string>& order, const std::string& name) {
    // A temporary takes `name` as its id for the log; a remoteConfigId in the document changes
    // only this temporary.
    ShopItemSort sort{name, order};
    sort.LoadFromJson(json);
    order = std::move(sort.Order);
}

} // namespace game
