#pragma once
// The vial rack: a vial is dragged (inside the drag box) and dropped onto
// another: within 0.5 of the drop on `mask`, the first other vial found
// takes the dragged vial's top run of one colour, any colour, one layer
// every 0.2 s (the dragged vial tilted over it) for as long as it has room;
// then the vial goes back to where it was taken, as does one dropped beside
// every vial or clicked. "piecePress" at a press on a vial, "pieceRelease"
// at its release. 0.2 s after each pour the rack is solved when exactly
// three vials are of one colour: the blue vial shows at the vial of colours
// 2 and 5 and the colliders go off. A skip finishes without the blue vial.
// Vials in a pour cannot be taken until it ends, and the close-up shut
// mid-pour puts the pouring vial back upright; the rack finishes once.
// Data that cannot be poured or solved is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/pouring/RackVial.h"

#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class VialRackMinigame : public OnceFinishedController {
public:
    VialRackMinigame() { actualMiniGameID = "VialRackMinigame"; }

    static constexpr float kDropRadius = 0.5f;
    static constexpr float kLayerSeconds = 0.1f;
    static constexpr float kCheckSeconds = 0.2f;
    static constexpr int kSolvedVials = 3;
    static constexpr float kTilt = 90.0f;
    static constexpr int kHeldOrder = 5;
    static constexpr int kRestOrder = 2;

    int mask = -1; // layers searched at a drop; -1: all
    std::vector<engine::Handle<RackVial>> allObjects;
    engine::Handle<engine::GameObject> blueVial;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void OnControllerDisabled() override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;
    bool Pouring() const { return !pours_.empty(); }

    // A shortest list of drops (from, to) after which exactly three vials of
    // `capacity` layers each hold one colour pair, for these pairs (bottom
    // first); none when no drops can.
    using Drops = std::vector<std::pair<int, int>>;
    static std::optional<Drops> Solution(const std::vector<std::vector<int>>& pairs, int capacity);

protected:
    void OnFinish() override;

private:
    struct Pour {
        engine::Handle<RackVial> vial, other;
        engine::Vec3 start;
    };
    engine::Routine CheckOnRelease(engine::Handle<RackVial> vial, engine::Vec3 start);
    engine::Routine CheckFinish();
    bool Busy(const RackVial* vial) const;
    static void Upright(RackVial& vial, engine::Vec3 start);

    engine::Handle<RackVial> tempPiece_;
    engine::Vec3 tempStartPosition_{};
    engine::Vec2 dragStartPosition_{};
    std::vector<Pour> pours_;
};

} // namespace game
