#pragma once
// A scene holder of one kind of a level's content; its children are that
// content. The kind's name is the first content label of what it holds.

#include "engine/core/Component.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

class AddressablesHolder : public engine::Component {
public:
    enum class AddressableType {
        InteractableAssets = 0,
        ZoomZoneAssets = 1,
        AssetBarAssets = 2,
        ActionListeners = 3,
        CraftingAssets = 4,
        Environment = 5,           // shared by the levels of a world
        LevelUniqueEnvironment = 6,
    };

    AddressableType type = AddressableType::InteractableAssets;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::AddressablesHolder::AddressableType, InteractableAssets, ZoomZoneAssets, AssetBarAssets,
                     ActionListeners, CraftingAssets, Environment, LevelUniqueEnvironment);
