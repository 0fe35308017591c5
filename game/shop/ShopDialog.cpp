/*
 * Ties the back button to ShopDialogMain's guarded close from start until the object is destroyed.
 */
#include "game/shop/ShopDialog.h"

#include "game/shop/ShopDialogMain.h"

namespace game {

void ShopDialog::start() { back_.listen(this, &ShopDialog::CloseShop, true); }

void ShopDialog::onDestroy() { back_.listen(this, &ShopDialog::CloseShop, false); }

void ShopDialog::CloseShop() { ShopDialogMain::CloseUnlessLoading(); }

} // namespace game
