/*
 * Ties sliders, labels and followers together by index and tolerates lists of different lengths.
 * start records the positions and fills the panel before it adds the listeners; after that a
 * slider's change runs SliderMoved. ResetPositions restores positions only, not speed
 * coefficients.
 */
#include "game/ui/presentation/ParallaxEditor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "engine/util/Format.h"
#include "game/room/camera/ParallaxMove.h"

namespace game {

namespace {
// An index past the end reads like an empty handle, so callers need just one null test.
template <class T> T* at(const std::vector<engine::Handle<T>>& list, size_t i) { return i < list.size() ? list[i].get() : nullptr; }
} // namespace

void ParallaxEditor::start() {
    layerPositions.assign(parallaxMove.size(), {});
    if (engine::GameObject* cam = cameraTrans.get()) cameraPosition = cam->transform().position();
    for (size_t i = 0; i < parallaxMove.size(); ++i) {
        const ParallaxMove* follower = parallaxMove[i].get();
        const float v = follower ? follower->speedCoefficient : 0;
        if (engine::UiText* t = at(texts, i)) t->text = engine::format("{0:0.00}", v);
        if (engine::Slider* s = at(sliders, i)) s->setValueWithoutNotify(v);
        // Only as many layers as followers are recorded: with 4 followers and 6 layers the last
        // two are neither kept nor reset.
        if (engine::GameObject* layer = at(layers, i)) layerPositions[i] = layer->transform().position();
    }
    for (size_t i = 0; i < kSliders && i < sliders.size(); ++i)
        if (engine::Slider* s = sliders[i].get())
            s->onValueChanged.add([h = engine::Handle<ParallaxEditor>(this), i](float v) {
                // The listener holds a handle instead of a bare pointer, so a change that arrives
                // after the panel is gone does nothing.
                if (ParallaxEditor* self = h.get()) self->SliderMoved(i, v);
            });
}

void ParallaxEditor::SliderMoved(size_t index, float value) {
    if (engine::UiText* t = at(texts, index)) t->text = engine::format("{0:0.00}", value);
    if (ParallaxMove* follower = at(parallaxMove, index)) follower->speedCoefficient = value;
}

void ParallaxEditor::ResetPositions() {
    if (engine::GameObject* cam = cameraTrans.get()) cam->transform().setPosition(cameraPosition);
    for (size_t i = 0; i < layerPositions.size(); ++i)
        if (engine::GameObject* layer = at(layers, i)) layer->transform().setPosition(layerPositions[i]);
}

} // namespace game
