/*
 * Blends float curves as offsets from the value below, and picks sprite and active steps by
 * greatest weight. begin() sizes the buffers for one set of bindings, add() gathers a layer's
 * contributions, endLayer() folds them into the pose, and only apply() writes to the targets. The
 * bindings are kept by pointer, so they must live until apply() is done.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>

namespace engine {

namespace {

// The key in force at time t: the last at or before it, else the first.
template <class Key>
const Key* keyAt(const std::vector<Key>& keys, float t) {
    if (keys.empty()) return nullptr;
    // Needs keys sorted by time. With keys at 0, 0.5 and 1, a time of 0.5 gives the key at 0.5,
    // and a time of -1 falls back to the first.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    return it == keys.begin() ? &keys.front() : &*(it - 1);
}

template <class Step>
void takeStronger(std::vector<Step>& into, const std::vector<Step>& from, float scale) {
    for (size_t i = 0; i < from.size(); ++i) {
        // A negative weight marks a slot that no clip in this layer has set.
        if (from[i].weight < 0) continue;
        float w = from[i].weight * scale;
        if (w > 0 && w >= into[i].weight) into[i] = {w, from[i].value};
    }
}

// Each step track's key at time t, where its weight beats the layer's so far.
template <class Track, class Step, class Value>
void addSteps(const std::vector<Track>& tracks, const std::vector<int>& slots, float t, float weight,
              std::vector<Step>& into, Value value) {
    for (size_t i = 0; i < tracks.size(); ++i) {
        const auto* k = keyAt(tracks[i].keys, t);
        if (slots[i] < 0 || !k) continue;
        Step& step = into[static_cast<size_t>(slots[i])];
        // The strict comparison lets the clip added first win a tie within a layer, whereas
        // takeStronger() lets the later layer win.
        if (weight > step.weight) step = {weight, value(*k)};
    }
}

} // namespace

void PoseMixer::begin(const AnimationBindings& bindings) {
    bindings_ = &bindings;
    size_t n = bindings.floatCount();
    values_.resize(n);
    delta_.assign(n, 0.0f);
    touched_.assign(n, 0);
    inLayer_.assign(n, 0);
    touchedList_.clear();
    layerList_.clear();
    sprites_.assign(bindings.spriteCount(), {});
    active_.assign(bindings.activeCount(), {});
}

// Reads a target the first time its slot is used after begin(). The touched flag matters because
// values_ isn't cleared and may hold numbers from an earlier pose.
float& PoseMixer::base(int slot) {
    size_t s = static_cast<size_t>(slot);
    if (!touched_[s]) {
        touched_[s] = 1;
        values_[s] = bindings_->read(slot);
        touchedList_.push_back(slot);
    }
    return values_[s];
}

void PoseMixer::beginLayer() {
    layerList_.clear();
    layerSprites_.assign(sprites_.size(), {});
    layerActive_.assign(active_.size(), {});
}

void PoseMixer::add(const AnimationClip& clip, float clipTime, float weight) {
    const AnimationBindings::ClipSlots* slots = bindings_->slotsOf(&clip);
    if (!slots || weight <= 0) return;
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        int slot = slots->curves[i];
        if (slot < 0) continue;
        float below = base(slot);
        size_t s = static_cast<size_t>(slot);
        if (!inLayer_[s]) {
            inLayer_[s] = 1;
            layerList_.push_back(slot);
        }
        // values_ stays unchanged until endLayer(), so all clips of a layer measure from the same
        // value. Below 2, samples of 4 at weight 0.25 and 10 at 0.75 add 0.5 and 6; a layer weight
        // of 1 gives 8.5, and 0.5 gives 5.25.
        delta_[s] += weight * (clip.curves[i].curve.evaluate(clipTime) - below);
    }
    // The step keeps a pointer to the key's string, so the clip must stay alive until apply().
    addSteps(clip.sprites, slots->sprites, clipTime, weight, layerSprites_,
             [](const SpriteKey& k) { return &k.sprite; });
    addSteps(clip.active, slots->active, clipTime, weight, layerActive_, [](const ActiveKey& k) { return k.value; });
}

void PoseMixer::endLayer(float layerWeight) {
    for (int slot : layerList_) {
        size_t s = static_cast<size_t>(slot);
        values_[s] += layerWeight * delta_[s];
        delta_[s] = 0;
        inLayer_[s] = 0;
    }
    layerList_.clear();
    takeStronger(sprites_, layerSprites_, layerWeight);
    takeStronger(active_, layerActive_, layerWeight);
}

void PoseMixer::apply() {
    for (int slot : touchedList_) {
        bindings_->write(slot, values_[static_cast<size_t>(slot)]);
        touched_[static_cast<size_t>(slot)] = 0;
    }
    touchedList_.clear();
    for (size_t i = 0; i < sprites_.size(); ++i)
        if (sprites_[i].weight > 0) bindings_->writeSprite(static_cast<int>(i), *sprites_[i].value);
    for (size_t i = 0; i < active_.size(); ++i)
        if (active_[i].weight > 0) bindings_->writeActive(static_cast<int>(i), active_[i].value);
}

} // namespace engine
