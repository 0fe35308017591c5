#pragma once
// What the offers add to the economy: the remote-configured offers' store
// products and marked items (NewSpecialOfferDelivery), the offer shown
// when the balance runs low, and the offers that stop selling ad removal
// once ads are removed.

namespace game {

void registerOfferGrants();

} // namespace game
