#pragma once
// The bottles of Room I3: the 4- and 5-litre bottles are dragged (PieceDrag,
// clamped in world space about the controller) and dropped on the tap, on
// another bottle or nowhere; the first other object of `sveBoce` within 1.2
// (x and y) is the target, and only the moves of kMoves change litres. A
// move fires its reaction, hides the dragged bottle for 1.8 s while the
// pour plays, hides `spineAnimations` and shows the new fill pictures 1.8 s
// later, disables all input for 1.8 s and runs CheckFinish after 2 s:
// `finalnaBoca` holding 7 litres finishes, more than 7 empties every bottle.
// The dragged bottle always goes back to its place. The reset button
// (shown pressed as `resetPress` while held) empties every bottle at once.
// "piecePress" and "pieceRelease" fire for any object pressed, and the
// block "press" is held from the press to the release. A skip finishes.
// At wake, bottles whose litres no move sequence can bring to 7 in the
// judged one are reported with the object; start litres outside a bottle
// are put in range.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/PieceDrag.h"
#include "game/puzzles/roomI/Room_I3_Boca.h"

#include <string>
#include <vector>

namespace game {

class Room_I3_BoceMinigame : public OnceFinishedController {
public:
    Room_I3_BoceMinigame() { actualMiniGameID = "Room_I3_BoceMinigame"; }

    static constexpr float kTargetReach = 1.2f;
    static constexpr float kPourSeconds = 1.8f;
    static constexpr float kCheckSeconds = 2.0f;
    static constexpr int kWanted = 7;

    std::vector<engine::Handle<Room_I3_Boca>> sveBoce;
    engine::Handle<Room_I3_Boca> finalnaBoca;
    std::vector<engine::Handle<engine::GameObject>> spineAnimations;
    engine::Handle<engine::GameObject> resetPress;

    // A row of the move table: the dragged object's and the target's kinds
    // and litres before (-1: any), their litres after (-1: unchanged), the
    // reaction (empty: none) and whether the pour plays.
    struct Move {
        Room_I3_Boca::Tip held, target;
        std::vector<int> heldBefore;
        int targetBefore;
        int heldAfter, targetAfter;
        const char* reaction;
        bool poured;
    };
    // The row for a `held` bottle of `heldLitres` dropped on a `target` of
    // `targetLitres`; null when none.
    static const Move* MoveFor(Room_I3_Boca::Tip held, int heldLitres, Room_I3_Boca::Tip target, int targetLitres);

    void awake() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void Clear();
    void DisableAnimations();
    void CheckFinish();
    std::string Unsolvable() const override;

private:
    void Pour(Room_I3_Boca& held);
    void AnimationInProgress(Room_I3_Boca& held);

    engine::Handle<Room_I3_Boca> tempBoca_;
    engine::Vec3 tempStartPosition_{};
    PieceDrag drag_;
};

} // namespace game
