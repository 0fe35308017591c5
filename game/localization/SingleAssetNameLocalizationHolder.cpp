/*
 * Shows an item name in the font and style of the language LanguageManager reports, shaping it for
 * Arabic.
 */
#include "game/localization/SingleAssetNameLocalizationHolder.h"

#include "engine/ui/UiText.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/RightToLeftText.h"
#include "game/localization/ScriptableTextContainer.h"

namespace game {

void SingleAssetNameLocalizationHolder::SetItemNameText(std::string itemName) {
    const std::string language = LanguageManager::ReturnCurrentLanguage();
    engine::UiText* label = itemNameText.get();
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    if (label && texts) {
        if (const std::string* slot = texts->specialSlot(language)) {
            // Style is reset only together with a font change; a label that already has the right
            // font keeps its bold and italic flags.
            if (label->font != *slot) {
                label->font = *slot;
                label->bold = label->italic = false;
            }
        } else if (label->font != texts->tmProFontAsset_default) {
            label->font = texts->tmProFontAsset_default;
            label->bold = true;
            label->italic = false;
        }
    }
    if (sameLanguage(language, "Arabic")) itemName = RightToLeftText::shape(itemName);
    // The name is remembered even without a label, and for Arabic it is the shaped form that is
    // kept.
    text = itemName;
    if (label) label->text = text;
}

} // namespace game
