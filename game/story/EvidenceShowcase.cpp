/*
 * Plays the opening of picked-up evidence and, once it is dismissed, its exit. SetShowcaseImage
 * picks the picture and must run before the dialog is shown, because openEnvelope, started by
 * onEnable, works on that choice. The picture is borrowed from showcaseImage for the opening and
 * given back when the dialog is disabled or another tile is set. EscapeButtonClicked sends a copy
 * off through flight, and AfterFlight decides what comes next. The opening runs on this object and
 * stops with it, while the flight runs on UIManager and finds its way back through a handle.
 */
#include "game/story/EvidenceShowcase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/localization/LanguageManager.h"
#include "game/room/input/InputManager.h"
#include "game/story/EnvelopeCollectedInfo.h"
#include "game/story/EvidenceUIHelper.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Compared with startedLevelIndex + 1, so it matches when the index is 4.
constexpr int kRedEnvelopeLevel = 5;

// Null for a null object as well as for one without the component, so callers test just the
// result.
engine::RectTransform* rectOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::RectTransform>() : nullptr;
}

// From `from` to `to` degrees the shorter way round.
float lerpAngle(float from, float to, float t) {
    // fmod leaves a delta between -360 and 360, so one correction is enough. From 350 to 0 the
    // delta is -350, becomes 10, and t = 0.5 gives 355. The result is not wrapped: t = 1 gives
    // 360.
    float delta = std::fmod(to - from, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    return from + delta * t;
}

void playVoiceOnce(SoundItem voice) {
    // Click_Enter is the default voice-over of a tile and stands here for having none.
    if (voice == SoundItem::Click_Enter || LanguageManager::ReturnCurrentLanguage() != "English") return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(voice, false, 1.f, 0.f);
}

// The copy's flight off the top; runs on the dialog bus so it outlives the showcase.
engine::Routine flight(engine::Handle<engine::GameObject> copy, engine::Ease ease, engine::Handle<EvidenceShowcase> showcase) {
    engine::RectTransform* rect = rectOf(copy.get());
    const engine::Vec2 start = rect ? rect->anchoredPosition : engine::Vec2{};
    const engine::Vec2 end{start.x, start.y + 800.f};
    const engine::Vec3 scale = copy.get() ? copy->transform().localScale() : engine::Vec3{1, 1, 1};
    float elapsed = 0;
    while (elapsed < EvidenceShowcase::kFlightSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        // The copy can disappear during the wait, so it is looked up again each frame; when it is
        // gone the loop ends and AfterFlight is still reached.
        engine::GameObject* object = copy.get();
        if (!object) break;
        const float move = engine::Easing::evaluate(ease, std::clamp(elapsed / EvidenceShowcase::kFlightSeconds, 0.f, 1.f));
        // Shrinking has a shorter clock than the move: with a flight of 1 s its time reaches 1
        // after about 0.71 s, while the copy goes on rising.
        const float shrink = engine::Easing::evaluate(ease, std::clamp(elapsed / (EvidenceShowcase::kFlightSeconds / 1.4f), 0.f, 1.f));
        if ((rect = rectOf(object))) rect->anchoredPosition = {start.x, start.y + (end.y - start.y) * move};
        object->transform().setLocalScale(scale * (1.f - shrink));
    }
    if (engine::GameObject* object = copy.get()) {
        // The end state is written outright, so it does not depend on the last frame's time or on
        // the easing curve.
        object->transform().setLocalScale({0, 0, 0});
        object->setActive(false);
        if ((rect = rectOf(object))) rect->anchoredPosition = end;
    }
    if (EvidenceShowcase* owner = showcase.get()) owner->AfterFlight();
}
} // namespace

void EvidenceShowcase::awake() { instance = this; }

engine::GameObject* EvidenceShowcase::picture() const {
    // While the picture is borrowed, its old index under showcaseImage no longer leads to it, so
    // moved_ is asked first.
    if (engine::GameObject* moved = moved_.get()) return moved;
    engine::GameObject* parent = showcaseImage.get();
    return parent ? parent->child(static_cast<size_t>(std::max(pictureIndex_, 0))) : nullptr;
}

