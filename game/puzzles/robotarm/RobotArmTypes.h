#pragma once
// Registers the robot arm's types.

namespace game {

void registerRobotArmTypes();

} // namespace game
