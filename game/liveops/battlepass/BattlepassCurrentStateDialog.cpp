/*
 * Shows the whole reward track and keeps it current while the dialog is open. Each time it is
 * enabled it attaches its listeners, builds, binds and scrolls the fields, switches off those far
 * from view, and places the marker. Scrolling then repeats the switching, and an inventory change
 * refreshes the fields. The listening flag keeps attaching and detaching in pairs.
 */
#include "game/liveops/battlepass/BattlepassCurrentStateDialog.h"

#include "game/liveops/battlepass/BattlePassField.h"
#include "game/liveops/battlepass/BattlePassTrack.h"

#include "game/ads/AdsManager.h"
#include "game/economy/EconomyManager.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/level/LevelOrder.h"
#include "game/ui/UIManager.h"

#include <cmath>

namespace game {

void BattlepassCurrentStateDialog::awake() { instance = this; }

void BattlepassCurrentStateDialog::start() { SetSizeDelta(); }

void BattlepassCurrentStateDialog::onEnable() {
    listen(true);
    SetUpFields();
    SetUpFieldsState();
    if (AdsManager* ads = AdsManager::instance.get()) ads->RequestVideo(std::string("BattlePass"));
    const LevelOrder* order = LevelOrder::instance.get();
    const int last = order ? order->activeLevelIndex : 0;
    // With level 7 active the last done field is 6, and it is 7 itself once everything is
    // finished. At level 0 this gives -1, which field() clamps to the first field.
    const int at = IsAllLEvelFinished(last) ? last : last - 1;
    if (engine::Animator* marker = newLevelCompletedAnimator.get())
        BattlePassTrack::PlaceMarker(marker->gameObject(), BattlePassTrack::field(fieldsHolder.get(), at));
}

void BattlepassCurrentStateDialog::onDisable() { listen(false); }

void BattlepassCurrentStateDialog::onDestroy() {
    listen(false);
    if (instance.get() == this) instance = nullptr;
}

// The flag makes repeated calls harmless: onDestroy after onDisable does nothing, and a second
// enable cannot add the listeners twice.
void BattlepassCurrentStateDialog::listen(bool on) {
    if (on == listening_) return;
    EconomyManager* economy = EconomyManager::instance.get();
    engine::ScrollRect* scroll = scrollRect.get();
    if (on) {
        if (economy) economy->refreshInventory.add(this, &BattlepassCurrentStateDialog::RefreshDialog);
        if (scroll) scroll->onValueChanged.add(this, &BattlepassCurrentStateDialog::OnSliderValueChanged);
    } else {
        if (economy) economy->refreshInventory.removeAll(this);
        if (scroll) scroll->onValueChanged.removeAll(this);
    }
    listening_ = on;
}

void BattlepassCurrentStateDialog::SetUpFields() {
    if (LiveOpsConstants::battlePassBought)
        if (engine::GameObject* b = getButton.get()) b->setActive(false);
    // Copying comes before binding so that new fields get their rewards too, and scrolling comes
    // last because its target may be one of the copies.
    BattlePassTrack::DuplicateObject(fieldsHolder.get(), BattlePassTrack::levelCount());
    BattlePassTrack::BindFields(fieldsHolder.get(), BattlePassTrack::rewards());
    const LevelOrder* order = LevelOrder::instance.get();
    BattlePassTrack::ScrollTo(scrollRect.get(), fieldsHolder.get(), order ? order->activeLevelIndex : 0);
}

void BattlepassCurrentStateDialog::SetUpFieldsState() {
    const engine::RectTransform* holder = fieldsHolder.get();
    const engine::ScrollRect* scroll = scrollRect.get();
    if (!holder || !scroll) return;
    const engine::RectTransform* view = scroll->viewport.get();
    // A scroll rect with no viewport set is measured by its own rect.
    if (!view) view = scroll->gameObject()->getComponent<engine::RectTransform>();
    if (!view) return;
    // Fields more than one view's width beside the view are off.
    const engine::Rect r = view->canvasRect();
    const int count = BattlePassTrack::fieldCount(holder);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = holder->gameObject()->child(static_cast<size_t>(i));
        const auto* rect = child->getComponent<engine::RectTransform>();
        if (!rect) continue;
        const float x = rect->canvasRect().center().x;
        // The test uses the field's centre: for a view from 0 to 1000, fields centred between
        // -1000 and 2000 stay on. The spare width on both sides has fields ready before they
        // scroll in.
        const bool near = x >= r.x - r.width && x <= r.xMax() + r.width;
        // Runs on each scroll change, so setActive is called just for fields whose state differs.
        if (child->activeSelf() != near) child->setActive(near);
    }
}

void BattlepassCurrentStateDialog::OnSliderValueChanged(engine::Vec2) { SetUpFieldsState(); }

void BattlepassCurrentStateDialog::RefreshDialog() { BattlePassTrack::RefreshFields(fieldsHolder.get()); }

void BattlepassCurrentStateDialog::RefreshButtonStates() { RefreshDialog(); }

void BattlepassCurrentStateDialog::SetSizeDelta() { BattlePassTrack::SetSizeDelta(fieldsHolder.get()); }

void BattlepassCurrentStateDialog::CheckBattlePassBought() {
    if (LiveOpsConstants::battlePassBought)
        if (engine::GameObject* b = getButton.get()) b->setActive(false);
    // A hidden dialog can skip this, since onEnable binds the fields afresh.
    if (gameObject()->activeInHierarchy()) RefreshDialog();
}

bool BattlepassCurrentStateDialog::IsAllLEvelFinished(int last) {
    if (LevelOrder::allLevelsFinished) return true;
    const LevelOrder* order = LevelOrder::instance.get();
    // The state is looked up only when last is the final list's last index, such as 49 of 50
    // levels. A negative index or a missing order counts as not finished.
    if (!order || last < 0 || static_cast<int>(order->finalLevels.size()) != last + 1) return false;
    const SingleLevel::LevelState s = order->GetLevelState(last);
    return s == SingleLevel::LevelState::FinalFinished || s == SingleLevel::LevelState::FinalSkipped;
}

void BattlepassCurrentStateDialog::BuyBattlePassClicked() {
    if (LiveOpsConstants::battlePassBought) return;
    // Set before the dialog is shown, so the origin is already in place when it opens.
    LiveOpsConstants::purchaseBattlePassOpenedFrom = DialogIDs::BattlepassCurrentStateDialog;
    UIManager::Show(DialogIDs::BuyBattlePassDialog);
}

void BattlepassCurrentStateDialog::CloseButtonClicked() { UIManager::Close(DialogIDs::BattlepassCurrentStateDialog); }

} // namespace game
