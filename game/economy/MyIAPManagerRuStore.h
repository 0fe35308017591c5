#pragma once
// The second store's manager: when Constants::useRuStorePurchases is set
// (before the store manager starts), MyIAPManager buys, confirms and
// recovers through `store` instead of the platform store, on the same road:
// each order is verified, granted once through the economy, marked
// granted in the same save and only then confirmed, so a paid order is
// delivered exactly once per install whatever its item type, and from the
// main thread only. Without `store` the platform store serves. The first
// instance is the one; a later one removes itself.

#include "game/economy/EconomyStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "platform/store/Store.h"

#include <memory>

namespace game {

class MyIAPManagerRuStore : public engine::Behaviour {
public:
    static inline engine::Handle<MyIAPManagerRuStore>& instance = economyStatics.secondStoreManager;

    std::shared_ptr<platform::Store> store;

    void awake() override;
    void onDestroy() override;
};

} // namespace game
