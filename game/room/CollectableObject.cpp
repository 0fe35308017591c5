/*
 * Takes a room object into the inventory bar, either by a flight or in place. A tap only raises
 * events; MoveToAssetbar(), ShowInAssetbar() and CustomCollect() do the collecting. All of them
 * prepare the object through Init(), show the bar entry and swap the room art for the bar art. The
 * flight adds the object to the bar when it arrives, while collecting in place adds it at once.
 */
#include "game/room/CollectableObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelManager.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/InteractionController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/level/audio/VibrationController.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "CollectableObject";

engine::Vec3 lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    // The loops in Flight() let t run past 1 on their last step; the clamp makes that step land on
    // the target instead of beyond it.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

} // namespace

void CollectableObject::start() { Init(); }

void CollectableObject::Init() {
    // Collecting can come before start(), so each way in calls Init() and the flag keeps the work
    // to one run.
    if (initialised_) return;
    initialised_ = true;
    if (auto* box = gameObject()->getComponent<engine::BoxCollider2D>()) {
        collectCollider_ = box;
        engine::Vec2 size = box->size();
        // Each side is judged alone: a collider of 0.4 by 2 becomes 1.1 by 2.
        if (size.x < 1) size.x = defaultSize_;
        if (size.y < 1) size.y = defaultSize_;
        box->setSize(size);
    }
    // Art chosen earlier through SetGraphics() or SetAssetbarSprite() is kept; the children are
    // only the fallback.
    if (!graphics_) graphics_ = gameObject()->child(0);
    if (!toAssetbarSprite_) toAssetbarSprite_ = gameObject()->child(1);
}

void CollectableObject::InteractableClicked(engine::Vec3 mousePos) {
    // The base call may hold back the clicked event in favour of a drop; the collected event is
    // raised either way.
    ClickableObject::InteractableClicked(mousePos);
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->interactableCollected.raise(this);
}

void CollectableObject::AutoCollect() {
    gameObject()->setActive(true);
    Init();
    // The static flag is up only while the event is raised, so that listeners can tell this
    // collection from a tap. The flight is then started here directly.
    SingleLevelController::autoCollect = true;
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->interactableCollected.raise(this);
    SingleLevelController::autoCollect = false; // also when no rule engine heard it
    MoveToAssetbar();
}

std::optional<std::string> CollectableObject::CollectSoundName(bool inPlace, int randomIndex) const {
    if (overrideCollectSound) {
        if (inPlace || soundType == CollectSoundType::None) return overrideSound;
        // The index is clamped to 0 to 2 and the clips count from 1: index 1 with Metal gives
        // "Sprite_Anim_Metal_2", and index 7 gives "Sprite_Anim_Metal_3".
        const std::string n = std::to_string(std::clamp(randomIndex, 0, 2) + 1);
        switch (soundType) {
        case CollectSoundType::Metal: return "Sprite_Anim_Metal_" + n;
        case CollectSoundType::Plastic: return "Sprite_Anim_Plastic_" + n;
        case CollectSoundType::Wood: return "Sprite_Anim_Wood_" + n;
        case CollectSoundType::None: break;
        }
        return overrideSound;
    }
    if (GetInteractableName() == "Kljuc") return std::string("Key_AB_Pickup");
    return std::nullopt;
}

void CollectableObject::PlayPickupSound(bool inPlace) const {
    SoundManager* sounds = SoundManager::instance.get();
    if (!sounds) return;
    // The random number is drawn even when the name makes no use of it, so each pickup with a
    // sound manager advances levelRandom().
    const std::optional<std::string> name = CollectSoundName(inPlace, levelRandom().range(0, 3));
    if (!name) {
        sounds->PlayCollectSound();
        return;
    }
    if (std::optional<SoundItem> item = soundItemFromName(*name)) sounds->PlaySound(*item);
    else engine::Log::warning(kTag, GetInteractableName() + "'s pickup sound " + *name + " names no sound");
}

void CollectableObject::MoveUnderContentHolder() {
    LevelManager* loader = LevelManager::instance.get();
    if (loader && !loader->holders.empty() && loader->holders.front())
        gameObject()->setParent(loader->holders.front()->gameObject(), true);
    // Switched off even when there is no holder to move under, so that the collider takes no
    // further taps.
    if (engine::BoxCollider2D* box = collectCollider_.get()) box->setEnabled(false);
}

void CollectableObject::RaiseSorting() {
    for (engine::SpriteRenderer* sprite : gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Adding the same amount to each sprite keeps their order among themselves. The raise is
        // not undone here and adds up: order 5 becomes 115, and 225 after a second call.
        sprite->sortingOrder += static_cast<int>(kSortingOrderRaise);
        sprite->sortingLayerName = kFlightSortingLayer;
    }
}

void CollectableObject::ShowFlightArt() {
    if (engine::GameObject* g = graphics_.get()) g->setActive(false);
    if (engine::GameObject* s = toAssetbarSprite_.get()) s->setActive(true);
}

// The bar entry becomes visible: a piece shows its parent item (or scrolls
// to it when it is shown already), any other item shows itself.
void CollectableObject::ShowEntry() {
    AssetBar* bar = AssetBar::instance.get();
    InventoryObjectCollection* entry = bar ? bar->GetAssetInAssetbar(gameObject()) : nullptr;
    if (!entry) {
        engine::Log::error(kTag, "no bar item named " + GetInteractableName());
        return;
    }
    entry->SetCompleteIndex(0);
    if (InventoryObjectCollection* parent = entry->GetParent()) {
        if (parent->gameObject()->activeSelf()) bar->MoveScrollBarToAsset(parent);
        else bar->ActivateAssetInAssetBar(parent->gameObject(), false);
    } else {
        bar->ActivateAssetInAssetBar(entry->gameObject(), false);
    }
}

