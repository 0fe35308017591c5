#pragma once
// Bound in the first room: when the story is off, the room's envelope is
// already in the evidence record or no envelope was placed in the room,
// finishes the task collection "EnvelopeClick" and refreshes the
// collections, so the room does not wait for an envelope that will not
// appear.

#include "engine/core/Behaviour.h"

namespace game {

class EnvelopeClickA1Helper : public engine::Behaviour {
public:
    static constexpr const char* kTaskName = "EnvelopeClick";
    void TestInvoke();
};

} // namespace game
