/*
 * Keeps the shared adapter list in testingStatics and runs each adapter's set-up and tear-down as
 * it enters or leaves. Lookups go through the front of the list, so removing the first adapter
 * makes the next one current. Discovery feeds the same registerAdapter path as direct
 * registration.
 */
#include "game/testing/adapters/AdapterRegistry.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <exception>

namespace game::testing {

namespace {
constexpr const char* kTag = "CorvaneUTester";
std::vector<std::shared_ptr<IGameAdapter>>& list() { return testingStatics.adapters; }
} // namespace

IGameAdapter* AdapterRegistry::current() { return list().empty() ? nullptr : list().front().get(); }

IReadinessAdapter* AdapterRegistry::currentReadiness() {
    IGameAdapter* adapter = current();
    return adapter ? adapter->getReadinessAdapter() : nullptr;
}

IIdentityAdapter* AdapterRegistry::currentIdentity() {
    IGameAdapter* adapter = current();
    return adapter ? adapter->getIdentityAdapter() : nullptr;
}

// This is the live list, not a copy, so later registrations and removals show through the
// reference and can invalidate iterators into it.
const std::vector<std::shared_ptr<IGameAdapter>>& AdapterRegistry::all() { return list(); }

void AdapterRegistry::registerAdapter(std::shared_ptr<IGameAdapter> adapter) {
    if (!adapter) return;
    if (std::find(list().begin(), list().end(), adapter) != list().end()) return;
    // Listed before initialize runs, so an adapter that is first in the list can already be found
    // through current() during its own set-up.
    list().push_back(adapter);
    adapter->initialize();
    engine::Log::info(kTag, "Adapter registered: " + adapter->gameName());
}

void AdapterRegistry::unregisterAdapter(const IGameAdapter* adapter) {
    auto it = std::find_if(list().begin(), list().end(), [&](const auto& a) { return a.get() == adapter; });
    if (it == list().end()) return;
    // Keeps the adapter alive past the erase, since shutdown and gameName are still called on it.
    // During shutdown the list no longer contains it.
    std::shared_ptr<IGameAdapter> held = *it;
    list().erase(it);
    held->shutdown();
    engine::Log::info(kTag, "Adapter unregistered: " + held->gameName());
}

int AdapterRegistry::discoverAndRegister() {
    int count = 0;
    // A copy, so the loop stays valid if an adapter's initialize adds another type to the table;
    // such a type waits for the next discovery.
    const std::vector<AdapterType> types = testingStatics.adapterTypes;
    for (const AdapterType& type : types) {
        // Compares the dynamic type exactly, so a registered subclass does not count as its base.
        // The list is searched afresh for each entry: if the table holds the same type twice, the
        // first registers and the second is skipped.
        bool registered = std::any_of(list().begin(), list().end(), [&](const auto& a) { return typeid(*a) == *type.type; });
        if (registered) continue;
        try {
            registerAdapter(type.create());
            ++count;
        } catch (const std::exception& e) {
            engine::Log::error(kTag, "Failed to instantiate adapter " + type.name + ": " + e.what());
        }
    }
    if (count == 0)
        engine::Log::info(kTag, "No game adapters found. Game-specific features will be unavailable.");
    else
        engine::Log::info(kTag, "Discovered " + std::to_string(count) + " adapter(s).");
    return count;
}

std::vector<std::string> AdapterRegistry::getRegisteredAdapterNames() {
    std::vector<std::string> names;
    for (const auto& a : list()) names.push_back(a->gameName());
    return names;
}

void AdapterRegistry::clear() {
    // Walks the live list, so a shutdown called from here must not register or unregister
    // adapters.
    for (const auto& a : list()) {
        try {
            a->shutdown();
        } catch (...) {
            // A failing shutdown does not keep the adapter listed.
        }
    }
    list().clear();
}

} // namespace game::testing
