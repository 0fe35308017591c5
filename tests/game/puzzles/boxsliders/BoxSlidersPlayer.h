#pragma once
// The player of the placed Room_S2_SlidersController: its solve and its wrong move, worked out from
// its authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/boxsliders/Room_S2_SlidersController.h"

namespace room_puzzle_test {

class BoxSlidersPlayer : public PlacedPuzzleTable<BoxSlidersPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // `p` grabbed where it is and let go at local x `localX` of its parent.
    void slide(game::Room_S2_SlidersMainPiece& p, float localX) {
        const engine::GameObject* o = p.gameObject();
        const Vec3 local = o->transform().localPosition();
        const engine::Transform* parent = o->transform().parent();
        const Vec3 to = parent ? parent->transformPoint({localX, local.y, local.z}) : Vec3{localX, local.y, local.z};
        press(xy(o));
        moveTo({to.x, to.y});
        release({to.x, to.y});
    }
    // The other pieces first, then the main pieces, which finish nothing, then
    // one other piece let go where it is.
    std::string solveSliders(engine::GameObject* o) {
        auto& sliders = *o->getComponent<game::Room_S2_SlidersController>();
        game::Room_S2_SlidersMainPiece* last = nullptr;
        for (bool main : {false, true})
            for (const auto& h : sliders.allSliders)
                if (h->mainPiece == main) {
                    slide(*h, h->targetX);
                    if (!main) last = h.get();
                }
        if (!last) return "no piece checks the board";
        step(5);
        if (sliders.finished()) return "the main piece's release finished";
        tap(last->gameObject());
        for (const auto& h : sliders.allSliders)
            if (!h->OnTarget()) return h->gameObject()->name() + " is off its target";
        return {};
    }
    std::string slideOffItsTarget(engine::GameObject* o) {
        auto& sliders = *o->getComponent<game::Room_S2_SlidersController>();
        for (const auto& h : sliders.allSliders)
            if (!h->mainPiece) {
                slide(*h, h->targetX + 0.6f);
                return h->OnTarget() ? "the piece did not move off its target" : "";
            }
        return "no piece checks the board";
    }
};

} // namespace room_puzzle_test
