#pragma once
// Letter entry: each letter key writes its letter into the next display (a
// letter after the last display overwrites the last one); the enter key, or
// EnterPress, tests the entry when something was typed since the last test.
// Right when every display shows `answerID`: the letters take `goodColor`
// and the puzzle finishes. Wrong: the letters take `badColor`, input is
// refused and after `resetDelay` seconds the displays are cleared and only
// the first is shown again. A skip finishes with the letters as they are, in
// the good colour. Data without displays or keys, a display without the
// answer's letter, no key that writes it or no enter key is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/letters/LetterDisplay.h"
#include "game/puzzles/letters/LetterKey.h"

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace game {

class LetterDisplaysMinigame : public OnceFinishedController {
public:
    LetterDisplaysMinigame() { actualMiniGameID = "LetterDisplaysMinigame"; }

    std::vector<engine::Handle<LetterKey>> allButtons;
    std::vector<engine::Handle<LetterDisplay>> displays;
    engine::Color goodColor{0, 1, 0, 1};
    engine::Color badColor{1, 0, 0, 1};
    int answerID = 4;
    float resetDelay = 0.5f;
    int currentLetterIndex = 0;
    bool blockWaitReset = false;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void EnterPress();
    void CheckFinish();
    void Reset();
    void SetColorToDisplays(engine::Color colour);
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;

private:
    void TypeLetter(int id);
    int lastIndex() const { return displays.empty() ? 0 : static_cast<int>(displays.size()) - 1; }
};

} // namespace game
