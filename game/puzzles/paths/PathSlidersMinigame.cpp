/*
 * Polls the sliders every frame until all have reached their trigger points, then finishes. A skip
 * moves them to their ends and handles their triggers before finishing.
 */
#include "game/puzzles/paths/PathSlidersMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

bool pulled(DraggableOnLineObject& slider) {
    // Called for its effect on `value`, which is read next; the returned result is not used.
    slider.GetValue();
    return slider.triggerPoint >= 0 && slider.value >= slider.triggerPoint;
}

} // namespace

bool PathSlidersMinigame::AllPulled() const {
    for (const auto& handle : sliders) {
        DraggableOnLineObject* slider = handle.get();
        if (!slider || !pulled(*slider)) return false;
    }
    // An empty list counts as not pulled, so the puzzle does not finish on its first frame.
    return !sliders.empty();
}

void PathSlidersMinigame::update() {
    OnceFinishedController::update();
    if (!solved() && AllPulled()) Finish();
}

void PathSlidersMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    // A finished puzzle keeps its sliders where they are.
    if (finished()) return;
    for (const auto& handle : sliders)
        if (DraggableOnLineObject* slider = handle.get()) {
            // The position comes first, then the value is refreshed from it, then the trigger is
            // handled with that value.
            slider->transform().setLocalPosition(slider->endPosition);
            slider->GetValue();
            slider->HandleTriggerPoint();
        }
    Finish();
}

std::string PathSlidersMinigame::Unsolvable() const {
    if (sliders.empty()) return "there are no sliders";
    for (size_t k = 0; k < sliders.size(); ++k) {
        const DraggableOnLineObject* slider = sliders[k].get();
        if (!slider) return "slider " + std::to_string(k) + " is missing";
        // Both ends are allowed: 0 and 1 pass, while 1.2 or -1 is reported.
        if (slider->triggerPoint < 0 || slider->triggerPoint > 1)
            return "slider " + std::to_string(k) + " never reaches its trigger point " +
                   std::to_string(slider->triggerPoint);
    }
    return {};
}

} // namespace game
