/*
 * Gathers the ticked reasons and the typed text and passes them to RateFeedback::Send when the
 * form is left. Both exits run through leave and differ in the option string alone. The toggles
 * and their tick objects are parallel lists matched by index.
 */
#include "game/ui/rating/Rate2Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UiStatics.h"
#include "game/ui/UIManager.h"
#include "game/ui/rating/RateFeedback.h"
#include "game/ui/settings/IndicatorPair.h"

namespace game {

void Rate2Dialog::onEnable() {
    RateDialogBase::onEnable();
    if (engine::InputField* field = inputField.get()) field->characterLimit = kMessageLimit;
}

void Rate2Dialog::OnToggleCheck() {
    // Stops at the end of the shorter list; an empty toggle handle counts as off and hides its
    // tick.
    for (size_t i = 0; i < tooglesList.size() && i < toggleObjects.size(); ++i) {
        const engine::Toggle* toggle = tooglesList[i].get();
        IndicatorPair::SetActive(toggleObjects[i], toggle && toggle->isOn);
    }
}

std::string Rate2Dialog::Tags() const {
    std::string tags;
    // With A and C on and B off the result is "A,C,"; with none on it is empty, and Send then puts
    // kNoTags in its place.
    for (const auto& t : tooglesList)
        if (const engine::Toggle* toggle = t.get(); toggle && toggle->isOn) tags += toggle->gameObject()->name() + ",";
    return tags;
}

void Rate2Dialog::leave(const char* sendOption) {
    if (!isOpen()) return;
    UIManager::Close(DialogIDs::Rate2Dialog);
    UIManager::Show(DialogIDs::Rate3Dialog);
    const engine::InputField* field = inputField.get();
    RateFeedback::Send(Tags(), field ? field->text : std::string(), sendOption, UiConstants::rateStars);
}

} // namespace game
