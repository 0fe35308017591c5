/*
 * Binds the slider and its board to string names in the shared type registry. The strings are
 * separate from the C++ names, so renaming a member does not rename its entry.
 */
#include "game/puzzles/sliders/SliderTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/sliders/CupboardSliders.h"

namespace game {

void registerSliderTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<CupboardSlider, engine::Behaviour>("CupboardSlider")
        .field("ID", &CupboardSlider::ID)
        .field("slider_FinalPos", &CupboardSlider::slider_FinalPos)
        .field("FinishPos", &CupboardSlider::FinishPos)
        .field("isOnPosition", &CupboardSlider::isOnPosition)
        .field("tolerance", &CupboardSlider::tolerance);
    // The base given is MiniGameInputController, an ancestor of the board; its direct base,
    // OnceFinishedController, is not named here.
    reg.addComponent<CupboardSliders, MiniGameInputController>("CupboardSliders")
        .field("sliders", &CupboardSliders::sliders)
        .field("minY", &CupboardSliders::minY)
        .field("maxY", &CupboardSliders::maxY)
        .field("releaseReaction", &CupboardSliders::releaseReaction)
        .method("CheckFinish", &CupboardSliders::CheckFinish);
}

} // namespace game
