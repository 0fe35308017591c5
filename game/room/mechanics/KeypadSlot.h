#pragma once
// One wheel of a slot keypad: a strip of symbols (the children of the slot's
// first child) of which one rests at `endPos`. A tap steps `currentIndex` to
// the next symbol (wrapping) and slides it in from `startPos` at 13 world
// units a second, pushing the resting one out with it; taps during a slide
// queue further steps. A slot that has just become correct tells the Keypad
// on its parent. Main thread only.

#include "game/room/ClickableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class KeypadSlot : public ClickableObject {
public:
    static constexpr float kSlideSpeed = 13.0f;

    int correctIndex = -1; // the symbol the code asks for; -1 matches nothing
    int currentIndex = 0;  // the symbol shown, or being slid to
    engine::Handle<engine::GameObject> startPos;
    engine::Handle<engine::GameObject> endPos;

    void start() override;
    void update() override;
    void InteractableClicked(engine::Vec3 mousePos) override;

    void Click();
    void SetCorrectIndex(int index);
    void CheckIfCorrect() { correct_ = currentIndex == correctIndex; }
    bool getCorrect() const { return correct_; }
    bool IsMoving() const { return moving_; }
    int AnimatingIndex() const { return animatingIndex_; }
    int SymbolCount() const { return static_cast<int>(elements_.size()); }
    engine::GameObject* Symbol(int index) const;

private:
    void Move();
    int Next(int index) const { return index + 1 >= SymbolCount() ? 0 : index + 1; }

    std::vector<engine::Handle<engine::GameObject>> elements_;
    engine::Handle<engine::GameObject> strip_;
    int animatingIndex_ = 0;
    bool moving_ = false;
    bool correct_ = false;
};

} // namespace game
