#pragma once
// Registers the zoom-zone types (controller, click object, zone links and
// the two material markers) with the fields and methods data may name.

namespace game {

void registerZoomTypes();

} // namespace game
