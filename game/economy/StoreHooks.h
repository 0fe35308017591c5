#pragma once
// What the store manager (MyIAPManager) tells the subsystems above it: a
// store purchase is running or ended (the open shop shows its spinner),
// the prices were read (the shown shop pages sort again), an order was
// granted (an open battle-pass dialog shows the track as it now stands);
// and the one thing it asks: whether a failed ad-removal purchase is
// offered another way (the ads' no-banner period for a video). Each
// subsystem adds its hooks when it registers its types; adding again under
// the same owner replaces the hook. Process-wide like GrantHandlers; main
// thread only.

#include <string>

namespace engine {
class World;
}

namespace game {

class StoreHooks {
public:
    using Busy = void (*)(bool running);
    using PricesRead = void (*)(engine::World& world);
    using Granted = void (*)();
    // True when it offered something in place of the failed purchase.
    using FailedAdRemoval = bool (*)();

    static void onBusy(const std::string& owner, Busy hook);
    static void onPricesRead(const std::string& owner, PricesRead hook);
    static void onGranted(const std::string& owner, Granted hook);
    static void setFailedAdRemovalOffer(FailedAdRemoval offer);

    static void busy(bool running);
    static void pricesRead(engine::World& world);
    static void granted();
    // False without an offer.
    static bool offerForFailedAdRemoval();
};

} // namespace game
