#pragma once
// What the battle pass adds to the economy: the durable store item that
// sells the pass ("battle_pass") unlocks it besides removing ads, and the
// open level-done dialog follows every store grant.

namespace game {

void registerBattlePassGrants();

} // namespace game
