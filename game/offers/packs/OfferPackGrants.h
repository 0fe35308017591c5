#pragma once
// What the offer packs add to the economy: a bought starter, standard or
// timed pack is no longer offered, and the video offers (for non-watchers
// and the backup offer) grant the rewards their dialog showed.

namespace game {

void registerOfferPackGrants();

} // namespace game
