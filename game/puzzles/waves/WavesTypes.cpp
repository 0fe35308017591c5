/*
 * Publishes the knob and the radio-waves minigame to the shared TypeRegistry, pairing each field's
 * string name with its member so that it can be reached by name.
 */
#include "game/puzzles/waves/WavesTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/waves/RadioWavesMinigame.h"

namespace game {

void registerWavesTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<RadioKnob, engine::Behaviour>("RadioKnob").field("frequencyKnob", &RadioKnob::frequencyKnob);
    // The wave fields are read afresh at every draw, so a value changed later shows without
    // further set-up. `pointCount` is raised to 2 only at wake; set below 2 afterwards, it stops
    // the drawing. The phases and the glide's state are left out, as they belong to the running
    // puzzle.
    reg.addComponent<RadioWavesMinigame, MiniGameInputController>("RadioWavesMinigame")
        .field("lineRendererA", &RadioWavesMinigame::lineRendererA)
        .field("amplitudeA", &RadioWavesMinigame::amplitudeA)
        .field("frequencyA", &RadioWavesMinigame::frequencyA)
        .field("speedA", &RadioWavesMinigame::speedA)
        .field("verticalOffsetA", &RadioWavesMinigame::verticalOffsetA)
        .field("useCosineA", &RadioWavesMinigame::useCosineA)
        .field("lineRendererB", &RadioWavesMinigame::lineRendererB)
        .field("amplitudeB", &RadioWavesMinigame::amplitudeB)
        .field("frequencyB", &RadioWavesMinigame::frequencyB)
        .field("speedB", &RadioWavesMinigame::speedB)
        .field("verticalOffsetB", &RadioWavesMinigame::verticalOffsetB)
        .field("useCosineB", &RadioWavesMinigame::useCosineB)
        .field("pointCount", &RadioWavesMinigame::pointCount)
        .field("width", &RadioWavesMinigame::width)
        .field("mergeThresholdAmplitude", &RadioWavesMinigame::mergeThresholdAmplitude)
        .field("mergeThresholdFrequency", &RadioWavesMinigame::mergeThresholdFrequency)
        .field("mergeDuration", &RadioWavesMinigame::mergeDuration);
}

} // namespace game
