#pragma once
// A row of digit windows, each with an up and a down button below it
// (ScaleKeypadButton). A press on a button rolls its digit by one (9 to 0
// going up, 0 to 9 going down) and shows only that digit's picture; the
// press that leaves the row equal to `finalCombination` finishes. A row
// that starts on the solution does not finish by itself. Holds and releases
// do nothing, and the code fires no reaction. A skip finishes without
// touching the digits. The data is checked at wake: rows of different
// lengths, digits outside 0 to 9, a digit without ten pictures or without a
// button are reported with the object's path; a solution no button can
// reach leaves only the skip.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/entry/DigitImages.h"

#include <string>
#include <vector>

namespace game {

class ScaleKeypadButton;

class ScaleKeypad : public OnceFinishedController {
public:
    ScaleKeypad() { actualMiniGameID = "ScaleKeypad"; }

    std::vector<int> currentCombination; // the digits shown; the start from data
    std::vector<int> finalCombination;   // the solution, as long as the row
    std::vector<DigitImages> keypadSprites; // one per digit

    void awake() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    std::string Unsolvable() const override;

    static constexpr int kDigits = 10;

private:
    std::vector<ScaleKeypadButton*> buttons() const;
    void ActivateSprite(size_t digit);
    void CheckFinish();
};

} // namespace game
