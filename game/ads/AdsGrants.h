#pragma once
// What the ads add to the economy: the no-banner period a video buys, the
// banner hidden once ads are removed, and the rewarded videos economy items
// are bought for.

namespace game {

void registerAdsGrants();

} // namespace game
