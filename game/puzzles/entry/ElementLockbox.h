#pragma once
// A field of element symbols and a three-row display. Pressing and
// releasing on one field writes its symbol into the next free row (the same
// symbol may be chosen again) and fires "field_pressed"; a press on one
// field released on another, or on nothing, chooses nothing. The third
// symbol judges the triple against the first three of `solutionBlocks`:
// right finishes (firing "field_pressed" once more, after the finish);
// wrong closes input for 0.5 s, then wipes the rows, fires
// "field_pressed_wrong" and opens input again. A press holds the "press"
// block until its release. Closing the close-up during the wrong wait wipes
// at once, so it opens ready for input. A skip finishes as it stands.
// The data is checked at wake: a solution shorter than three, a symbol no
// field carries, and display rows without a picture of a solution symbol
// are reported with the object's path.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/entry/ElementType.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class ElementDisplay;
class ElementField;

class ElementLockbox : public OnceFinishedController {
public:
    ElementLockbox() { actualMiniGameID = "ElementLockbox"; }

    std::vector<ElementType> solutionBlocks;
    engine::Handle<ElementDisplay> displayController;
    float wrongSeconds = 0.5f;

    void awake() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void ResetDisplay();
    std::string Unsolvable() const override;

    static constexpr size_t kRows = 3;
    size_t chosen() const { return clickedBlocks_.size(); }
    bool inputClosed() const { return blockClick_; }

private:
    ElementField* fieldOf(engine::GameObject* o) const;
    void ShowOnDisplay();
    void CheckSolution();
    engine::Routine WrongWait();

    engine::Handle<ElementField> tempBlock_;
    std::vector<engine::Handle<ElementField>> clickedBlocks_;
    bool blockClick_ = false;
    engine::RoutineHandle wrongWait_;
};

} // namespace game
