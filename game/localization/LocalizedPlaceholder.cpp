/*
 * Shows one localised text on the sprite's placeholder label and follows it through language
 * switches. Enabling looks the text up by id and subscribes RefreshLabel to its textRefreshed
 * event, so a later switch calls back here without polling. RefreshLabel takes the font, language
 * and direction from the container's current state, and disabling ends the subscription and drops
 * the shared text.
 */
#include "game/localization/LocalizedPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/ScriptableText.h"
#include "game/localization/ScriptableTextContainer.h"

namespace game {

void LocalizedPlaceholder::registerText() {
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    // A negative id, the default, counts as unset and is never looked up. With no text found, the
    // refresh below empties the label.
    registered_ = texts && textId >= 0 ? texts->find(textId) : nullptr;
    if (registered_) registered_->textRefreshed.add(this, &LocalizedPlaceholder::RefreshLabel);
    RefreshLabel();
}

void LocalizedPlaceholder::onEnable() { registerText(); }

void LocalizedPlaceholder::start() {
    // Looks again only when enabling found nothing; without the test the same callback would be
    // subscribed twice.
    if (!registered_) registerText();
}

void LocalizedPlaceholder::onDisable() {
    if (registered_) registered_->textRefreshed.remove(this, &LocalizedPlaceholder::RefreshLabel);
    registered_.reset();
}

void LocalizedPlaceholder::RefreshLabel() {
    auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    if (!registered_ || !texts) {
        sprite->label.clear();
        return;
    }
    const std::string& language = texts->currentLanguage;
    const std::string* special = texts->specialSlot(language);
    // The standard font serves both a language without a slot and a slot whose font is not loaded
    // yet.
    sprite->labelFont = special && !special->empty() ? *special : texts->standardFont;
    sprite->labelLanguage = language;
    sprite->labelRightToLeft = sameLanguage(language, "Arabic");
    LanguageManager* manager = LanguageManager::instance.get();
    sprite->label = sprite->labelRightToLeft && manager ? manager->GetFixedArabicText(registered_->textData)
                                                        : registered_->textData;
}

} // namespace game
