#pragma once
// Registers the offer packs' types that data may name, with the fields data
// may set and the methods data and delayed calls may call by name. Calling
// it again is harmless.

namespace game {

void registerOfferPacksTypes();

} // namespace game
