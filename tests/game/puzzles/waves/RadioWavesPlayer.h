#pragma once
// The player of the placed RadioWavesMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/waves/RadioWavesMinigame.h"

namespace room_puzzle_test {

class RadioWavesPlayer : public PlacedPuzzleTable<RadioWavesPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // The knob turned by the finger so that its value meets wave A's.
    void tune(game::RadioWavesMinigame& radio, bool frequency) {
        for (const game::RadioKnob* knob : radio.gameObject()->getComponentsInChildren<game::RadioKnob>()) {
            if (knob->frequencyKnob != frequency) continue;
            const float degrees = frequency ? (radio.frequencyA - radio.frequencyB) / game::RadioWavesMinigame::kPerDegree
                                            : (radio.amplitudeB - radio.amplitudeA) / game::RadioWavesMinigame::kPerDegree;
            turn(xy(knob->gameObject()), 0.4f, 90, degrees);
        }
    }
    std::string solveRadio(engine::GameObject* o) {
        auto& radio = *o->getComponent<game::RadioWavesMinigame>();
        tune(radio, true);
        tune(radio, false);
        if (!radio.merging() && !radio.solved()) return "the waves do not merge";
        wait(radio.mergeDuration + 0.2);
        return {};
    }
    std::string matchTheAmplitudeOnly(engine::GameObject* o) {
        auto& radio = *o->getComponent<game::RadioWavesMinigame>();
        tune(radio, false);
        if (std::abs(radio.amplitudeA - radio.amplitudeB) >= radio.mergeThresholdAmplitude) return "the amplitude did not come";
        return radio.merging() ? "one value matched started the glide" : "";
    }
};

} // namespace room_puzzle_test
