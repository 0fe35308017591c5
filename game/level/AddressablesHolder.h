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

template <>
struct engine::EnumInfo<game::AddressablesHolder::AddressableType> {
    using T = game::AddressablesHolder::AddressableType;
    static constexpr std::array names{
        std::pair{T::InteractableAssets, std::string_view("InteractableAssets")},
        std::pair{T::ZoomZoneAssets, std::string_view("ZoomZoneAssets")},
        std::pair{T::AssetBarAssets, std::string_view("AssetBarAssets")},
        std::pair{T::ActionListeners, std::string_view("ActionListeners")},
        std::pair{T::CraftingAssets, std::string_view("CraftingAssets")},
        std::pair{T::Environment, std::string_view("Environment")},
        std::pair{T::LevelUniqueEnvironment, std::string_view("LevelUniqueEnvironment")},
    };
};
