#pragma once

namespace game {

// The battle pass's components and records, by the names data uses.
void registerBattlePassTypes();

} // namespace game
