/*
 * Fills offer screens and turns raw offer values into the texts they show. The functions that take
 * a handle resolve it on each call and do nothing when it gives null, so callers need no check of
 * their own. The countdown and discount functions depend on their arguments alone, while offerText
 * also reads the current language.
 */
#include "game/offers/OfferUi.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Format.h"
#include "engine/util/Rounding.h"
#include "game/level/LevelOrder.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/localization/LanguageManager.h"

#include <charconv>

namespace game::offer_ui {

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

void show(const engine::Handle<engine::UiText>& text, bool shown) {
    if (engine::UiText* t = text.get()) t->gameObject()->setActive(shown);
}

void setText(const engine::Handle<engine::UiText>& label, const std::string& text) {
    if (engine::UiText* t = label.get()) t->text = text;
}

// Copies the pixels into a new render texture of the same size, because the picture is shared and
// const. Without a picture the target keeps what it showed.
void showPicture(const engine::Handle<engine::RawImage>& image, const std::shared_ptr<const engine::Texture>& picture, bool nativeSize) {
    engine::RawImage* target = image.get();
    if (!target || !picture) return;
    auto holder = engine::RenderTexture::make(picture->width(), picture->height());
    holder->texture()->image() = picture->image();
    target->renderTexture = holder;
    if (nativeSize)
        if (auto* rect = target->gameObject()->getComponent<engine::RectTransform>())
            rect->sizeDelta = {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
}

std::string offerText(const std::string& text) {
    constexpr std::string_view prefix = "text:";
    if (text.rfind(prefix, 0) != 0) return text;
    int id = 0;
    const char* first = text.data() + prefix.size();
    auto [end, ec] = std::from_chars(first, text.data() + text.size(), id);
    const LanguageManager* language = LanguageManager::instance.get();
    // The whole rest must be one int that fits: "text:", "text:12a" and an overflowing number come
    // back unchanged, as does any text while no language manager exists.
    if (ec != std::errc() || end != text.data() + text.size() || !language) return text;
    return language->GetLocalizedTextByNumberInXML(id);
}

std::string dialogCountdown(int64_t seconds) {
    // Each unit is cut to its own range: 3725 gives h 1, m 2, s 5, so "1h 02m 05s".
    const int64_t d = seconds / 86400, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    if (seconds >= 86400) return engine::format("{0}d {1}h", d, h);
    if (seconds >= 3600) return engine::format("{0}h {1:D2}m {2:D2}s", h, m, s);
    return engine::format("{0}m {1:D2}s", m, s);
}

std::string iconCountdown(int64_t seconds) {
    const int64_t d = seconds / 86400, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    if (seconds >= 86400) return engine::format("{0}d {1}h", d, h);
    if (seconds >= 3600) return engine::format("{0}h {1}m", h, m);
    return engine::format("{0}m {1:D2}s", m, s);
}

std::optional<int> discountPercent(float price, float oldPrice) {
    if (price <= 0 || oldPrice <= 0) return std::nullopt;
    const float d = 100.0f - price / oldPrice * 100.0f;
    // Written as a negated range so that NaN is refused too. A price of 7 against 8 gives 12.5,
    // which rounds to the even 12.
    if (!(d > 0 && d < 100)) return std::nullopt;
    return static_cast<int>(engine::roundHalfEven(static_cast<double>(d)));
}

void continueLevelFlowIfFromLevelEnd() {
    if (!liveOpsStatics.newSpecialOfferOpenedFromLevelComplete) return;
    // Cleared before the call, so a second close does not advance the level flow again.
    liveOpsStatics.newSpecialOfferOpenedFromLevelComplete = false;
    if (LevelOrder* order = LevelOrder::instance.get()) order->LevelCompletedDialogClosed();
}

} // namespace game::offer_ui
