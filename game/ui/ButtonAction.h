#pragma once
// Navigation on a UI button: a click records the shop's return point (with
// opensShop), gives a pop vibration (with vibrate), plays the click sound of
// its button type, then closes `closeDialogs` and opens `openDialogs`, in
// list order, through the dialog bus. With selectOnHover
// the button becomes the event system's selection when the pointer enters
// it (cleared instead while the player holds a room object). In a scrolled
// list (`scroller`), a selected button that is not wholly inside the list's
// viewport has the list scrolled towards it, a step at a time.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/NavigationHandler.h"
#include "engine/ui/PointerHandler.h"
#include "game/level/audio/SoundItem.h"
#include "game/ui/DialogIDs.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class ScrollControllLanguages;

class ButtonAction : public engine::Behaviour, public engine::PointerHandler, public engine::NavigationHandler {
public:
    enum class ShopOpenedFrom { MainMenu = 0, GamePlay = 1, LastOpenedDialog = 2 };
    enum class ButtonType {
        Regular, Positive, Negative, Locked, Arrow, NoSound, Click_Enter, Click_Exit, Click_Page_Turn,
        Click_Settings_Exit, Coin_Click, Fish_Click, Gameplay_Shop_Enter, Menu_Coins_Click, Menu_Fish_Click,
        Menu_Mouse_Click, Mouse_Click, Play_Click, Purchase_Coins, Purchase_Fish, Purchase_Mice,
        Settings_Click_Enter, Settings_Main_Click, HintButtonClicked, HelpBtnClosed, HelpBtnClicked, ClickOffer
    };

    std::vector<DialogIDs> openDialogs;
    std::vector<DialogIDs> closeDialogs;
    bool opensShop = false;
    ShopOpenedFrom shopOpenedFrom = ShopOpenedFrom::MainMenu;
    ButtonType buttonType = ButtonType::Regular;
    bool vibrate = false;
    bool selectOnHover = true;
    bool deselectOnExit = false;
    engine::Handle<ScrollControllLanguages> scroller;

    void onEnable() override;
    void onDisable() override;

    void ButtonClicked();
    // The sound a button type plays; none for NoSound.
    static std::optional<SoundItem> clickSound(ButtonType type);

    bool onPointerEnter(engine::PointerEventData&) override;
    bool onPointerExit(engine::PointerEventData&) override;
    void onSelect() override { CheckVisibilityAgain(); }
    // Scrolls the list towards this button while it is not wholly visible.
    void CheckVisibilityAgain();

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

template <>
struct engine::EnumInfo<game::ButtonAction::ButtonType> {
    using B = game::ButtonAction::ButtonType;
    static constexpr std::array names{
        std::pair{B::Regular, std::string_view("Regular")},
        std::pair{B::Positive, std::string_view("Positive")},
        std::pair{B::Negative, std::string_view("Negative")},
        std::pair{B::Locked, std::string_view("Locked")},
        std::pair{B::Arrow, std::string_view("Arrow")},
        std::pair{B::NoSound, std::string_view("NoSound")},
        std::pair{B::Click_Enter, std::string_view("Click_Enter")},
        std::pair{B::Click_Exit, std::string_view("Click_Exit")},
        std::pair{B::Click_Page_Turn, std::string_view("Click_Page_Turn")},
        std::pair{B::Click_Settings_Exit, std::string_view("Click_Settings_Exit")},
        std::pair{B::Coin_Click, std::string_view("Coin_Click")},
        std::pair{B::Fish_Click, std::string_view("Fish_Click")},
        std::pair{B::Gameplay_Shop_Enter, std::string_view("Gameplay_Shop_Enter")},
        std::pair{B::Menu_Coins_Click, std::string_view("Menu_Coins_Click")},
        std::pair{B::Menu_Fish_Click, std::string_view("Menu_Fish_Click")},
        std::pair{B::Menu_Mouse_Click, std::string_view("Menu_Mouse_Click")},
        std::pair{B::Mouse_Click, std::string_view("Mouse_Click")},
        std::pair{B::Play_Click, std::string_view("Play_Click")},
        std::pair{B::Purchase_Coins, std::string_view("Purchase_Coins")},
        std::pair{B::Purchase_Fish, std::string_view("Purchase_Fish")},
        std::pair{B::Purchase_Mice, std::string_view("Purchase_Mice")},
        std::pair{B::Settings_Click_Enter, std::string_view("Settings_Click_Enter")},
        std::pair{B::Settings_Main_Click, std::string_view("Settings_Main_Click")},
        std::pair{B::HintButtonClicked, std::string_view("HintButtonClicked")},
        std::pair{B::HelpBtnClosed, std::string_view("HelpBtnClosed")},
        std::pair{B::HelpBtnClicked, std::string_view("HelpBtnClicked")},
        std::pair{B::ClickOffer, std::string_view("ClickOffer")},
    };
};
