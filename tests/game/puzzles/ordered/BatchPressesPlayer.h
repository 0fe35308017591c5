/*
 * Enters batches of key values by tapping, and answers with an empty string or the reason a step
 * failed. Both moves go through pressBatch, which finds a key for each value and waits out its
 * push. The solve enters the wanted values and waits for the judgement. The wrong move enters them
 * in a turned order, checks that extra presses are refused on the way, and then that the batch is
 * empty and the keys are back at rest.
 */
#pragma once
// The player of the placed BatchPresses: its solve and its wrong move, worked out from its authored
// data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/ordered/BatchPresses.h"
#include "game/puzzles/ordered/OrderedPresses.h"
#include <algorithm>
#include <map>
#include <set>

namespace room_puzzle_test {

class BatchPressesPlayer : public PlacedPuzzleTable<BatchPressesPlayer> {
public:
    static const Design kDesigns[];

    // A static array can be a template argument, which a string literal cannot; the design table
    // hands it to fixed.
    static constexpr char kNone[] = "";

    // Presses a key of `value` that is out, and lets its slide and judgement run.
    std::string pressBatch(game::BatchPresses& batch, const std::vector<int>& values, bool waitForJudge) {
        for (int v : values) {
            auto key = std::find_if(batch.buttons.begin(), batch.buttons.end(), [&](const auto& k) {
                const auto* c = k->gameObject()->template getComponent<engine::Collider2D>();
                // Several keys may share a value, so the enabled collider picks one that can still
                // be tapped.
                return k->BtnIndex == v && c && c->enabled();
            });
            if (key == batch.buttons.end()) return "no key of value " + std::to_string(v) + " is out";
            tap((*key)->gameObject());
            wait(batch.pushSeconds + 0.05);
        }
        // Covers the judgement and a slide back out; the wrong move passes false because it must
        // look at the full batch before it is judged.
        if (waitForJudge) wait(batch.judgeSeconds + batch.pushSeconds + 0.1);
        return {};
    }
    std::string solveBatch(engine::GameObject* o) {
        auto& batch = *o->getComponent<game::BatchPresses>();
        return pressBatch(batch, batch.wanted, true);
    }
    std::string pressAWrongBatch(engine::GameObject* o) {
        auto& batch = *o->getComponent<game::BatchPresses>();
        std::vector<int> wrong = batch.wanted;
        // Turning by one place keeps the same values, so the keys for them exist: 1, 2, 3 becomes
        // 2, 3, 1. A code of equal values would not change, hence the check that follows.
        std::rotate(wrong.begin(), wrong.begin() + 1, wrong.end());
        if (wrong == batch.wanted) return "the code reads the same turned";
        // Taken before the first value may be erased below, so it stays the size of a whole batch.
        const size_t full = wrong.size();
        std::vector<Vec2> rests;
        // Recorded before any press, in the order of buttons, for the comparison at the end.
        for (const auto& k : batch.buttons) rests.push_back(xy(k->gameObject()));
        if (batch.pushSeconds > 0) { // a plate pushed in takes no second press
            auto key = std::find_if(batch.buttons.begin(), batch.buttons.end(),
                                    [&](const auto& k) { return k->BtnIndex == wrong[0]; });
            if (key == batch.buttons.end()) return "no plate of value " + std::to_string(wrong[0]);
            engine::GameObject* plate = (*key)->gameObject();
            tap(plate);
            wait(batch.pushSeconds + 0.05);
            tap(plate);
            wait(batch.pushSeconds + 0.05);
            if (batch.batch().size() != 1) return "a pushed plate was pressed again";
            // This value is already in the batch, so only the rest is pressed: 2, 3, 1 leaves 3,
            // 1.
            wrong.erase(wrong.begin());
        }
        if (std::string why = pressBatch(batch, wrong, false); !why.empty()) return why;
        if (batch.judgeSeconds > 0) {
            if (!batch.busy()) return "a full batch did not wait for its judgement";
            tap(batch.buttons.at(0)->gameObject());
            // The extra tap must leave the count at the full size while the judgement is pending.
            if (batch.batch().size() != full) return "a press was taken while the batch waited";
        }
        wait(batch.judgeSeconds + batch.pushSeconds + 0.1);
        if (!batch.batch().empty()) return "the wrong batch was not emptied";
        if (batch.batchObj && batch.batchObj->activeSelf()) return "the mixture stays after a wrong batch";
        for (size_t k = 0; k < batch.buttons.size(); ++k) {
            const Vec2 at = xy(batch.buttons[k]->gameObject());
            if (std::abs(at.x - rests[k].x) > 1e-3f || std::abs(at.y - rests[k].y) > 1e-3f)
                return batch.buttons[k]->gameObject()->name() + " did not come back out";
        }
        return {};
    }
};

} // namespace room_puzzle_test
