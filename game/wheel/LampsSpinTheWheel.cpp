/*
 * Blinks the rim by toggling one flag on a repeating call and redrawing every lamp from it.
 * Nothing is stored per lamp, so a redraw fully replaces the pattern before it.
 */
#include "game/wheel/LampsSpinTheWheel.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void LampsSpinTheWheel::start() {
    // A different count is just logged; ShowPattern loops over the children that exist.
    if (static_cast<int>(gameObject()->children().size()) != kLamps)
        engine::Log::warning("SpinTheWheel", "the rim has " + std::to_string(gameObject()->children().size()) + " lamps, not " +
                                                 std::to_string(kLamps));
    invokeRepeating("Blink", kFirstBlink, kBlinkPeriod);
}

void LampsSpinTheWheel::Blink() { ShowPattern(!lit); }

void LampsSpinTheWheel::ShowPattern(bool evenLit) {
    lit = evenLit;
    const auto& lamps = gameObject()->children();
    for (size_t i = 0; i < lamps.size(); ++i) {
        // With evenLit, lamps 0, 2, 4 show image 2 and lamps 1, 3, 5 show image 0.
        const size_t image = evenLit && i % 2 == 0 ? 2 : 0;
        const auto& images = lamps[i]->children();
        for (size_t k = 0; k < images.size(); ++k) images[k]->setActive(k == image);
    }
}

} // namespace game
