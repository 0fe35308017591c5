#pragma once
// The order of a shop page: item ids, first shown first. The remote
// configuration may replace the list through the document of
// remoteConfigId (only the keys present replace a field).

#include <string>
#include <vector>

namespace game {

struct ShopItemSort {
    std::string remoteConfigId;
    std::vector<std::string> Order;

    std::string GetJson() const;
    // A bad document, or an "Order" that is not a list of strings, is logged
    // and changes nothing.
    void LoadFromJson(const std::string& json);

    // The older sorters' form, {"Order": [...]}; `name` names the order in logs.
    static std::string OrderJson(const std::vector<std::string>& order);
    static void ReadOrderJson(const std::string& json, std::vector<std::string>& order, const std::string& name);
};

} // namespace game
