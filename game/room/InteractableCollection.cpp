/*
 * Ties an object's interactables to the hint hand, the scenes controller and the highlighter.
 * Enabling registers it and shows its highlight; disabling takes it off the hint hand and hides
 * the highlight. GetInteractables fills the handle list that ActiveInteractables later filters, so
 * it has to run first.
 */
#include "game/room/InteractableCollection.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/room/RoomStatics.h"
#include "game/hints/HighlighterManager.h"
#include "game/hints/HintHandController.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/room/InteractableObject.h"
#include "game/room/camera/Background.h"
#include "game/room/mechanics/Keypad.h"

namespace game {

namespace {
constexpr const char* kNoHighlight = "EnvelopeClick";
}

// Something pressable: a 2D collider or a Keypad on the object itself; children are not searched.
bool InteractableCollection::IsHintTarget() const {
    return gameObject()->getComponent<engine::Collider2D>() || gameObject()->getComponent<Keypad>();
}

void InteractableCollection::onEnable() {
    // An object that is no hint target also gets no highlight here, as the return skips everything
    // below.
    if (!IsHintTarget()) return;
    if (MultipleScenesController* scenes = MultipleScenesController::instance.get()) scenes->AddInteractableCollection(this);
    if (HintHandController* hand = HintHandController::instance.get()) hand->AddInteractableCollection(this);
    if (interactableName != kNoHighlight) ShowHighlight();
}

// On the sorting of the room art (the first child's sprite), or "Default" 0.
// The room's backdrop and the close-ups' blocker take presses but offer
// nothing to use, so they show none.
void InteractableCollection::ShowHighlight() {
    HighlighterManager* highlights = HighlighterManager::instance.get();
    if (!highlights) return;
    if (gameObject()->getComponent<Background>() || !gameObject()->getComponent<InteractableObject>()) return;
    // Only the first child is looked at; if it has no sprite, later children are not tried.
    const engine::GameObject* first = gameObject()->children().empty() ? nullptr : gameObject()->children().front();
    const auto* sprite = first ? first->getComponent<engine::SpriteRenderer>() : nullptr;
    highlights->ShowHighlight(gameObject(), interactableName, sprite ? sprite->sortingLayerName : "Default",
                              sprite ? sprite->sortingOrder : 0);
}

// Shows or hides the highlight while the object stays enabled, without touching its registrations.
// The setting is tested first, so with highlights off neither call is made.
void InteractableCollection::HandleZZActiveStateChanged(bool isActive) {
    if (!RoomConstants::highlightsEnabled) return;
    if (isActive) {
        ShowHighlight();
    } else if (HighlighterManager* highlights = HighlighterManager::instance.get()) {
        highlights->HideHighlightAtTransform(gameObject(), interactableName);
    }
}

// Registers again because onEnable skips the hint hand when no HintHandController exists yet; by
// start one may be there.
void InteractableCollection::start() {
    if (HintHandController* hand = HintHandController::instance.get(); hand && IsHintTarget())
        hand->AddInteractableCollection(this);
}

void InteractableCollection::onDisable() {
    if (HintHandController* hand = HintHandController::instance.get()) hand->RemoveInteractableCollection(this);
    if (HighlighterManager* highlights = HighlighterManager::instance.get())
        highlights->HideHighlightAtTransform(gameObject(), interactableName);
}

void InteractableCollection::GetInteractables() {
    // Cleared first, so a repeated call rebuilds the list instead of doubling it.
    interactables.clear();
    for (InteractableObject* i : gameObject()->getComponents<InteractableObject>()) interactables.emplace_back(i);
}

// Leaves out handles whose object is gone and interactables switched off. Activity is read at the
// call, but components added since the last GetInteractables are not seen.
std::vector<InteractableObject*> InteractableCollection::ActiveInteractables() const {
    std::vector<InteractableObject*> out;
    for (const auto& handle : interactables)
        if (InteractableObject* i = handle.get(); i && i->isActive) out.push_back(i);
    return out;
}

} // namespace game
