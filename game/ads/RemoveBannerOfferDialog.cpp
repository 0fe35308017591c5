/*
 * Drives the dialog that offers banner-free hours for a video. Enabling it subscribes to the back
 * button and to language changes and fills the label; disabling it undoes the subscriptions. The
 * text is rebuilt from an unfilled template each time, so a changed duration or language shows
 * correctly. The purchase itself goes through EconomyManager with the item held by
 * RemoveBannerForXController.
 */
#include "game/ads/RemoveBannerOfferDialog.h"

#include "game/ads/RemoveBannerForXController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/economy/EconomyManager.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/OnlyLocalizeFont.h"
#include "game/level/audio/SoundManager.h"
#include "game/room/input/InputManager.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/UIManager.h"

#include <cmath>

namespace game {

void RemoveBannerOfferDialog::onEnable() {
    // The flag records a subscription that was really made: a manager missing now is tried again
    // at the next enable, and a repeated enable does not subscribe twice.
    if (InputManager* input = InputManager::instance.get(); input && !listening_) {
        input->systemBackButton.add(this, &RemoveBannerOfferDialog::BackButton);
        listening_ = true;
    }
    if (LanguageManager* language = LanguageManager::instance.get(); language && !listeningToLanguage_) {
        language->languageApplied.add(this, &RemoveBannerOfferDialog::OnLanguageApplied);
        listeningToLanguage_ = true;
    }
    // Runs at each enable, because the language or the hours may have changed while the dialog was
    // not listening.
    LocalizedText();
}

void RemoveBannerOfferDialog::onDisable() {
    if (InputManager* input = InputManager::instance.get(); input && listening_)
        input->systemBackButton.remove(this, &RemoveBannerOfferDialog::BackButton);
    // Cleared even when the manager is already gone, so that the next enable subscribes to the one
    // present then.
    listening_ = false;
    if (LanguageManager* language = LanguageManager::instance.get(); language && listeningToLanguage_)
        language->languageApplied.remove(this, &RemoveBannerOfferDialog::OnLanguageApplied);
    listeningToLanguage_ = false;
}

void RemoveBannerOfferDialog::OnLanguageApplied(const std::string&) {
    LocalizedText();
    if (engine::UiText* label = dialog_text.get())
        if (OnlyLocalizeFont* font = label->gameObject()->getComponent<OnlyLocalizeFont>()) font->Apply();
}

void RemoveBannerOfferDialog::BackButton() { UIManager::Close(DialogIDs::OfferRemoveBanner); }

void RemoveBannerOfferDialog::WatchVideoButtonClicked() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::ButtonRegular);
    const RemoveBannerForXController* controller = RemoveBannerForXController::instance.get();
    EconomyManager* economy = EconomyManager::instance.get();
    if (controller && controller->removeAdsForXItem && economy) economy->PurchaseItem(*controller->removeAdsForXItem);
}

// Whole hours print without decimals, others without trailing zeros: 24 gives "24", and 1.5 goes
// from "1.500000" to "1.5".
std::string RemoveBannerOfferDialog::HoursText(float hours) {
    const double rounded = std::round(hours);
    // Near-whole values are handled first, since trimming the zeros of "24.000000" would leave
    // "24." with its point.
    if (std::abs(hours - rounded) < 1e-4) return std::to_string(static_cast<long long>(rounded));
    std::string text = std::to_string(hours);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

// With hours "12", "Free for [x]24[y] hours" becomes "Free for 12 hours".
std::string RemoveBannerOfferDialog::FillDuration(const std::string& text, const std::string& hours) {
    const std::size_t x = text.find("[x]"), y = text.find("[y]");
    if (x == std::string::npos || y == std::string::npos) return text;
    // The markers may come in either order; the 3 is the length of the later marker, which is
    // replaced too.
    const std::size_t from = std::min(x, y), to = std::max(x, y) + 3;
    // Further stretches are found by exact match with this first one, so one with other text
    // between its markers stays as it is. The stretch holds both markers and is never empty, so
    // the loop moves forward.
    const std::string stretch = text.substr(from, to - from);
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(stretch, at);
        if (found == std::string::npos) return out + text.substr(at);
        out += text.substr(at, found - at) + hours;
        at = found + stretch.size();
    }
}

// Falls back to the label's first text when no id is set, the language manager is missing or the
// language has no such text.
std::string RemoveBannerOfferDialog::Template() {
    if (textId >= 0) {
        const LanguageManager* language = LanguageManager::instance.get();
        std::string text = language ? language->GetLocalizedTextByNumberInXML(textId) : std::string();
        if (!text.empty()) return text;
        engine::Log::warning("RemoveBannerOffer", "no text " + std::to_string(textId) + " in the current language; the label's own is shown");
    }
    return template_;
}

// The shown hours are the offer item's own, which remote configuration may change.
void RemoveBannerOfferDialog::LocalizedText() {
    engine::UiText* label = dialog_text.get();
    if (!label) return;
    // Has to happen before the label is written below: once filled, its text has lost the markers
    // and could not be filled again.
    if (template_.empty()) template_ = label->text;
    const RemoveBannerForXController* controller = RemoveBannerForXController::instance.get();
    // Without a controller or an item the text shows 24 hours.
    const float hours = controller && controller->removeAdsForXItem ? controller->removeAdsForXItem->durationOfTurnOff : 24.0f;
    label->text = FillDuration(Template(), HoursText(hours));
}

} // namespace game
