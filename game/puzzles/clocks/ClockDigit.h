#pragma once
// A digit of the digital clock: it shows the face of `numbers` at
// `currentIndex`. A counted tap steps it to the next face (after the last,
// the first), fires "keypadClick", reports its hint step to the open
// mini-game and asks its clock to check; during a keypad hint a tap on a
// digit already on its target repeats the hint instead. After CorrectNumber
// it takes no taps. It reports its step and asks its clock once as it starts.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class DigitalClockMinigame;

class ClockDigit : public engine::Behaviour {
public:
    int ID = 0;
    int currentIndex = 0;
    int finishIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> numbers;
    engine::Handle<engine::GameObject> zelenaStrelica;
    engine::Handle<engine::GameObject> narandzastaStrelica;
    engine::Handle<engine::GameObject> crvenaStrelica;

    void start() override;
    void Released(bool isClick);
    void CheckFinish();
    void SetAllGreen();
    void CorrectNumber() { correct_ = true; }
    bool onTarget() const { return currentIndex == finishIndex; }

private:
    void NumClick();

    bool correct_ = false;
};

} // namespace game
