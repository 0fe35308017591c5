/*
 * Switches a box between locked and unlocked, changing press, sprite and mark together; a missing
 * button or mark is skipped and the other still updated.
 */
#include "game/liveops/templates/RollingCtaBoxBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace game {

void RollingCtaBoxBase::SetUpRollingPart(bool locked) {
    if (engine::Button* button = mainCtaButton.get()) {
        button->interactable = !locked;
        if (auto* image = button->gameObject()->getComponent<engine::UiImage>())
            image->sprite = locked ? silverButtonImage : greenButtonImage;
    }
    if (engine::GameObject* lockedMark = lockedObj.get()) lockedMark->setActive(locked);
}

} // namespace game
