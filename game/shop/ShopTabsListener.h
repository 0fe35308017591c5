#pragma once
// Turns the shop's tab ids on the dialog bus into tabs: a shown coins,
// hints or skips shop id shows tab 0, 1 or 2. A tab id shown while the shop
// is closed opens the shop first, returning on close to the dialog open
// before it. CoinsTabEnabled marks its tab button as chosen when it is
// enabled and its tab is the shop's.

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/ui/DialogIDs.h"

namespace game {

class ShopDialogMain;

class ShopTabsListener : public engine::Behaviour {
public:
    engine::Handle<ShopDialogMain> shopDialogMain;

    void start() override;
    void onDestroy() override;
    void DialogShown(DialogIDs id);

private:
    void openShop(DialogIDs tab);
    bool listening_ = false;
};

class CoinsTabEnabled : public engine::Behaviour {
public:
    engine::Handle<ShopDialogMain> shopDialogMain;
    int myIndex = 0;

    void onEnable() override;
};

} // namespace game
