/*
 * Wraps a catalogue look-up in an operation of its own, completed only after the caller's shared
 * list is filled.
 */
#include "game/level/content/AddressableLocationLoader.h"

#include "game/EngineAccess.h"

namespace game {

engine::AsyncOperation<> AddressableLocationLoader::GetAll(
    const std::string& label, std::shared_ptr<std::vector<engine::ContentLocation>> locations) {
    auto done = engine::AsyncOperation<>::create();
    engine::Catalogue* content = catalogue();
    if (!content) {
        done.fail("no content");
        return done;
    }
    // The callback holds done and locations by value, so both stay alive when the look-up
    // completes after this method returned.
    content->locate({label}).onCompleted([done, locations](const auto& lookup) {
        if (!lookup.succeeded()) {
            done.fail(lookup.error());
            return;
        }
        for (const engine::ContentLocation& location : *lookup.result()) locations->push_back(location);
        done.succeed({});
    });
    return done;
}

} // namespace game
