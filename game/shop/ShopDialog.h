#pragma once
// The older single shop dialog: while it lives, the back button closes the
// shop to where it was opened from (ignored while the loading panel's
// loader shows). The listener is dropped when the dialog is destroyed.

#include "game/shop/ShopUi.h"

#include "engine/core/Behaviour.h"

namespace game {

class ShopDialog : public engine::Behaviour {
public:
    void start() override;
    void onDestroy() override;
    void CloseShop();

private:
    shop_ui::BackButtonListener back_;
};

} // namespace game
