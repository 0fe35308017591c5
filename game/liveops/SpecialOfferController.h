#pragma once
// The older offers' controller lives with the offer packs.
#include "game/offers/packs/SpecialOfferController.h"
