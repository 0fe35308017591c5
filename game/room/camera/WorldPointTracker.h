#pragma once
// Pins its object to a corner of a sprite (taken as centred on its
// position) each frame and records how far that corner has travelled from
// where it was at start: the largest and smallest x and y offsets so far
// (both start at zero).

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

class WorldPointTracker : public engine::Behaviour {
public:
    enum class Corner { top_right = 0, top_left = 1, bot_right = 2, bot_left = 3 };

    engine::Handle<engine::SpriteRenderer> sprite;
    Corner corner = Corner::top_right;
    engine::Vec3 startPosition{};
    engine::Vec3 worldPosition{};
    engine::Vec3 maxMovement{};
    engine::Vec3 minMovement{};

    void start() override;
    void update() override;
    engine::Vec3 CornerPosition() const;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::WorldPointTracker::Corner, top_right, top_left, bot_right, bot_left);
