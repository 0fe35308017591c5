#pragma once
// One link of the zoom-zone tree: the trigger (or crafting zone) it stands
// for and the links found inside the content of the zone it opens.

#include "engine/core/Handle.h"

#include <vector>

namespace game {

class ZoomZoneClickObject;

struct ZoomZoneLinking {
    bool foldTask = false;
    engine::Handle<ZoomZoneClickObject> zzco;
    std::vector<ZoomZoneLinking> zoomZones;
};

} // namespace game
