#pragma once
// The items' localisation table: interactable-item keys ("<level name>_<object
// name>") to text numbers, stored as text.

#include "game/localization/LocalizationStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ItemLocalization {
    std::string localizationKey;
    std::string localizationID; // the text number, as text
};

class ItemsLocalizationController : public engine::Behaviour {
public:
    static inline engine::Handle<ItemsLocalizationController>& instance = localizationStatics.itemsLocalizationController;

    std::vector<ItemLocalization> items;

    void awake() override { instance = this; }
    // The number of the first entry with that key; 0 when none matches or
    // its number cannot be read.
    int GetLocalizationID(std::string_view key) const;
};

} // namespace game
