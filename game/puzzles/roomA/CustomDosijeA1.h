#pragma once
// Room A1's dossier: the scene calls DosijeClose when the dossier is shut.
// The first call fires "DosijeClosed" and sets `reactionInvoked`; later calls
// (and any call once the flag is set by the scene) fire nothing, so the
// reaction is heard at most once per load of the room.

#include "engine/core/Behaviour.h"

namespace game {

class CustomDosijeA1 : public engine::Behaviour {
public:
    static constexpr const char* kClosedReaction = "DosijeClosed";

    bool reactionInvoked = false;

    void DosijeClose();
};

} // namespace game