// Restores parent, sibling index and position, so that child indices match tile indices again.
// moved_ is cleared before the checks, which makes a second call do nothing. The position comes
// last because it is relative to the parent.
void EvidenceShowcase::putPictureBack() {
    engine::GameObject* shown = moved_.get();
    engine::GameObject* parent = showcaseImage.get();
    moved_ = nullptr;
    if (!shown || !parent || shown->parent() == parent) return;
    shown->setParent(parent, false);
    shown->setSiblingIndex(pictureIndex_);
    if (engine::RectTransform* rect = rectOf(shown)) rect->anchoredPosition = movedFrom_;
}

// Without a tile the first picture is used, with no voice-over, no turn, ID -1 and the story at
// the end.
void EvidenceShowcase::SetShowcaseImage(EvidenceUIHelper* tile) {
    showStoryAtTheEnd = tile ? tile->hasStory : true;
    needToRotate = tile && tile->rotate;
    currentID = tile ? tile->evidenceID : -1;
    tempSoundItem = tile ? tile->voiceOverSound : SoundItem::Click_Enter;
    // Has to come before pictureIndex_ changes: the old picture returns to the slot that field
    // still holds, and with the new index it would land in the wrong place.
    putPictureBack();
    pictureIndex_ = tile ? tile->siblingIndex() : 0;
    if (engine::GameObject* parent = showcaseImage.get()) {
        for (size_t i = 0; i < parent->childCount(); ++i) parent->child(i)->setActive(static_cast<int>(i) == pictureIndex_);
        if (auto* own = parent->getComponent<engine::UiImage>()) own->setEnabled(false);
    }
    if (InputManager* input = InputManager::instance.get()) {
        // Removing first keeps the handler registered once when tiles are set repeatedly.
        input->systemBackButton.remove(this, &EvidenceShowcase::EscapeButtonClicked);
        input->systemBackButton.add(this, &EvidenceShowcase::EscapeButtonClicked);
    }
    if (engine::GameObject* closed = envelopeClosed.get()) closed->setActive(true);
    if (engine::GameObject* open = envelopeOpened.get()) open->setActive(false);
    if (engine::GameObject* shown = picture()) shown->setActive(true);
    // The tutorial is paused while evidence 1 is on show; the flag makes AfterFlight switch it on
    // again.
    if (currentID == 1 && GameplayScreen::tutorialEnabled) {
        Constants::tutorialActive = false;
        if (HintHandController* hand = HintHandController::instance.get()) hand->StopHint();
        GameplayScreen::tutorialEnabled = false;
        playTutorialAfterClosing = true;
    }
}

void EvidenceShowcase::onEnable() {
    if (engine::GameObject* closed = envelopeClosed.get()) closed->setActive(true);
    if (engine::GameObject* open = envelopeOpened.get()) open->setActive(false);
    if (engine::GameObject* shown = picture()) {
        shown->setActive(true);
        // An earlier showing may have left this picture turned to -90 degrees.
        shown->transform().setLocalEulerAngles({0, 0, 0});
    }
    opening = true;
    startRoutine(openEnvelope());
}

void EvidenceShowcase::onDisable() {
    // This can cut openEnvelope short, so what it would have left behind, the opening flag and the
    // borrowed picture, is settled here.
    stopAllRoutines();
    opening = false;
    putPictureBack();
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.remove(this, &EvidenceShowcase::EscapeButtonClicked);
}

