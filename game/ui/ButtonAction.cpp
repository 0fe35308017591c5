/*
 * Turns one click into a fixed sequence: shop bookkeeping, vibration, sound, then dialog events
 * raised on the UIManager. onEnable and onDisable attach and detach the click handler on the
 * Button of the same object, with subscribed_ keeping the pair balanced. The pointer handlers
 * change only the event system's selection, and onSelect leads into CheckVisibilityAgain, which
 * asks the scroll list to move. Managers are looked up at the time of use and tested for null, so
 * a click still does whatever part it can.
 */
#include "game/ui/ButtonAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollControllLanguages.h"
#include "engine/ui/EventSystem.h"
#include "engine/log/Log.h"
#include "game/level/audio/SoundManager.h"
#include "game/room/input/InputManager.h"
#include "game/level/audio/VibrationController.h"
#include "game/ui/UIManager.h"

namespace game {

void ButtonAction::onEnable() {
    if (subscribed_) return;
    // The flag is set only when a Button was found, so an enable without one leaves it false and
    // the next enable tries again.
    if (engine::Button* button = gameObject()->getComponent<engine::Button>()) {
        button->onClick.add(this, &ButtonAction::ButtonClicked);
        subscribed_ = true;
    }
}

void ButtonAction::onDisable() {
    if (!subscribed_) return;
    if (engine::Button* button = gameObject()->getComponent<engine::Button>()) button->onClick.removeAll(this);
    subscribed_ = false;
}

// Several types share a sound: the three purchase types all give Purchase_Coins, and types without
// a case of their own, such as Regular or Coin_Click, fall through to Click_Main.
std::optional<SoundItem> ButtonAction::clickSound(ButtonType type) {
    using S = SoundItem;
    using B = ButtonType;
    switch (type) {
    case B::Locked: return S::ButtonLocked;
    case B::Arrow: return S::ButtonArrow;
    case B::NoSound: return std::nullopt;
    case B::Click_Exit: return S::Click_Close;
    case B::Click_Page_Turn: return S::Click_Page_Turn;
    case B::Click_Settings_Exit: return S::Click_Close_Settings;
    case B::Play_Click: return S::Click_Play;
    case B::Purchase_Coins:
    case B::Purchase_Fish:
    case B::Purchase_Mice: return S::Purchase_Coins;
    case B::Settings_Click_Enter:
    case B::Settings_Main_Click: return S::Click_Settings;
    case B::HintButtonClicked: return S::Click_Hint;
    case B::HelpBtnClosed: return S::Click_Help_Close;
    case B::HelpBtnClicked: return S::Click_Help;
    case B::ClickOffer: return S::Click_Offer;
    default: return S::Click_Main;
    }
}

void ButtonAction::ButtonClicked() {
    UIManager* ui = UIManager::instance.get();
    // DialogInstance::ShowDialog reads shopOpenedFrom while the shop opens, so it has to be set
    // before showDialog is raised below.
    if (opensShop && ui) {
        ui->tempLastDialog = ui->lastOpenedDialog;
        ui->shopOpenedFrom = shopOpenedFrom;
    }
    if (vibrate) VibrationController::PopVibration();
    if (SoundManager* sounds = SoundManager::instance.get()) {
        if (std::optional<SoundItem> sound = clickSound(buttonType)) sounds->PlaySound(*sound);
    } else {
        engine::Log::error("ButtonAction", "SoundManager missing");
    }
    if (!ui) return;
    // Local copies keep both loops valid if a handler changes the member lists or this button goes
    // away during a raise.
    const std::vector<DialogIDs> close = closeDialogs;
    const std::vector<DialogIDs> open = openDialogs;
    // Closing comes first, so an id in both lists is hidden and then shown afresh; the other way
    // round it would end up closed.
    for (DialogIDs id : close) ui->closeDialog.raise(id);
    for (DialogIDs id : open) ui->showDialog.raise(id);
}

bool ButtonAction::onPointerEnter(engine::PointerEventData&) {
    InputManager* hub = InputManager::instance.get();
    engine::EventSystem* events = engine::EventSystem::current();
    if (!hub || !events) return true;
    if (hub->isHoldingSomething()) events->setSelectedGameObject(nullptr);
    else if (selectOnHover) events->setSelectedGameObject(gameObject());
    return true;
}

bool ButtonAction::onPointerExit(engine::PointerEventData&) {
    if (deselectOnExit)
        if (engine::EventSystem* events = engine::EventSystem::current()) events->setSelectedGameObject(nullptr);
    return true;
}

} // namespace game

namespace game {

void ButtonAction::CheckVisibilityAgain() {
    ScrollControllLanguages* list = scroller.get();
    auto* rect = gameObject()->getComponent<engine::RectTransform>();
    auto* scroll = list ? list->gameObject()->getComponent<engine::ScrollRect>() : nullptr;
    if (!rect || !scroll) return;
    // The viewport is optional; without one the list's own rectangle counts as the visible area.
    engine::RectTransform* view = scroll->viewport.get();
    if (!view) view = list->gameObject()->getComponent<engine::RectTransform>();
    if (!view) return;
    const engine::Rect me = rect->screenRect();
    const engine::Rect shown = view->screenRect();
    // Half a unit of slack absorbs rounding. With a view from y 100 to 500, a button top at 500.4
    // still counts as visible, while 501 asks for a move. The bottom edge is looked at only when
    // the top fits, so one call makes at most one request.
    if (me.yMax() > shown.yMax() + 0.5f) list->MoveWhenCardNotVisible(true, this);
    else if (me.y < shown.y - 0.5f) list->MoveWhenCardNotVisible(false, this);
}

} // namespace game
