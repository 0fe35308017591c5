/*
 * Keeps the callbacks of other subsystems in one process-wide table and calls them when the store
 * reports something. Registration replaces or appends an entry under its owner's name; a report
 * walks the matching list. The failed ad-removal offer is a single slot whose answer goes back to
 * the asker.
 */
#include "game/economy/StoreHooks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

namespace {

template <class Hook>
using HookList = std::vector<std::pair<std::string, Hook>>;

// Registration, not game state: filled once per process like the type registry.
struct StoreHookTable {
    HookList<StoreHooks::Busy> busy;
    HookList<StoreHooks::PricesRead> pricesRead;
    HookList<StoreHooks::Granted> granted;
    StoreHooks::FailedAdRemoval failedAdRemoval = nullptr;
};

StoreHookTable& storeHooks() {
    // Built on first use, so a registration made during static initialisation still finds the
    // table.
    static StoreHookTable table;
    return table;
}

template <class Hook>
void putHook(HookList<Hook>& list, const std::string& owner, Hook hook) {
    auto it = std::find_if(list.begin(), list.end(), [&owner](const auto& e) { return e.first == owner; });
    // Replacing in place keeps the owner's position in the calling order; a null hook silences
    // that owner.
    if (it != list.end()) it->second = hook;
    else list.emplace_back(owner, hook);
}

template <class Hook, class... Args>
void callHooks(const HookList<Hook>& list, Args&&... args) {
    // Adding to the vector could invalidate the running loop, so a hook added during a call is
    // first called next time.
    const HookList<Hook> copy = list; // a hook may add another
    for (const auto& [owner, hook] : copy)
        if (hook) hook(args...);
}

} // namespace

void StoreHooks::onBusy(const std::string& owner, Busy hook) { putHook(storeHooks().busy, owner, hook); }
void StoreHooks::onPricesRead(const std::string& owner, PricesRead hook) { putHook(storeHooks().pricesRead, owner, hook); }
void StoreHooks::onGranted(const std::string& owner, Granted hook) { putHook(storeHooks().granted, owner, hook); }
void StoreHooks::setFailedAdRemovalOffer(FailedAdRemoval offer) { storeHooks().failedAdRemoval = offer; }

void StoreHooks::busy(bool running) { callHooks(storeHooks().busy, running); }
void StoreHooks::pricesRead(engine::World& world) { callHooks(storeHooks().pricesRead, world); }
void StoreHooks::granted() { callHooks(storeHooks().granted); }

bool StoreHooks::offerForFailedAdRemoval() {
    const FailedAdRemoval offer = storeHooks().failedAdRemoval;
    return offer && offer();
}

} // namespace game
