#pragma once
// The radio of Room J3, a sequence memory played with a tuning slider. Once
// switched on (StartMemoryCoroutine) its needle shows the current pattern
// of stations, one every 0.5 s, rests 4 s at `finalAllPoints[9]` and shows
// it again, for as long as the puzzle runs. Each release of the knob snaps
// the slider to the nearest station of `allPoints` (0.15 s, block
// "returnPiece") and is one entry: the expected station lights its lamp,
// anything else clears the lamps and flashes `wrongState` for 0.5 s and the
// pattern starts over. A finished pattern shows the next at once; the last
// finishes the radio. The first switch-on counts a slider already resting
// on the first station. The slider moves only sideways, from 0.68 left of
// the controller to 5.895 right (0.51 and 4.42125 on 4:3 screens). A skip
// finishes. With `startOnEnable` the radio switches on as its close-up
// opens. A pattern that names a missing station is reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include <string>
#include <vector>

namespace game {

struct RadioPattern {
    std::vector<int> memoryPatternArray; // station ids in showing and entering order
};

class Room_J3_RadioMinigame : public OnceFinishedController {
public:
    Room_J3_RadioMinigame() { actualMiniGameID = "Room_J3_RadioMinigame"; }

    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kRestSeconds = 4.0f;
    static constexpr float kMoveSeconds = 0.15f;
    static constexpr float kErrorSeconds = 0.5f;
    static constexpr size_t kRestPoint = 9;

    int easeType = 0;
    engine::Handle<engine::GameObject> dragObj;            // the slider
    engine::Handle<engine::GameObject> missingButtonPivot; // the needle
    std::vector<engine::Vec3> allPoints;                   // the slider's stations (in the radio's space)
    std::vector<engine::Vec3> finalAllPoints;              // the needle's stand per station; 9 its rest
    std::vector<RadioPattern> memortPattern;
    std::vector<engine::Handle<engine::GameObject>> correctState; // a lamp per station
    engine::Handle<engine::GameObject> wrongState;
    std::string pressReaction = "piecePress";
    std::string releaseReaction = "pieceRelease";
    bool startOnEnable = false;

    void awake() override;
    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void StartMemoryCoroutine();
    void ResumeSequence();
    void CheckStartingPosition();
    void ResetStates();
    // The station of `allPoints` nearest to `at` (x and y; the first wins a tie), or -1.
    int NearestStation(engine::Vec3 at) const;
    int currentPatternIndex() const { return currentPatternIndex_; }
    int currentGuessIndex() const { return currentGuessIndex_; }
    std::string Unsolvable() const override;

private:
    // Where a station or stand (in the radio's space) lies in the world: a
    // close-up that opens higher (above a banner) carries them along.
    engine::Vec3 worldPoint(engine::Vec3 p) const;

    const RadioPattern* CurrentPattern() const;
    void ShowLamp(int station);
    engine::Routine playAnim();
    engine::Routine ResetStatesCor();
    engine::Routine returnPiece(engine::Handle<engine::GameObject> object, engine::Vec3 end);

    bool holding_ = false;
    engine::Vec3 tempStartPosition_{};
    engine::Vec2 dragStartPosition_{};
    int currentPatternIndex_ = 0;
    int currentGuessIndex_ = 0;
    bool radioStarted_ = false;
    bool checkedStartPosition_ = false;
    int moves_ = 0; // moves under way, each holding "returnPiece"
    engine::RoutineHandle memoryCor_;
    engine::RoutineHandle statesCor_;
};

} // namespace game
