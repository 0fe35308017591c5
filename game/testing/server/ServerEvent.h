#pragma once
// What a network thread hands to the main thread: a client came (after its
// token when one is asked), a command, or a query.

#include "game/testing/protocol/Command.h"

#include <memory>

namespace game::testing {

class ClientConnection;

struct ServerEvent {
    enum class Kind { Connected, Command, ObjectTreeQuery, CapabilitiesQuery };

    Kind kind = Kind::Connected;
    std::shared_ptr<ClientConnection> connection;
    Command command; // Kind::Command only
};

} // namespace game::testing
