/*
 * Keeps the shared list in roomStatics that Find scans in order of enabling, so the earliest
 * enabled of two holders with one id wins.
 */
#include "game/room/mechanics/FollowObjectHolder.h"

#include <algorithm>

namespace game {

void FollowObjectHolder::onEnable() { roomStatics.followObjectHolders.emplace_back(this); }

void FollowObjectHolder::onDisable() {
    auto& holders = roomStatics.followObjectHolders;
    // Handles whose holder is already gone are dropped in the same pass, so the list doesn't
    // collect dead entries.
    holders.erase(std::remove_if(holders.begin(), holders.end(), [this](const auto& h) { return !h || h.get() == this; }),
                  holders.end());
}

FollowObjectHolder* FollowObjectHolder::Find(std::string_view id) {
    for (const auto& handle : roomStatics.followObjectHolders)
        if (FollowObjectHolder* holder = handle.get(); holder && holder->followObjectId == id) return holder;
    return nullptr;
}

} // namespace game
