#pragma once
// Mixer groups as a tree under "Master", each with a volume in decibels;
// a voice routed to a group is scaled by the gains of the group and of every
// group above it. Exposed parameters name a group's volume; a parameter set
// by code holds its value until cleared, over any snapshot. A snapshot is a
// volume for every group (groups it does not name keep their asset value);
// a transition blends linearly in decibels from the current values to the
// snapshot's (or the weighted mean of several) over unscaled seconds.
// Read from the JSON mixer asset described in docs/audio.md. Main thread only.

#include "engine/core/FieldCodec.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f; // at or below: gain 0

    AudioMixer(); // Master alone
    // Null with `error` set when the asset is bad.
    static std::optional<AudioMixer> fromJson(const Json& json, std::string& error);
    static float gainFromDb(float db);

    // -1 for an unknown name.
    int findGroup(const std::string& name) const;
    std::vector<std::string> groupNames() const;
    // The linear gain of a group times that of its parents (1 for -1).
    float groupGain(int group) const;
    float groupVolumeDb(int group) const;

    // False for an unknown exposed name.
    bool setFloat(const std::string& exposed, float db);
    bool getFloat(const std::string& exposed, float& db) const;
    bool clearFloat(const std::string& exposed);

    // False for an unknown snapshot name (nothing changes). 0 s: at once.
    bool transitionToSnapshot(const std::string& name, float seconds);
    bool transitionToSnapshots(const std::vector<std::string>& names, const std::vector<float>& weights, float seconds);
    const std::string& currentSnapshot() const { return snapshot_; }
    bool hasSnapshot(const std::string& name) const { return snapshots_.count(name) != 0; }
    bool blending() const { return elapsed_ < duration_; }

    void step(float unscaledDelta);

private:
    struct Group {
        std::string name;
        int parent = -1;
        float assetDb = 0;
        float db = 0;    // now
        float fromDb = 0;
        float toDb = 0;
        bool held = false; // set through an exposed parameter
    };
    void applyBlend();

    std::vector<Group> groups_;
    std::unordered_map<std::string, int> exposed_;
    std::unordered_map<std::string, std::vector<float>> snapshots_;
    std::string snapshot_;
    float duration_ = 0;
    float elapsed_ = 0;
};

} // namespace engine
