#pragma once
// What the ads add to the economy: the no-banner period a video buys, the
// banner hidden once ads are removed, the rewarded videos economy items
// are bought for, and the no-banner period offered when buying ad removal
// failed.

namespace game {

void registerAdsGrants();

} // namespace game
