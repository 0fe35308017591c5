#pragma once
// The item-name table: for each item key ("<level name>_<object name>") the
// text id of the item's name, written in decimal. The table is a JSON
// document ({"localizationData": [{"localizationKey", "localizationData"}]})
// read when the component starts; a document that cannot be read leaves the
// table as it was (logged). The first entry with a key decides every lookup.

#include "game/localization/LocalizationStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ItemLocalization {
    std::string localizationKey;
    std::string localizationData; // the text id, as text
};

class ItemsLocalizationController : public engine::Behaviour {
public:
    static inline engine::Handle<ItemsLocalizationController>& instance = localizationStatics.itemsLocalizationController;

    std::string itemNamesJson; // content address of the table
    std::vector<ItemLocalization> items;

    void awake() override { instance = this; }
    void start() override { FromJson(); }
    void onDestroy() override;

    void FromJson();
    // False (logged) when the text is not such a table; the table is kept.
    bool ReadTable(std::string_view json);
    // The id of the first entry with that key; 0 when none matches or its
    // value is not a number.
    int GetLocalizationID(std::string_view itemName) const;
    std::string GetLocalizationForKey(std::string_view key) const; // "Null" when absent
    bool Contains(std::string_view key) const;
    static std::string GetItemName(std::string_view, std::string_view itemName) { return std::string(itemName); }
};

} // namespace game
