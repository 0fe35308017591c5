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

DESKBOUND_ENUM_NAMES(game::ButtonAction::ShopOpenedFrom, MainMenu, GamePlay, LastOpenedDialog);

DESKBOUND_ENUM_NAMES(game::ButtonAction::ButtonType, Regular, Positive, Negative, Locked, Arrow, NoSound, Click_Enter,
                     Click_Exit, Click_Page_Turn, Click_Settings_Exit, Coin_Click, Fish_Click, Gameplay_Shop_Enter,
                     Menu_Coins_Click, Menu_Fish_Click, Menu_Mouse_Click, Mouse_Click, Play_Click, Purchase_Coins,
                     Purchase_Fish, Purchase_Mice, Settings_Click_Enter, Settings_Main_Click, HintButtonClicked,
                     HelpBtnClosed, HelpBtnClicked, ClickOffer);
