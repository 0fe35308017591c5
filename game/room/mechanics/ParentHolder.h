#pragma once
// An object that re-parenting objects with the same id move under; it joins
// the registry when it starts and never leaves (lookups skip gone ones).

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace game {

class ParentHolder : public engine::Behaviour {
public:
    std::string parentId;

    void start() override { roomStatics.parentHolders.emplace_back(this); }

    // The first registered holder with `id` that still exists; null when none.
    static ParentHolder* Find(std::string_view id);
};

} // namespace game
