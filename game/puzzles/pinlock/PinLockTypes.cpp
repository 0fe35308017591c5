/*
 * Registers the pin, the clip and the minigame with their data fields; the run state `current_`
 * and `brojac_` is not among them. The minigame is registered under MiniGameInputController, which
 * it inherits through OnceFinishedController.
 */
#include "game/puzzles/pinlock/PinLockTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/pinlock/PinLockMinigame.h"

namespace game {

void registerPinLockTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<LockPin, engine::Behaviour>("LockPin").field("index", &LockPin::index).field("up", &LockPin::up);
    reg.addComponent<LockClip, engine::Behaviour>("LockClip");
    reg.addComponent<PinLockMinigame, MiniGameInputController>("PinLockMinigame")
        .field("VrhSpajalice", &PinLockMinigame::VrhSpajalice)
        .field("klipObjects", &PinLockMinigame::klipObjects)
        .field("wanted", &PinLockMinigame::wanted)
        .field("trail", &PinLockMinigame::trail);
}

} // namespace game
