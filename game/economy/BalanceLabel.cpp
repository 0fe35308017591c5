/*
 * Compares the economy's balance with the last one written and touches the text only when they
 * differ. shown_ is set last, so while no text component is found, each update tries again.
 */
#include "game/economy/BalanceLabel.h"

#include "engine/core/GameObject.h"
#include "game/economy/EconomyManager.h"
#include "game/testing/ids/CorvaneTestId.h"

namespace game {

void BalanceLabel::update() {
    const EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) return;
    const int balance = economy->GetBalance(itemType);
    if (balance == shown_) return;
    engine::UiText* text = label.get();
    if (!text) text = gameObject()->getComponent<engine::UiText>();
    if (!text) return;
    text->text = std::to_string(balance);
    if (auto* id = gameObject()->getComponent<testing::CorvaneTestId>()) id->displayText = text->text;
    shown_ = balance;
}

} // namespace game
