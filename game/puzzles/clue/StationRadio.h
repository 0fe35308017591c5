#pragma once
// A clue radio: a release after a press on its button (StationRadioButton)
// turns the dial to the next station, showing dial picture `currentPos`
// (then counting on, 4 wrapping to 0). Once it may work (radioCanWork, or
// RadioCanWork(true) from the scene) it flashes letters of `letters`, each
// for 0.3 s, then rests 2.1 s and starts over: on station counter 4 the clue
// in order, on the others as many random letters, never the one with index
// 3 and never the same twice in a row. Every station change restarts the
// flashes; closing the close-up stops them and hides every letter, opening
// it starts them again. It has no solution: it never finishes, and a skip
// does nothing. `stationReaction` (if set) fires at each station change.
// Fewer than five dial pictures, or fewer than two letters, are reported at
// wake; the missing pictures are left out and too few letters flash none.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/level/minigame/MiniGameInputController.h"

#include <string>
#include <vector>

namespace game {

class StationRadioButton : public engine::Behaviour {};

class StationRadio : public MiniGameInputController {
public:
    StationRadio() { actualMiniGameID = "StationRadio"; }

    static constexpr int kStations = 5;
    static constexpr int kClueStation = 4;
    static constexpr int kNeverRandom = 3;
    static constexpr float kLetterSeconds = 0.3f;
    static constexpr float kRestSeconds = 2.0f;
    static constexpr float kRetrySeconds = 0.1f;

    std::vector<engine::Handle<engine::GameObject>> skale;
    std::vector<engine::Handle<engine::GameObject>> letters;
    bool radioCanWork = false;
    std::string stationReaction;

    void awake() override;
    void start() override { currentPos_ = 1; }
    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void RadioCanWork(bool can);
    void PlayAgain();

    int currentPos() const { return currentPos_; }
    bool playing() const { return radioSequence_.isRunning(); }

private:
    void HideLetters();
    engine::Routine LetterSequence();

    int currentPos_ = 1;
    engine::Handle<StationRadioButton> radioBtn_;
    engine::RoutineHandle radioSequence_;
};

} // namespace game
