#pragma once
// The aquarium of Room J4, a game of keeping a bar on a fish: while the
// hold button (Room_J4_AquariumClickPiece) is held the bar climbs its path
// at `speed` path fractions a second, even once the finger leaves the
// button; otherwise it sinks at that rate. While the bar is within 0.5 (in
// world y) of the fish the catch grows at speed / 3 a second, otherwise it
// shrinks, never below 0.15; the fish and the hook stand on their paths at
// the catch. A catch of 0.975 puts them at their paths' ends and finishes.
// The block "press" is held from a press on the button to the release. A
// skip finishes and moves nothing. A speed of 0 or less, or a fish path the
// bar cannot follow, is reported at wake.

#include "engine/core/Handle.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/roomJ/Room_J4_AquariumClickPiece.h"

#include <string>

namespace game {

class Room_J4_AquariumController : public OnceFinishedController {
public:
    Room_J4_AquariumController() { actualMiniGameID = "Room_J4_AquariumController"; }

    static constexpr float kLevelReach = 0.5f;
    static constexpr float kLowestCatch = 0.15f;
    static constexpr float kCaught = 0.975f;

    engine::Handle<engine::GameObject> mainObj, fishObj, hookObj; // the bar, the fish, the hook
    engine::Vec3 startPosMain{}, endPosMain{}, fishStartPos{}, fishEndPos{}, hookStartPos{}, hookEndPos{};
    float lerpValue = 0;     // the bar on its path
    float lerpValueFish = 0; // the catch
    float speed = 0.01f;

    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    bool held() const { return static_cast<bool>(tempPiece_); }
    std::string Unsolvable() const override;

private:
    void Place();

    engine::Handle<Room_J4_AquariumClickPiece> tempPiece_;
};

} // namespace game
