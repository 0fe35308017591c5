#pragma once
// What the hints add to the economy: the helper's pack (a pack whose
// product id names "quenby_help") renews the helper instead of granting
// rewards.

namespace game {

void registerHintGrants();

} // namespace game
