/*
 * Blends a face's part images towards shown, greyed or clear colours. SetSpritesFromStringList
 * picks a target for each image and passes the list to Fade, which runs on the host chosen by
 * busRunner. The fade can therefore outlast this component, so it keeps handles and checks them
 * each frame.
 */
#include "game/story/dialogue/Expressions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/localization/LanguageManager.h"
#include "game/story/dialogue/BusRunner.h"

#include <algorithm>

namespace game {

namespace {

engine::Color lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

// Looks at direct children only and leaves out those without an image. The pointers are for
// immediate use; anything kept across frames goes into a handle.
std::vector<engine::UiImage*> Expressions::parts() const {
    std::vector<engine::UiImage*> out;
    if (engine::GameObject* root = content.get())
        for (size_t i = 0; i < root->childCount(); ++i)
            if (auto* image = root->child(i)->getComponent<engine::UiImage>()) out.push_back(image);
    return out;
}

engine::Routine Expressions::Fade(engine::Handle<Expressions> self, std::vector<PartFade> parts, float seconds) {
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
        // A time of zero or less ends the fade on the first pass and avoids a division by zero.
        // With 0.1 s and 0.02 s elapsed, t is 0.2, so an alpha going from 1 to 0 stands at 0.8.
        const float t = seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
        // The last pass assigns the target itself, leaving no rounding error from the blend.
        for (PartFade& p : parts)
            if (engine::UiImage* image = p.image.get()) image->color = t >= 1 ? p.to : lerp(p.from, p.to, t);
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
    if (Expressions* e = self.get()) e->gameObject()->setActive(true);
}

void Expressions::SetSpritesFromStringList(const std::vector<std::string>& names, bool hide) {
    const std::vector<engine::UiImage*> images = parts();
    if (names.empty()) {
        for (engine::UiImage* image : images) {
            image->color = clearWhite;
            image->gameObject()->setActive(true);
        }
        return;
    }
    std::string prefix;
    if (isLanguageDependant && LanguageManager::IsMangaLanguage()) prefix = "Manga ";
    else if (isLanguageDependant && LanguageManager::IsKoreanLanguage()) prefix = "Korea ";
    const engine::Color shown = hide ? hideColor : engine::Color{1, 1, 1, 1};
    std::vector<PartFade> fades;
    for (engine::UiImage* image : images) {
        image->gameObject()->setActive(true);
        const std::string& part = image->gameObject()->name();
        const bool named = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return part == prefix + n; });
        // A clear part about to appear greyed starts from transparent grey. Starting from the
        // default clear white, it would be about 0.72 bright halfway instead of 0.43, and would
        // look too light while fading in.
        if (named && hide && image->color.a <= 0) image->color = {hideColor.r, hideColor.g, hideColor.b, 0};
        // Starts from the colour on screen now, so a fade that replaces another continues without
        // a jump.
        fades.push_back({engine::Handle<engine::UiImage>(image), image->color, named ? shown : clearWhite});
    }
    if (tempCor_) stopRoutine(tempCor_);
    tempCor_ = busRunner(*this).startRoutine(Fade(engine::Handle<Expressions>(this), std::move(fades), time));
}

} // namespace game
