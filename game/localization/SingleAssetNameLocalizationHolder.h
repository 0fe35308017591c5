#pragma once
// The label of an inventory item's name: the stored language's font (a
// language's own font in normal style, else the default font in bold),
// Arabic names shaped, then the name shown.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class UiText;
}

namespace game {

class SingleAssetNameLocalizationHolder : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> itemNameText;
    std::string text; // the name shown last

    void SetItemNameText(std::string itemName);
};

} // namespace game
