/*
 * Builds a tree of volume groups from JSON and works out their gains over time. Groups live in one
 * list with parents before children, and exposed names and snapshots refer to them by index, so
 * the list must not be reordered once loaded. A transition stores a start and a target per group,
 * and each step moves the volume between them, except for groups held by code.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer() { groups_.push_back(Group{"Master"}); }

// Twenty decibels are a factor of ten: 0 gives 1, -20 gives 0.1. The cut-off makes silence exact,
// since the power alone would still leave 0.0001 at -80.
float AudioMixer::gainFromDb(float db) { return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

std::optional<AudioMixer> AudioMixer::fromJson(const Json& json, std::string& error) {
    if (!json.is_object() || !json.contains("groups") || !json["groups"].is_array()) {
        error = "a mixer asset is an object with a \"groups\" list";
        return std::nullopt;
    }
    AudioMixer mixer;
    // The constructor's Master goes, because the asset lists its own, which would otherwise be
    // refused as a duplicate.
    mixer.groups_.clear();
    const Json& groups = json["groups"];
    for (size_t i = 0; i < groups.size(); ++i) {
        const Json& g = groups[i];
        std::string where = "groups[" + std::to_string(i) + "]";
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) {
            error = where + ": a group needs a name";
            return std::nullopt;
        }
        Group group{g["name"].get<std::string>()};
        if (mixer.findGroup(group.name) >= 0) {
            error = where + ": group \"" + group.name + "\" appears twice";
            return std::nullopt;
        }
        if (g.contains("volume")) {
            if (!g["volume"].is_number()) {
                error = where + ".volume: not a number";
                return std::nullopt;
            }
            group.assetDb = g["volume"].get<float>();
        }
        if (i == 0) {
            if (group.name != "Master" || g.contains("parent")) {
                error = where + ": the first group is \"Master\", without a parent";
                return std::nullopt;
            }
        } else {
            std::string parent = g.contains("parent") && g["parent"].is_string() ? g["parent"].get<std::string>() : "Master";
            // Only groups already added can be found, so a parent's index is below its child's.
            // That rules out cycles, and groupGain relies on it to end.
            group.parent = mixer.findGroup(parent);
            if (group.parent < 0) {
                error = where + ": parent \"" + parent + "\" is not an earlier group";
                return std::nullopt;
            }
        }
        group.db = group.fromDb = group.toDb = group.assetDb;
        mixer.groups_.push_back(group);
    }
    if (mixer.groups_.empty()) {
        error = "groups: empty; \"Master\" comes first";
        return std::nullopt;
    }
    if (json.contains("exposed")) {
        if (!json["exposed"].is_object()) {
            error = "exposed: not an object";
            return std::nullopt;
        }
        for (const auto& [name, group] : json["exposed"].items()) {
            int index = group.is_string() ? mixer.findGroup(group.get<std::string>()) : -1;
            if (index < 0) {
                error = "exposed." + name + ": not a group name";
                return std::nullopt;
            }
            mixer.exposed_[name] = index;
        }
    }
    if (json.contains("snapshots")) {
        const Json& snapshots = json["snapshots"];
        if (!snapshots.is_array()) {
            error = "snapshots: not a list";
            return std::nullopt;
        }
        for (size_t i = 0; i < snapshots.size(); ++i) {
            const Json& s = snapshots[i];
            std::string where = "snapshots[" + std::to_string(i) + "]";
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                error = where + ": a snapshot needs a name";
                return std::nullopt;
            }
            std::vector<float> values;
            for (const Group& g : mixer.groups_) values.push_back(g.assetDb);
            if (s.contains("volumes")) {
                if (!s["volumes"].is_object()) {
                    error = where + ".volumes: not an object";
                    return std::nullopt;
                }
                for (const auto& [group, db] : s["volumes"].items()) {
                    int index = mixer.findGroup(group);
                    if (index < 0 || !db.is_number()) {
                        error = where + ".volumes." + group + ": " + (index < 0 ? "not a group name" : "not a number");
                        return std::nullopt;
                    }
                    values[static_cast<size_t>(index)] = db.get<float>();
                }
            }
            mixer.snapshots_[s["name"].get<std::string>()] = std::move(values);
        }
    }
    if (json.contains("startSnapshot")) {
        std::string start = json["startSnapshot"].is_string() ? json["startSnapshot"].get<std::string>() : "";
        // Zero seconds applies the snapshot before the mixer is handed out, so no blend is heard
        // at the start.
        if (!mixer.transitionToSnapshot(start, 0)) {
            error = "startSnapshot: not a snapshot name";
            return std::nullopt;
        }
    }
    return mixer;
}

int AudioMixer::findGroup(const std::string& name) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AudioMixer::groupNames() const {
    std::vector<std::string> names;
    for (const Group& g : groups_) names.push_back(g.name);
    return names;
}

// Walks from the group up to Master, whose parent of -1 ends the loop. Gains multiply: a group at
// -20 dB under a Master at -20 dB gives 0.1 * 0.1 = 0.01, and one silent ancestor silences
// everything below it.
float AudioMixer::groupGain(int group) const {
    float gain = 1;
    for (int at = group; at >= 0 && at < static_cast<int>(groups_.size()); at = groups_[static_cast<size_t>(at)].parent)
        gain *= gainFromDb(groups_[static_cast<size_t>(at)].db);
    return gain;
}

float AudioMixer::groupVolumeDb(int group) const {
    return group >= 0 && group < static_cast<int>(groups_.size()) ? groups_[static_cast<size_t>(group)].db : 0.0f;
}

bool AudioMixer::setFloat(const std::string& exposed, float db) {
    auto it = exposed_.find(exposed);
    if (it == exposed_.end()) return false;
    Group& g = groups_[static_cast<size_t>(it->second)];
    g.db = db;
    // Keeps applyBlend from writing over the value; the snapshot's start and target are still
    // tracked underneath.
    g.held = true;
    return true;
}

bool AudioMixer::getFloat(const std::string& exposed, float& db) const {
    auto it = exposed_.find(exposed);
    if (it == exposed_.end()) return false;
    db = groups_[static_cast<size_t>(it->second)].db;
    return true;
}

bool AudioMixer::clearFloat(const std::string& exposed) {
    auto it = exposed_.find(exposed);
    if (it == exposed_.end()) return false;
    Group& g = groups_[static_cast<size_t>(it->second)];
    g.held = false;
    g.db = g.toDb; // back under the snapshots, where their blend has reached
    return true;
}

bool AudioMixer::transitionToSnapshot(const std::string& name, float seconds) {
    return transitionToSnapshots({name}, {1.0f}, seconds);
}

// Checks names and weights and builds the whole target before touching a group, so a refusal
// leaves a running blend as it was. The target is a weighted mean in decibels: -10 dB at weight 1
// and -20 dB at weight 3 give (-10 - 60) / 4 = -17.5 dB. Negative weights count as 0, and a sum of
// 0 is refused because it would be the divisor.
bool AudioMixer::transitionToSnapshots(const std::vector<std::string>& names, const std::vector<float>& weights,
                                       float seconds) {
    if (names.empty() || names.size() != weights.size()) return false;
    std::vector<float> target(groups_.size(), 0.0f);
    float total = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        auto it = snapshots_.find(names[i]);
        if (it == snapshots_.end()) return false;
        float w = std::max(0.0f, weights[i]);
        for (size_t g = 0; g < target.size(); ++g) target[g] += it->second[g] * w;
        total += w;
    }
    if (total <= 0) return false;
    for (size_t g = 0; g < groups_.size(); ++g) {
        // A held group's current volume belongs to code, so its blend starts from the last
        // snapshot target instead. Other groups start where they are now, which keeps a transition
        // that interrupts another from jumping.
        groups_[g].fromDb = groups_[g].held ? groups_[g].toDb : groups_[g].db;
        groups_[g].toDb = target[g] / total;
    }
    auto heaviest = std::max_element(weights.begin(), weights.end()) - weights.begin();
    snapshot_ = names[static_cast<size_t>(heaviest)];
    duration_ = std::max(0.0f, seconds);
    elapsed_ = 0;
    applyBlend();
    return true;
}

void AudioMixer::step(float unscaledDelta) {
    if (!blending()) return;
    // Capping at the duration makes the fraction end at exactly 1 and turns blending() false.
    elapsed_ = std::min(duration_, elapsed_ + unscaledDelta);
    applyBlend();
}

// Places each group that is not held on the line from start to target. From 0 dB to -20 dB over 2
// s, 0.5 s in gives t = 0.25 and -5 dB. A duration of 0 takes t = 1, avoiding the division and
// landing on the target at once.
void AudioMixer::applyBlend() {
    float t = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
    if (duration_ <= 0) elapsed_ = duration_ = 0;
    for (Group& g : groups_)
        if (!g.held) g.db = g.fromDb + (g.toDb - g.fromDb) * t;
}

} // namespace engine
