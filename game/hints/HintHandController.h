#pragma once
// The hint hand: whether it may show hints on the current level (blocked
// from the level's finish until the next level's set-up), and where it
// points. A keypad hint is run by the keypad itself: StartKeypadHint hands
// it to the keypad of that name, which leaves one slot tappable and has the
// hand point at it (StartCustomKeypadHint) until the code is right. Before a
// hint in a two-scene room the scene controller says whether the target
// lies in the other scene. StopHint ends any pointing. Bar items register
// while enabled, so that hints can point at them.

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class InventoryObjectCollection;

class HintHandController : public engine::Behaviour {
public:
    static inline engine::Handle<HintHandController>& instance = hintStatics.hintHandController;

    bool levelFinishedBlock = false;
    bool disableHintCompletely = false;
    bool interactableInAnotherScene = false;

    void awake() override;

    void Setup();         // a new level: hints allowed again
    void LevelFinished(); // no hints for the rest of the level
    void ResetHintModeToEffect() { ++hintModeResets; }
    void AllowHint() { disableHintCompletely = false; }

    // Stops the running hint: the hand points at nothing.
    void StopHint();
    // The keypad with this interactable name runs its hint; false without one.
    bool StartKeypadHint(const std::string& interactableName);
    // The hand points at a world position (a keypad's slot).
    void StartCustomKeypadHint(engine::Vec3 worldPosition);
    void InteractableIsInAnotherScene(bool inOther) { interactableInAnotherScene = inOther; }
    std::optional<engine::Vec3> PointedAt() const { return pointedAt_; }
    // Once each; a removed or destroyed item is dropped.
    void AddInventoryCollection(InventoryObjectCollection* item);
    void RemoveInventoryCollection(InventoryObjectCollection* item);
    bool HasInventoryCollection(const InventoryObjectCollection* item) const;
    const std::vector<engine::Handle<InventoryObjectCollection>>& InventoryCollections() const { return items_; }

    int hintModeResets = 0;
    int hintStops = 0;

private:
    std::optional<engine::Vec3> pointedAt_;
    std::vector<engine::Handle<InventoryObjectCollection>> items_;
};

} // namespace game
