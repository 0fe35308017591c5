#pragma once
// The relay's event: it carries one string (an object name) to the
// listeners code adds and to the calls authored in data. A data call
// without a constant argument whose method takes a string receives the
// name; the others run with their own argument.
//
// JSON: {"calls": [<PersistentCall>...]}

#include "engine/core/Event.h"
#include "engine/core/PersistentCall.h"

#include <string>
#include <vector>

namespace game {

class MyMultiEvent : public engine::Event<std::string> {
public:
    std::vector<engine::PersistentCall> calls; // from data, run after the code listeners

    void raise(const std::string& objectName) const;
};

} // namespace game
