/*
 * Shows one content object at a time in a bubble and fades sprites and texts together. start
 * points the sprites at one shared material, so setAll colours them with a single write and then
 * visits the texts. ShowContent and DisableSpeechBubble stop the fade held in tempCor_ before
 * starting another, so two fades never fight over the colour.
 */
#include "game/ui/presentation/PatientSpeechBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/WorldText.h"
#include "game/level/audio/SoundManager.h"

#include <algorithm>

namespace game {

namespace {
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kOpaque{1, 1, 1, 1};

engine::Color lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void PatientSpeechBubble::start() {
    speachMaterial = std::make_shared<engine::Material>("SpeechBubble");
    if (engine::GameObject* tmpl = speechBubbleTemplate.get()) {
        engine::GameObject* bubble = engine::instantiate(*tmpl, gameObject());
        bubble->transform().setLocalPosition({0, 0, 0});
        bubble->setActive(true);
        // Kept from the template so that ShowContent can start from it each time; multiplying the
        // bubble's own scale would build up over calls.
        templateScale_ = tmpl->transform().localScale();
        tempSpeechBubble = bubble;
        for (engine::SpriteRenderer* r : bubble->getComponentsInChildren<engine::SpriteRenderer>(true))
            r->sharedMaterial = speachMaterial;
    }
    for (const ContentObject& c : contentObjects) {
        engine::GameObject* content = c.content.get();
        if (!content) continue;
        for (engine::SpriteRenderer* r : content->getComponentsInChildren<engine::SpriteRenderer>(true))
            r->sharedMaterial = speachMaterial;
        // Texts do not get the shared material, so they are kept for setAll to colour.
        for (engine::WorldText* t : content->getComponentsInChildren<engine::WorldText>(true)) texts_.emplace_back(t);
    }
    setAll(kClear);
}

engine::Color PatientSpeechBubble::CurrentColor() const { return speachMaterial ? speachMaterial->color() : kClear; }

void PatientSpeechBubble::setAll(engine::Color c) {
    if (speachMaterial) speachMaterial->setColor(c);
    for (auto& h : texts_)
        if (engine::WorldText* t = h.get()) t->color = c;
}

void PatientSpeechBubble::ShowContent(int index) {
    if (dontShowSpeechBubble || index < 0 || static_cast<size_t>(index) >= contentObjects.size()) return;
    // Repeating the same index fades on from the present colour; a different one starts from
    // clear.
    if (index != lastSpeechBubbleIndex) setAll(kClear);
    lastSpeechBubbleIndex = index;
    for (size_t i = 0; i < contentObjects.size(); ++i)
        if (engine::GameObject* c = contentObjects[i].content.get()) c->setActive(static_cast<int>(i) == index);
    const ContentObject& shown = contentObjects[static_cast<size_t>(index)];
    if (engine::GameObject* bubble = tempSpeechBubble.get()) {
        // A content scale of 1.5 on a template scale of 2 gives x = 3, or -3 when flipped.
        engine::Vec3 s{shown.SpeechBubbleScale.x * templateScale_.x, shown.SpeechBubbleScale.y * templateScale_.y,
                       shown.SpeechBubbleScale.z * templateScale_.z};
        if (speechBubbleFliped) s.x = -s.x;
        bubble->transform().setLocalScale(s);
    }
    stopRoutine(tempCor_);
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::Click_Hint);
    tempCor_ = startRoutine(Fade(true, shown.ContentTimeOff), "Fade");
}

void PatientSpeechBubble::DisableSpeechBubble() {
    stopRoutine(tempCor_);
    tempCor_ = startRoutine(Fade(false, 0), "Fade");
}

engine::Routine PatientSpeechBubble::Fade(bool in, float holdAfter) {
    // Starting from the current colour avoids a jump when a fade is interrupted.
    const engine::Color from = CurrentColor(), to = in ? kOpaque : kClear;
    float elapsed = 0;
    while (elapsed <= kFadeSeconds) {
        setAll(lerp(from, to, std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop can end before the blend reaches 1, so the exact end colour is written here.
    setAll(to);
    if (!in) co_return;
    co_await engine::WaitSeconds{holdAfter};
    // This stops the routine in tempCor_, which is this one, so no step should follow it.
    DisableSpeechBubble();
}

} // namespace game
