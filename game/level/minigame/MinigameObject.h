#pragma once
// Marker on the root object of a mini-game. As an interactable it is named by
// the InteractableCollection on the same object, which task conditions
// (CompleteMiniGame, MiniGameSkipped) refer to. Unless it lives in the room
// itself (`isInScene`), showing it puts the HUD into mini-game mode and
// hiding it takes the HUD out. It also runs the keypad hint over its slots.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/room/InteractableObject.h"

#include <vector>

namespace game {

class MinigameObject : public InteractableObject {
public:
    struct KeypadSlot {
        engine::Handle<engine::GameObject> position; // where the hint hand points
        bool done = false;                           // the slot holds its right value
    };

    bool keypadHint = false;
    bool isInScene = false;
    bool canShowMinigameHint = true;
    bool registerOnEnable = false;
    std::vector<KeypadSlot> keypadSlots;

    void onEnable() override { CheckOnEnable(); }
    void onDisable() override;

    // HUD mode and, with `registerOnEnable`, self-registration with the hub;
    // only while the object is active in the hierarchy.
    void CheckOnEnable();
    void EnableMiniGame();
    void SetKeypadHint(bool value) { keypadHint = value; }
    void SetCanShowMinigameHint(bool value);
    bool isHintPlaying() const { return hintPlaying_; }

    // Keypad hint: points at the first slot not done; stops when all are.
    void ShowHint();
    void SetStepDone(int slot, bool done);
    void RepeatKeypadHint();
    // The slot the hint hand points at now; -1 when no hint plays.
    int PointedSlot() const { return pointedSlot_; }

private:
    void EnterHudMode();

    bool hintPlaying_ = false;
    int pointedSlot_ = -1;
};

} // namespace game
