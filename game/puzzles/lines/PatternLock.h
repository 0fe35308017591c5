#pragma once
// Pattern lock: a press on a dot starts a chain there and a line (a copy of
// `LRTemplate` under the controller) whose free end follows the finger.
// While holding, the dots of `allPoints` are tested in order: one outside
// the chain joins it when the finger is nearer than `range` and the last
// joined dot nearer than `maxRange`; its line is pinned to it and a new one
// starts there. Every dot joined, the first included, fires "PhoneClick".
// On release the drawn lines go and the chain is compared with the patterns
// of its length in order, forwards or backwards; the first match is marked
// done and its picture shown (a done pattern can match again). Solved once
// every pattern is done: the dots' colliders are turned off. A skip
// finishes without pictures. Only the lines it drew are removed, so the
// controller's object may hold its own art.
// Data without patterns or dots, a pattern that is empty, names a dot that
// does not exist or twice, or steps farther than `maxRange`, or no line
// template is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/lines/PatternCombination.h"
#include "game/puzzles/lines/PatternDot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class PatternLock : public OnceFinishedController {
public:
    static constexpr const char* kClickReaction = "PhoneClick";

    PatternLock() { actualMiniGameID = "PatternLock"; }

    engine::Handle<engine::GameObject> LRTemplate;
    std::vector<engine::Handle<PatternDot>> allPoints;
    std::vector<PatternCombination> allCombinations;
    float range = 1;
    float maxRange = 3;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void OnControllerDisabled() override;

    void CheckCombination();
    std::string Unsolvable() const override;

    // The ids of the chain being drawn, in order.
    std::vector<int> chain() const;
    // The lines drawn for the chain so far.
    size_t lineCount() const { return lines_.size(); }

protected:
    void OnFinish() override;

private:
    void SpawnPointAt(PatternDot& dot);
    void ClearLines();
    const PatternDot* dot(int id) const;

    engine::Handle<PatternDot> tempPiece_;
    engine::Handle<PatternDot> currentPoint_;
    engine::Handle<engine::GameObject> tempLR_;
    std::vector<engine::Handle<PatternDot>> currentPoints_;
    std::vector<engine::Handle<engine::GameObject>> lines_;
};

} // namespace game
