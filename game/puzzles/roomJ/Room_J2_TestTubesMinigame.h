#pragma once
// The test tubes of Room J2: a tube dragged (PieceDrag) and let go within
// 1.5 of the mixing vessel pours one portion: "epruveta<ID>" fires and its
// count grows. The recipe is met when every count equals `finalMix`; a count
// above its recipe spoils the mix ("wrongMix", the block "restartWait" for
// 3 s, then "ClearClick"), and only Restart (from the scene, for instance
// the answer to "ClearClick") clears the counts. A poured tube hides for
// 1.4 s and comes back to where it was taken; one let go elsewhere eases
// back in 0.15 s. No drag starts while a tube is away. Input is taken only
// once `epruvetaDragged` is set (SetEpruvetaDrop). The finish disables the
// tubes' colliders and hides the vessel; a skip finishes. Counts and recipe
// of different lengths, a tube whose ID has no count, or a recipe nobody can
// pour are reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/PieceDrag.h"
#include "game/puzzles/roomJ/Room_J2_TestTube.h"

#include <string>
#include <vector>

namespace game {

class Room_J2_TestTubesMinigame : public OnceFinishedController {
public:
    Room_J2_TestTubesMinigame() { actualMiniGameID = "Room_J2_TestTubesMinigame"; }

    static constexpr float kPourReach = 1.5f;
    static constexpr float kPourSeconds = 1.4f;
    static constexpr float kReturnSeconds = 0.15f;
    static constexpr float kSpoilSeconds = 3.0f;

    int easeType = 0;
    std::vector<engine::Handle<Room_J2_TestTube>> sveEpruvete;
    engine::Handle<engine::GameObject> emptyPos; // the mixing vessel
    std::vector<int> currentMix;
    std::vector<int> finalMix;
    bool epruvetaDragged = false;
    int heldOrder = 46;
    int restOrder = 45;

    void awake() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void SetEpruvetaDrop() { epruvetaDragged = true; }
    void Restart();
    void FakeRestart();
    void CheckFinish();
    bool returning() const { return tempCor_.isRunning(); }
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;

private:
    engine::Routine returnEpruveta(engine::Handle<Room_J2_TestTube> tube, bool poured, engine::Vec3 start);
    void Pour(Room_J2_TestTube& tube);

    engine::Handle<Room_J2_TestTube> tempEpruveta_;
    engine::Handle<Room_J2_TestTube> away_;
    PieceDrag drag_;
    engine::RoutineHandle tempCor_;
};

} // namespace game
