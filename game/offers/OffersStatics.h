#pragma once
// The offers subsystem's process-wide values: the instance handles of its
// singletons and the event the ads part raises when the offer video
// location finished loading. Main thread only; resetGameState puts each
// back to the value written here.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/GameState.h"

namespace game {

class NewSpecialOfferTrigger;

struct OffersStatics {
    engine::Handle<NewSpecialOfferTrigger> newSpecialOfferTrigger;
    engine::Event<> newSPOfferVideoLoadedEvent;

    bool operator==(const OffersStatics&) const = default;
};

inline StateOwner<OffersStatics> offersStatics{"offers"};

} // namespace game
