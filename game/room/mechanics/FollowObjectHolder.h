#pragma once
// An object that followers with the same id follow; it is in the registry
// while enabled.

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace game {

class FollowObjectHolder : public engine::Behaviour {
public:
    std::string followObjectId;

    void onEnable() override;
    void onDisable() override;

    // The first registered holder with `id`; null when none is.
    static FollowObjectHolder* Find(std::string_view id);
};

} // namespace game
