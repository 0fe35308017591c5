/*
 * Fills and opens one bubble that serves four place groups. Each of the four place-specific Show
 * methods sets up the content for its place and then calls ShowBubble, so the rewards are filled
 * in before the bubble opens. The bubble is reached through a handle and is brought to this
 * object's height each time it is shown.
 */
#include "game/liveops/board/LeaderboardPresentReward.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/liveops/LiveOpsController.h"

#include <string>

namespace game {

namespace {

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

} // namespace

void LeaderboardPresentReward::ShowGoldBubble() {
    SetupGoldReward();
    ShowBubble();
}

void LeaderboardPresentReward::ShowSilverBubble() {
    SetupSilverReward();
    ShowBubble();
}

void LeaderboardPresentReward::ShowBronzeBubble() {
    SetupBronzeReward();
    ShowBubble();
}

void LeaderboardPresentReward::ShowNthBubble() {
    SetupNthReward();
    ShowBubble();
}

void LeaderboardPresentReward::DeactivateImages() {
    for (const auto* image : {&Image1stPlace, &Image2ndPlace, &Image3rdPlace, &ImageNthPlace}) show(*image, false);
}

// Places are 1-based here, with 4 standing for all the rest. The rewards come from the live-ops
// controller; without one the place image shows but the reward holders stay hidden.
void LeaderboardPresentReward::setupReward(int place, const engine::Handle<engine::GameObject>& image) {
    DeactivateImages();
    show(image, true);
    // Hidden first because the loop below only turns holders on; a bundle without hints would
    // otherwise keep the earlier hints visible.
    for (const auto* holder : {&coinsRewardHolder, &hintsRewardHolder, &skipsRewardHolder}) show(*holder, false);
    LiveOpsController* controller = LiveOpsController::instance.get();
    if (!controller) return;
    for (const RewardableItem::Reward& reward : controller->GetRewardFromEvent(place)->rewards) {
        const std::pair<const engine::Handle<engine::GameObject>*, const engine::Handle<engine::UiText>*> slot =
            reward.itemType == EconomyItemType::Coins   ? std::pair{&coinsRewardHolder, &coinsReward}
            : reward.itemType == EconomyItemType::Hints ? std::pair{&hintsRewardHolder, &hintsReward}
            : reward.itemType == EconomyItemType::Skips ? std::pair{&skipsRewardHolder, &skipsReward}
                                                        : std::pair{nullptr, nullptr};
        // Item types other than coins, hints and skips have no slot in the bubble.
        if (!slot.first) continue;
        show(*slot.first, true);
        if (engine::UiText* t = slot.second->get()) t->text = std::to_string(reward.amount);
    }
}

void LeaderboardPresentReward::ShowBubble() {
    engine::GameObject* bubble = bubbleAnimation.get();
    if (!bubble) return;
    engine::Transform& t = bubble->transform();
    const engine::Vec3 at = t.position();
    // Only the height follows this object; x and z stay the bubble's own.
    t.setPosition({at.x, gameObject()->transform().position().y, at.z});
    // The first two children are hidden before the bubble turns on; the second bound covers a
    // bubble with fewer children.
    for (std::size_t i = 0; i < 2 && i < bubble->childCount(); ++i) bubble->child(i)->setActive(false);
    bubble->setActive(true);
    if (auto* animator = bubble->getComponent<engine::Animator>()) animator->setTrigger("open");
}

void LeaderboardPresentReward::HideBubble() { show(bubbleAnimation, false); }

} // namespace game
