#pragma once
// Room G4's matches: once the matches have been put in (UbacioSibice, from
// the scene), a dragged match (PieceDrag) let go glides in 0.12 s, eased by
// `easeType`, onto the slot of `allSibicePositions` nearest to it (x and y;
// the first slot wins a tie), taking the slot's local position and angle
// (the shorter way round); when another match covers that slot (a collider
// of `puzzleLayerMask` within 0.05) it glides back to where it was picked
// up instead. After every landing the puzzle is solved when every slot of
// `firstSolution`, or every slot of `secondSolution`, is covered; the
// finish turns the matches' colliders off. "piecePress" and "pieceRelease"
// fire at the press and the release; "press" is held while a match is held,
// "moveSibica" while one lands. A skip hides the matches, shows the
// renderers of the first solution's slots and finishes.
//
// Slots must share the matches' parent (their local frame is the matches').
// Reported at wake with the room object: no matches or slots, a pattern that
// names no slot or more slots than there are matches (when neither pattern
// can be filled the puzzle is unsolvable), slots in another frame, an
// easing id that is no curve, and a puzzle that waits for the matches while
// no reaction of the level ever sends it UbacioSibice.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"
#include "game/puzzles/roomG/Room_G4_Match.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Room_G4_MatchesMinigame : public OnceFinishedController {
public:
    Room_G4_MatchesMinigame() { actualMiniGameID = "Room_G4_MatchesMinigame"; }

    static constexpr float kLandingSeconds = 0.12f;
    static constexpr float kSlotRadius = 0.05f;

    std::vector<engine::Handle<Room_G4_Match>> allSibice;
    std::vector<engine::Handle<engine::GameObject>> allSibicePositions;
    uint32_t puzzleLayerMask = 0xffffffffu;
    std::vector<engine::Handle<engine::GameObject>> firstSolution;
    std::vector<engine::Handle<engine::GameObject>> secondSolution;
    bool ubacioSibice = false;
    int easeType = 0;
    int heldOrder = 6;
    int restOrder = 5;

    void awake() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    // The scene's call once the matches are in: input is taken from then on.
    void UbacioSibice() { ubacioSibice = true; }
    void CheckFinish();
    bool landing() const { return tempCor_.isRunning(); }
    // The index of the slot nearest to `at` (x and y), -1 with no slots.
    int getClosestPos(engine::Vec3 at) const;
    // Whether a match other than `except` covers `slot`.
    bool Occupied(const engine::GameObject& slot, const Room_G4_Match* except = nullptr) const;
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;

private:
    struct Pose {
        engine::Vec3 position;
        engine::Vec3 angles;
    };

    void CheckOnRelease(Room_G4_Match& match);
    engine::Routine moveSibica(engine::Handle<Room_G4_Match> match, Pose to);
    bool Filled(const std::vector<engine::Handle<engine::GameObject>>& pattern) const;
    std::string PatternUnfillable(const char* name, const std::vector<engine::Handle<engine::GameObject>>& pattern) const;

    HeldPiece<Room_G4_Match> held_;
    engine::Vec3 localStartPos_{};
    engine::RoutineHandle tempCor_;
    engine::Handle<Room_G4_Match> landingMatch_;
    Pose landingEnd_{};
    bool recheck_ = false; // a landing was cut short: its check runs once the puzzle is back
};

} // namespace game
