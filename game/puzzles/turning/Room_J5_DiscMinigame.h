#pragma once
// The icon discs of Room J5: turning dials of six states, 0.18 s a turn,
// settling two frames and firing "pieceRelease" after each turn. Then the
// lamps of `feedbacks` show which discs are home (state 0; lamps 10 and 11
// disc 2, 5, 6 and 9 disc 3, 7 disc 4, 2 disc 6, 0 discs 2 and 3, 1 discs 3
// and 4, 4 discs 3 and 6, 3 discs 4 and 6), and the discs are solved when
// at every point of `triggerPoints` (points of the board's own space, so that
// it plays wherever its close-up opens) the first two icon colliders within
// 0.35 (on `puzzleLayerMask`) show the same icon; a point with fewer than
// two passes. Fewer than seven discs or twelve lamps is reported at wake;
// the lamps and discs missing are left out.

#include "game/puzzles/turning/Room_J5_DiscTrigger.h"
#include "game/puzzles/turning/TurningDialsMinigame.h"

#include <cstdint>
#include <vector>

namespace game {

class Room_J5_DiscMinigame : public TurningDialsMinigame {
public:
    static constexpr int kDiscs = 7;
    static constexpr int kLamps = 12;
    static constexpr float kMeetRadius = 0.35f;

    Room_J5_DiscMinigame();

    std::vector<engine::Vec3> triggerPoints;
    std::vector<engine::Handle<engine::GameObject>> feedbacks;
    uint32_t puzzleLayerMask = 0xffffffffu;

    void awake() override;
    void CheckFinish() override;
    void SetFeedbacks();
    // Whether the icons meeting at `point` match.
    bool Matches(engine::Vec3 point) const;
    std::string Unsolvable() const override;

protected:
    void Turned() override;

private:
    bool Home(size_t disc) const;
};

} // namespace game
