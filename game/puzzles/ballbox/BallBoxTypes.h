#pragma once
// Registers the ball box (its controller, groups and balls) with the type registry.

namespace game {

void registerBallBoxTypes();

} // namespace game
