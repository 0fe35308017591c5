#pragma once
// Pairs memory with markers: a press shows the pressed marker (even one
// shown or found before). The marker opened next to a first one is a pair
// when the first's `Id` is its `pairId`: both are found, and the board is
// solved once every marker is found. Any other second marker (the open one
// again too) is a wrong pair: presses are refused and the back button held
// ("RestartAfterDelay") for `wrongPairSeconds`, then every marker goes back
// and every found pair is lost. A first marker hides the pictures of the
// pair found last. A skip finishes with the markers as they are. Markers
// whose partners do not name them back, and markers without their two
// points, are reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/memory/PairMarker.h"

#include <string>
#include <vector>

namespace game {

class MarkerPairsMemory : public OnceFinishedController {
public:
    MarkerPairsMemory() { actualMiniGameID = "MarkerPairsMemory"; }

    std::vector<engine::Handle<PairMarker>> allPieces;
    float wrongPairSeconds = 0.5f;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void RestartAfterDelay();
    void CheckFinish();
    bool delay() const { return delay_; }
    int currentID() const { return currentID_; }
    std::string Unsolvable() const override;

private:
    void SetComplete(int id);
    void CloseImagesFromCenter(int a, int b);

    int currentID_ = -1;
    int firstID_ = -1;
    int secondID_ = -1;
    bool delay_ = false;
};

} // namespace game
