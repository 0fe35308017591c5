/*
 * Switches a sector's label over to a new bundle by clearing the old icon, writing the amount, and
 * lighting one icon picked by the first entry's type. The steps run in that order, so a refused
 * bundle leaves the label without an icon.
 */
#include "game/wheel/SpinTheWheelReward.h"

#include "engine/log/Log.h"
#include "engine/util/EnumNames.h"

#include <string>

namespace game {

bool SpinTheWheelReward::SetReward(const RewardableItem& item) {
    for (const auto& icon : rewards)
        if (engine::GameObject* o = icon.get()) o->setActive(false);
    if (item.rewards.empty()) {
        engine::Log::error("SpinTheWheel", "sector " + gameObject()->name() + " has an empty bundle");
        return false;
    }
    const RewardableItem::Reward& first = item.rewards.front();
    // The amount is written before the type is checked: a first entry of 3 Hints gives "X3" and
    // then index 1.
    if (engine::UiText* text = amountText.get()) text->text = "X" + std::to_string(first.amount);
    const EconomyItemType type = first.itemType;
    const int index = type == EconomyItemType::Coins ? 0 : type == EconomyItemType::Hints ? 1 : type == EconomyItemType::Skips ? 2 : -1;
    if (index < 0) {
        engine::Log::error("SpinTheWheel", "sector " + gameObject()->name() + ": a " + engine::enumName(first.itemType) +
                                               " reward has no icon on the wheel");
        return false;
    }
    // Skips needs a list of at least three icons, and a shorter list is not read past its end.
    if (static_cast<size_t>(index) < rewards.size())
        if (engine::GameObject* o = rewards[static_cast<size_t>(index)].get()) o->setActive(true);
    return true;
}

} // namespace game