void CollectableObject::MoveToAssetbar() {
    Init();
    AssetBar* bar = AssetBar::instance.get();
    if (!bar) {
        engine::Log::warning(kTag, "no inventory bar; " + GetInteractableName() + " is put away without a flight");
        // Without a bar nothing is added to the inventory; the object is only hidden and made
        // inactive.
        isActive = false;
        gameObject()->setActive(false);
        return;
    }
    VibrationController::PopVibration();
    PlayPickupSound(false);
    // Taken before the object changes parent, while the start position below is taken after it;
    // Flight() works from both.
    originalScale_ = transform().localScale();
    MoveUnderContentHolder();
    RaiseSorting();
    startPosition_ = transform().position();
    // Only a first value: the last leg of the flight asks for the slot's position again in each
    // frame.
    targetPosition_ = bar->GetPos(gameObject());
    ShowEntry();
    ShowFlightArt();
    // A flight still under way is stopped first, since two would move the same object and each
    // would add it to the bar.
    stopRoutine(flight_);
    flight_ = startRoutine(Flight(), "Flight");
    isActive = false;
}

void CollectableObject::CollectInPlace(bool vibrate, bool moveUnderHolder) {
    Init();
    AssetBar* bar = AssetBar::instance.get();
    if (!bar) {
        engine::Log::error(kTag, "no inventory bar to put " + GetInteractableName() + " into");
        // Unlike MoveToAssetbar(), this leaves the object visible and active when there is no bar.
        return;
    }
    if (vibrate) VibrationController::PopVibration();
    PlayPickupSound(true);
    if (moveUnderHolder) MoveUnderContentHolder();
    ShowEntry();
    RaiseSorting();
    ShowFlightArt();
    bar->AddAsset(gameObject());
    isActive = false;
}

void CollectableObject::ShowInAssetbar() { CollectInPlace(true, true); }

void CollectableObject::CustomCollect() { CollectInPlace(false, false); }

engine::Vec3 CollectableObject::CameraPosition() const {
    InteractionController* interaction = InteractionController::instance.get();
    engine::Camera* camera = interaction ? interaction->interactionCamera.get() : nullptr;
    // Falls back from the interaction camera to the main camera, and to the origin when there is
    // neither.
    if (!camera) camera = engine::Camera::main();
    return camera ? camera->gameObject()->transform().position() : engine::Vec3{};
}

// The slowest last leg: a first leg of 40 * moveSpeed units or more would
// otherwise stop the flight for good.
engine::Routine CollectableObject::Flight() {
    const engine::Vec3 firstStart = startPosition_;
    // With the default scale of 2 the object grows to 2.2 times its room size on the way to the
    // centre.
    const engine::Vec3 grown = originalScale_ * (toAssetBarScale * 1.1f);
    engine::Vec3 centre = firstStart;
    float t = 0;
    while (t <= 1) {
        // Read in each frame so that the flight follows a moving camera. The object's own z is
        // kept, as the camera's would change its depth. At the default speed t grows by 3.6 per
        // second, so this leg takes about 0.28 s.
        centre = CameraPosition();
        centre.z = transform().position().z;
        t += moveSpeed_ * 0.8f * engine::Time::deltaTime();
        transform().setPosition(lerp(startPosition_, centre, t));
        transform().setLocalScale(lerp(originalScale_, grown, t));
        co_await engine::NextFrame{};
    }

    engine::Vec3 s = transform().localScale();
    t = 0;
    while (t <= 0.5f) {
        t += engine::Time::deltaTime();
        // t stops at 0.5, so only half of the extra 35 percent is reached: the object swells to
        // 1.175 times its size in half a second.
        transform().setLocalScale(lerp(s, s * 1.35f, std::min(t, 0.5f)));
        co_await engine::NextFrame{};
    }

    s = transform().localScale();
    constexpr float kSlowestLastLeg = 1.0f;
    // A longer first leg makes the last one slower: 20 units give 4.5 - 0.5 = 4, and from 140
    // units on the speed stays at 1.
    float speed = moveSpeed_ - engine::Vec3::distance(firstStart, centre) / 40.0f;
    if (speed < kSlowestLastLeg) speed = kSlowestLastLeg;
    startPosition_ = transform().position();
    t = 0;
    while (t <= 1) {
        // The slot can move while the object flies, so the target is refreshed. If the bar goes
        // away, the last known position is used.
        if (AssetBar* bar = AssetBar::instance.get()) targetPosition_ = bar->GetPos(gameObject());
        t += speed * engine::Time::deltaTime();
        transform().setPosition(lerp(startPosition_, targetPosition_, t));
        transform().setLocalScale(lerp(s, {0.75f, 0.75f, 0.75f}, t));
        co_await engine::NextFrame{};
    }

    transform().setPosition(targetPosition_);
    // Replaces the flight's final scale of 0.75 with one based on the object's own size, which the
    // hidden object keeps.
    transform().setLocalScale(originalScale_ * toAssetBarScale);
    // The object is added only now, on arrival, so a flight stopped earlier adds nothing.
    if (AssetBar* bar = AssetBar::instance.get()) bar->AddAsset(gameObject());
    gameObject()->setActive(false);
}

} // namespace game
