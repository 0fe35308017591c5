#pragma once
// The registered game adapters, in registration order. The first one is the
// current adapter and the only one ever consulted; none is registered at
// start. Discovery creates the adapter types added to its table (in the order
// added) whose exact type is not registered yet. Main thread only.

#include "game/testing/TestingStatics.h"
#include "game/testing/adapters/IGameAdapter.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

class AdapterRegistry {
public:
    static IGameAdapter* current();
    // The current adapter's narrower adapters; null when there is none.
    static IReadinessAdapter* currentReadiness();
    static IIdentityAdapter* currentIdentity();
    static const std::vector<std::shared_ptr<IGameAdapter>>& all();
    // Ignores null and an adapter already in the list; otherwise appends it,
    // initializes it and logs.
    static void registerAdapter(std::shared_ptr<IGameAdapter> adapter);
    // Removes, shuts down and logs; nothing when it is not in the list.
    static void unregisterAdapter(const IGameAdapter* adapter);
    // Creates and registers each table type without a registered adapter; returns the
    // number registered (a type whose maker throws is logged and skipped).
    static int discoverAndRegister();
    static std::vector<std::string> getRegisteredAdapterNames();
    // Shuts every adapter down (ignoring what each throws) and empties the list.
    static void clear();

    template <class T> static void addAdapterType(std::string name) {
        testingStatics.adapterTypes.push_back(
            AdapterType{std::move(name), &typeid(T), [] { return std::shared_ptr<IGameAdapter>(std::make_shared<T>()); }});
    }
};

} // namespace game::testing