engine::Routine EvidenceShowcase::openEnvelope() {
    engine::GameObject* shown = picture();
    engine::CanvasGroup* envelope = envelopeObj.get();
    if (envelope) envelope->alpha = 1;
    if (shown && envelope) {
        // Both the handle and the anchored position are noted before the parent changes, since
        // putPictureBack needs the position as it was under showcaseImage.
        moved_ = shown;
        if (engine::RectTransform* at = rectOf(shown)) movedFrom_ = at->anchoredPosition;
        shown->setParent(envelope->gameObject(), true);
        shown->setSiblingIndex(2);
    }
    co_await engine::WaitSeconds{kStepSeconds};
    if (engine::GameObject* closed = envelopeClosed.get()) closed->setActive(false);
    if (engine::GameObject* open = envelopeOpened.get()) open->setActive(true);
    co_await engine::WaitSeconds{kStepSeconds};
    engine::RectTransform* rect = rectOf(shown);
    const engine::Vec2 start = rect ? rect->anchoredPosition : engine::Vec2{};
    const engine::Vec2 top{start.x, start.y + upValue};
    for (float elapsed = 0; elapsed < kMoveSeconds;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / kMoveSeconds, 0.f, 1.f);
        if (rect) rect->anchoredPosition = {start.x, start.y + upValue * t};
    }
    if (rect) rect->anchoredPosition = top;
    if (shown && dialogObj.get()) shown->setParent(dialogObj.get(), true);
    // Read again because the new parent gives the anchored position another reference. With y =
    // 100 here and upValue 650 the picture comes down to -550.
    const engine::Vec2 from = rect ? rect->anchoredPosition : top;
    const engine::Vec2 to{from.x, from.y - upValue};
    const float alpha = envelope ? envelope->alpha : 0.f;
    const engine::Vec3 angles = shown ? shown->transform().localEulerAngles() : engine::Vec3{};
    for (float elapsed = 0; elapsed < kMoveSeconds;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / kMoveSeconds, 0.f, 1.f);
        if (rect) rect->anchoredPosition = {from.x, from.y + (to.y - from.y) * t};
        if ((envelope = envelopeObj.get())) envelope->alpha = alpha * (1.f - t);
        if (needToRotate && shown)
            shown->transform().setLocalEulerAngles(
                {lerpAngle(angles.x, 0, t), lerpAngle(angles.y, 0, t), lerpAngle(angles.z, -90.f, t)});
    }
    // lerpAngle can end a full turn away from its target: starting at 270 it stays at 270. This
    // writes -90 itself.
    if (needToRotate && shown) shown->transform().setLocalEulerAngles({0, 0, -90.f});
    playVoiceOnce(tempSoundItem);
    if ((envelope = envelopeObj.get())) envelope->alpha = 0;
    if (rect) rect->anchoredPosition = to;
    // From here on EscapeButtonClicked reacts to the back button.
    opening = false;
}

void EvidenceShowcase::EscapeButtonClicked() {
    engine::GameObject* shown = picture();
    // The picture is switched off further down, so a second press ends here as well.
    if (opening || !shown || !shown->activeSelf()) return;
    engine::GameObject* ancestor = gameObject();
    // Climbs at most four parents and stops sooner at the root, so that the copy hangs above the
    // dialog that is about to close.
    for (int i = 0; i < 4 && ancestor && ancestor->parent(); ++i) ancestor = ancestor->parent();
    engine::GameObject* copy = engine::instantiate(*shown, nullptr, false);
    copy->setParent(ancestor, true);
    // Set after the copy has its parent, so that it starts exactly where the original was in the
    // world.
    copy->transform().setPosition(shown->transform().position());
    copy->transform().setRotation(shown->transform().rotation());
    shown->setActive(false);
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.remove(this, &EvidenceShowcase::EscapeButtonClicked);
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopSound(tempSoundItem);
    // The flight is started on UIManager because onDisable stops the routines of this object.
    // Without a UIManager the follow-up runs at once.
    if (UIManager* bus = UIManager::instance.get())
        bus->startRoutine(flight(engine::Handle<engine::GameObject>(copy), easeInType, engine::Handle<EvidenceShowcase>(this)));
    else
        AfterFlight();
    UIManager::Close(DialogIDs::EvidenceShowcase);
    const LevelOrder* order = LevelOrder::instance.get();
    if (order && order->startedLevelIndex + 1 == kRedEnvelopeLevel)
        if (GameplayScreen* hud = GameplayScreen::instance.get()) hud->ShowRedEnvelopeInfoTutorial();
}

void EvidenceShowcase::AfterFlight() {
    // The flag is lowered first, so the tutorial is resumed once for each time it was paused.
    if (playTutorialAfterClosing) {
        playTutorialAfterClosing = false;
        GameplayScreen::tutorialEnabled = true;
        Constants::tutorialActive = true;
        if (HintHandController* hand = HintHandController::instance.get()) hand->AllowHint();
        if (HintManager* hints = HintManager::instance.get()) hints->HintButtonClicked();
    }
    // Evidence 1 goes to the counter even when its tile has a story.
    if (showStoryAtTheEnd && !Constants::storyDisabledByUser && currentID != 1) {
        Constants::onCloseStoryShowEvidenceInfo = true;
        UIManager::Show(DialogIDs::StoryDialog);
    } else if (EnvelopeCollectedInfo* counter = EnvelopeCollectedInfo::instance.get()) {
        counter->PlayInfoAnimation();
    }
}

} // namespace game
