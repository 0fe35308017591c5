/*
 * Scans the shared registry in registration order, so the earliest living match wins.
 */
#include "game/room/mechanics/ParentHolder.h"

namespace game {

ParentHolder* ParentHolder::Find(std::string_view id) {
    for (const auto& handle : roomStatics.parentHolders)
        if (ParentHolder* holder = handle.get(); holder && holder->parentId == id) return holder;
    return nullptr;
}

} // namespace game
