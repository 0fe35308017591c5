/*
 * Describes CorvaneServer to the engine's type registry as a Behaviour, tying text names to member
 * pointers so that its settings and its start, stop and broadcast calls can be reached by name.
 */
#include "game/testing/server/ServerTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/testing/server/CorvaneServer.h"

namespace game {

void registerTestServerTypes() {
    using testing::CorvaneServer;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The strings are separate from the C++ names: data that sets "port" depends on the string,
    // not on the member's spelling.
    reg.addComponent<CorvaneServer, engine::Behaviour>("CorvaneServer")
        .field("port", &CorvaneServer::port)
        .field("bindAddress", &CorvaneServer::bindAddress)
        .field("token", &CorvaneServer::token)
        .field("maxQueuedBytes", &CorvaneServer::maxQueuedBytes)
        .field("pauseQueuedBytes", &CorvaneServer::pauseQueuedBytes)
        .field("messagesPerFrame", &CorvaneServer::messagesPerFrame)
        .method("StartServer", &CorvaneServer::StartServer)
        .method("StopServer", &CorvaneServer::StopServer)
        .method("BroadcastObjectTree", &CorvaneServer::BroadcastObjectTree);
}

} // namespace game
