/*
 * Replaces the text of the UiText on the same object with its shaped form, if that is rich text.
 */
#include "game/localization/ArabSimpleFlip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/localization/RightToLeftText.h"

namespace game {

void ArabSimpleFlip::start() {
    if (auto* text = gameObject()->getComponent<engine::UiText>(); text && text->richText)
        text->text = RightToLeftText::shape(text->text);
}

} // namespace game
