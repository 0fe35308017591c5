#pragma once
// Room G5's test tubes: a tube dragged (PieceDrag) and let go within 1.2 (x
// and y) of a free place of `dropPlaces` (the first such in order; a place
// is free while its `finalIDs` entry is negative) pours there: the entry
// takes the tube's ID, "epruvetaPour" and "epruvetaColor<place>id<ID>" fire,
// the tube hides and comes back to its place 2.2 s later while all input is
// off for those 2.2 s. A tube let go elsewhere glides back in 0.15 s, eased
// by `easeType` ("returnEpruveta" held). The rack is solved once the places
// hold `wantedIDs` in order (1, 0, 2); Clear (from the scene) empties a
// place ("epruvetaClear"). The tubes take presses once their colliders are
// on (ActivateColliders, from the scene); the finish turns them off. A skip
// hides `normalObj`, shows `skipObj` and finishes. A tube poured as the
// close-up shuts is back on its place when it opens again.
//
// Reported at wake with the room object: places and entries of different
// numbers, fewer places than wanted, a wanted ID no tube carries, an easing
// id that is no curve, and tubes whose colliders are off while no reaction
// of the level sends the rack ActivateColliders.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"
#include "game/puzzles/roomG/Room_G5_TestTube.h"

#include <string>
#include <vector>

namespace game {

class Room_G5_TestTubesMinigame : public OnceFinishedController {
public:
    Room_G5_TestTubesMinigame() { actualMiniGameID = "Room_G5_TestTubesMinigame"; }

    static constexpr float kPourReach = 1.2f;
    static constexpr float kPourSeconds = 2.2f;
    static constexpr float kReturnSeconds = 0.15f;

    std::vector<engine::Handle<Room_G5_TestTube>> sveEpruvete;
    std::vector<engine::Handle<engine::GameObject>> dropPlaces;
    std::vector<int> finalIDs;           // by place, the ID poured there; -1 empty
    std::vector<int> wantedIDs{1, 0, 2}; // by place, the IDs that solve the rack
    int easeType = 0;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    int heldOrder = 100;
    int restOrder = 52;

    void awake() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void Clear(int place);
    void ActivateColliders();
    void InvokeReturnEpruveta();
    void CheckFinish();
    bool gliding() const { return tempCor_.isRunning(); }
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;

private:
    void CheckDrop(Room_G5_TestTube& tube);
    engine::Routine returnEpruveta(engine::Handle<Room_G5_TestTube> tube);

    HeldPiece<Room_G5_TestTube> held_;
    engine::Vec3 localStartPos_{};
    engine::Handle<Room_G5_TestTube> poured_;    // hidden until InvokeReturnEpruveta
    engine::Handle<Room_G5_TestTube> returning_; // gliding back
    engine::RoutineHandle tempCor_;
};

} // namespace game
