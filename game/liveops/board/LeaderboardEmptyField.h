#pragma once
// The spacer between two leaderboard rows: off (height 0), full size, or
// growing or shrinking towards them at `speed` units a second. The height
// is the vertical size of its rect, applied every frame.

#include "engine/core/Behaviour.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

class LeaderboardEmptyField : public engine::Behaviour {
public:
    enum class State { off = 0, expanding = 1, fullsize = 2, shrinking = 3 };

    float targetHeight = 160;
    float speed = 300;
    float size = 0;
    State emptyFieldState = State::off;

    void SetFullSize();
    void DisableEmpty();
    void ShrinkEmpty() { emptyFieldState = State::shrinking; }
    void ExpandEmpty() { emptyFieldState = State::expanding; }

    void update() override;

private:
    void applySize();
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::LeaderboardEmptyField::State, off, expanding, fullsize, shrinking);
