#pragma once
// Six coins on six places that form four overlapping rings of three places
// (up-left, up-right, down-left, down-right; place 2 lies on all four, places
// 0, 1 and 3 on two, places 4 and 5 on one). A tap on a ring's button turns
// that ring's coins one place on in `time` seconds (0.2), taps being refused
// meanwhile; the button looks pressed while held, and every release on a
// button fires "pieceRelease", during a turn too. The puzzle is solved when
// each place holds the coin `finalList` names for it, tested at the end of
// each turn. A skip finishes, then shows `finalObj` instead of `puzleObj`.
// `coins` names the coin on each place, so the rings always agree on the
// places they share. Data that no turns can solve (a coin missing or twice,
// a wanted arrangement of odd parity, since every turn is a 3-cycle) and a
// button without exactly one ring are reported at wake; such a button turns
// the first of its rings.

#include "game/puzzles/coinrings/CoinRingButton.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class CoinRings : public OnceFinishedController {
public:
    static constexpr size_t kPlaces = 6;
    static constexpr float kPressedScale = 1.0f / 1.1f;
    // The places of each ring by slot: slot 0's coin goes to slot 1, 1 to 2, 2 to 0.
    static constexpr std::array<std::array<size_t, 3>, 4> kRings{{
        {2, 4, 3}, // up-left
        {2, 5, 1}, // up-right
        {2, 0, 3}, // down-left
        {2, 0, 1}, // down-right
    }};

    std::vector<engine::Handle<engine::GameObject>> coins;     // the coin on each place
    std::vector<engine::Handle<engine::GameObject>> finalList; // the coin wanted on each place
    std::vector<engine::Handle<CoinRingButton>> buttons;      // checked at wake
    engine::Handle<engine::GameObject> puzleObj;
    engine::Handle<engine::GameObject> finalObj;
    float time = 0.2f;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void OnControllerDisabled() override;
    void CheckFinish();
    std::string Unsolvable() const override;

    bool turning() const { return turning_ >= 0; }

private:
    // The ring a button turns: down-left, down-right, up-left, up-right first; -1 for none.
    static int RingOf(const CoinRingButton& button);
    engine::Routine Turn();
    // Puts the turning ring's coins where the turn ends and moves them on a place.
    void EndTurn();

    engine::Handle<CoinRingButton> pressed_;
    int turning_ = -1;
    std::array<engine::Vec3, 3> from_{};
};

} // namespace game
