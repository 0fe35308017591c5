#pragma once
// Gears: eight pieces lie outside a big gear of eight slots. A tap on a
// piece outside slides it onto its `endPos` (0.13 s) and makes it a child
// of `bigGear`; a tap on a piece in the gear slides it out to the start
// point of the slot it now stands at, its next `endPos` that slot's end
// point. After every move the gear turns 45 degrees about z (0.13 s) and
// each piece in it counts one step more (`numberRotated`, wrapping at the
// piece count); piece i stands at slot (i + numberRotated) mod 8. A move
// whose destination holds a collider of `puzzlePieceMask` (within 0.1) is
// refused with a log line. Taps wait while a move runs (the back button
// too, under "InsertPiece" or "ReturnPiece"). Solved at the end of the
// insert that puts the last piece in; a skip finishes, pieces as they lie.
//
// Taps can bring the board to a state where every move is refused (the
// gear's free slots all face pieces left outside of the same slots); a tap
// then turns the gear one slot on its own, which always frees a move. A
// move cut short by the close-up closing ends where it was going. Data
// other than eight pieces, eight start and eight end points, a gear, or
// pieces the occupancy test cannot see, is reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/gears/GearPiece.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class GearsMinigame : public OnceFinishedController {
public:
    static constexpr int kSlots = 8;
    static constexpr float kMoveSeconds = 0.13f;
    static constexpr float kStepDegrees = 45.0f;
    static constexpr float kOccupiedRadius = 0.1f;

    GearsMinigame() { actualMiniGameID = "GearsMinigame"; }

    engine::Handle<engine::GameObject> bigGear;
    std::vector<engine::Handle<engine::GameObject>> allStartPositions;
    std::vector<engine::Handle<engine::GameObject>> allEndPositions;
    std::vector<engine::Handle<GearPiece>> allPieces;
    uint32_t puzzlePieceMask = 0xffffffffu;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    void PressPiece(GearPiece& piece);
    void CheckFinish();
    bool moving() const { return move_.active; }
    // The slot piece `index` stands at while in the gear.
    int SlotOf(int index) const;
    // Whether some tap would be taken now.
    bool AnyMovePossible() const;

private:
    enum class Kind { Insert, Remove, TurnOnly };
    struct Move {
        bool active = false;
        Kind kind = Kind::Insert;
        engine::Handle<GearPiece> piece;
        engine::Vec3 to{};
        bool slid = false;
        float gearTo = 0;
    };

    bool Occupied(const engine::GameObject* point) const;
    int IndexOf(const GearPiece& piece) const;
    void Begin(Kind kind, GearPiece* piece, engine::Vec3 to);
    engine::Routine Run();
    void EndSlide();
    void Complete();
    const char* BlockName() const;

    Move move_;
    engine::RoutineHandle routine_;
};

} // namespace game
