#pragma once
// Navigation on a UI button: a click closes `closeDialogs` and then opens
// `openDialogs`, in list order, through the dialog bus. With selectOnHover
// the button becomes the event system's selection when the pointer enters
// it (cleared instead while the player holds a room object).

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/DialogIDs.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class ButtonAction : public engine::Behaviour, public engine::PointerHandler {
public:
    enum class ShopOpenedFrom { MainMenu = 0, GamePlay = 1, LastOpenedDialog = 2 };

    std::vector<DialogIDs> openDialogs;
    std::vector<DialogIDs> closeDialogs;
    bool opensShop = false;
    ShopOpenedFrom shopOpenedFrom = ShopOpenedFrom::MainMenu;
    bool vibrate = false;
    bool selectOnHover = true;
    bool deselectOnExit = false;

    void onEnable() override;
    void onDisable() override;

    void ButtonClicked();

    bool onPointerEnter(engine::PointerEventData&) override;
    bool onPointerExit(engine::PointerEventData&) override;

private:
    bool subscribed_ = false;
};

} // namespace game

template <>
struct engine::EnumInfo<game::ButtonAction::ShopOpenedFrom> {
    using S = game::ButtonAction::ShopOpenedFrom;
    static constexpr std::array names{
        std::pair{S::MainMenu, std::string_view("MainMenu")},
        std::pair{S::GamePlay, std::string_view("GamePlay")},
        std::pair{S::LastOpenedDialog, std::string_view("LastOpenedDialog")},
    };
};
