/*
 * Describes the clock components to the type registry, pairing each registered name with a member
 * pointer. The names are separate strings, so renaming a C++ member leaves its registered name as
 * it was.
 */
#include "game/puzzles/clocks/ClockTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/clocks/AnalogClockMinigame.h"
#include "game/puzzles/clocks/DigitalClockMinigame.h"

namespace game {

void registerClockTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<ClockHand, engine::Behaviour>("ClockHand")
        .field("kazaljka", &ClockHand::kazaljka)
        .field("pivot", &ClockHand::pivot)
        .field("offset", &ClockHand::offset)
        .field("onPosition", &ClockHand::onPosition);
    // The base given is MiniGameInputController, which the class reaches through
    // OnceFinishedController; the digital clock below is registered the same way.
    reg.addComponent<AnalogClockMinigame, MiniGameInputController>("AnalogClockMinigame")
        .field("kazaljke", &AnalogClockMinigame::kazaljke)
        .method("CheckFinish", &AnalogClockMinigame::CheckFinish);
    // The clock and its digits call CheckFinish and SetAllGreen on a digit directly, so neither is
    // registered; CorrectNumber is, and the digital clock's own code does not call it.
    reg.addComponent<ClockDigit, engine::Behaviour>("ClockDigit")
        .field("ID", &ClockDigit::ID)
        .field("currentIndex", &ClockDigit::currentIndex)
        .field("finishIndex", &ClockDigit::finishIndex)
        .field("numbers", &ClockDigit::numbers)
        .field("zelenaStrelica", &ClockDigit::zelenaStrelica)
        .field("narandzastaStrelica", &ClockDigit::narandzastaStrelica)
        .field("crvenaStrelica", &ClockDigit::crvenaStrelica)
        .method("CorrectNumber", &ClockDigit::CorrectNumber);
    reg.addComponent<DigitalClockMinigame, MiniGameInputController>("DigitalClockMinigame")
        .field("numbers", &DigitalClockMinigame::numbers)
        .field("releaseReaction", &DigitalClockMinigame::releaseReaction)
        .method("CheckFinish", &DigitalClockMinigame::CheckFinish);
}

} // namespace game
