/*
 * Puts the panel into its loading state whenever it is enabled and leaves it there until some
 * caller runs StopLoading.
 */
#include "game/startup/pc/SteamHighscoreUIScript.h"

#include "game/startup/pc/SteamLeaderboardSlotScript.h"

namespace game {

namespace {

// An empty handle is skipped, so unassigned panel parts are harmless.
void show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

} // namespace

void SteamHighscoreUIScript::awake() { instance = this; }

void SteamHighscoreUIScript::onEnable() { BtnBeginFillLeaderboardGlobal(); }

void SteamHighscoreUIScript::BtnBeginFillLeaderboardGlobal() {
    show(content, false);
    show(playerStats, false);
    show(loading, true);
}

void SteamHighscoreUIScript::StopLoading() { show(loading, false); }

} // namespace game
