#pragma once
// Mixes sampled clips into one pose and writes it to the bound targets.
// Layers are mixed in order: within a layer each clip pulls a float slot
// from the value below (the layers before, or the target's current value)
// towards its own value by its weight; the layer's result is then taken by
// the layer's weight. Sprite and active steps take the value of the clip with
// the largest weight; a later layer wins a tie.
//
//   mixer.begin(bindings);
//   mixer.beginLayer(); mixer.add(clip, time, w); ... mixer.endLayer(layerWeight);
//   mixer.apply();

#include "engine/animation/AnimationBindings.h"

#include <string>
#include <vector>

namespace engine {

class PoseMixer {
public:
    void begin(const AnimationBindings& bindings);
    void beginLayer();
    void add(const AnimationClip& clip, float clipTime, float weight);
    void endLayer(float layerWeight);
    void apply();

private:
    template <class V> struct Step {
        float weight = -1;
        V value{};
    };
    float& base(int slot);

    const AnimationBindings* bindings_ = nullptr;
    std::vector<float> values_;
    std::vector<float> delta_;
    std::vector<char> touched_;
    std::vector<int> touchedList_;
    std::vector<int> layerList_;
    std::vector<char> inLayer_;
    std::vector<Step<const std::string*>> sprites_, layerSprites_;
    std::vector<Step<bool>> active_, layerActive_;
};

} // namespace engine
