#pragma once
// A skeleton description read from JSON (docs/skeleton-format.md): bones in
// a tree, slots in draw order each on a bone, skins mapping slot and
// attachment names to sprites, event names, and animations with a duration
// and keys for bones (translate, rotate, scale, offsets from the setup
// pose) and slots (colour, attachment). Immutable once read; shared by
// every skeleton that shows it.

#include "engine/core/FieldCodec.h"
#include "engine/math/Vector.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SkeletonBone {
    std::string name;
    int parent = -1; // index of an earlier bone, -1 for a root
    Vec2 position{};
    float rotation = 0; // degrees, counter-clockwise
    Vec2 scale{1, 1};
};

struct SkeletonSlot {
    std::string name;
    int bone = 0;
    std::string attachment; // shown at setup; empty: none
    Color color{};
};

struct SkeletonAttachment {
    std::string name;
    std::string sprite; // content address; empty: a placeholder
    bool region = true; // an image; false: a point or other non-drawn attachment
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 size{100, 100}; // placeholder size in pixels (100 per unit)
};

struct SkeletonSkin {
    std::string name;
    // slot index -> attachment name -> attachment
    std::map<int, std::map<std::string, SkeletonAttachment>> attachments;
    const SkeletonAttachment* find(int slot, const std::string& name) const;
};

template <class V>
struct SkeletonKey {
    float time = 0;
    V value{};
};

struct SkeletonBoneTimeline {
    int bone = 0;
    std::vector<SkeletonKey<Vec2>> translate;
    std::vector<SkeletonKey<float>> rotate;
    std::vector<SkeletonKey<Vec2>> scale;
};

struct SkeletonSlotTimeline {
    int slot = 0;
    std::vector<SkeletonKey<Color>> color;
    std::vector<SkeletonKey<std::string>> attachment; // held until the next key; "" hides
};

struct SkeletonEventKey {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonBoneTimeline> bones;
    std::vector<SkeletonSlotTimeline> slots;
    std::vector<SkeletonEventKey> events; // by time
};

class SkeletonData {
public:
    // Null with *error set (naming the part) when the document is not a
    // skeleton; unknown bone, slot or event names in it are errors too.
    static std::shared_ptr<const SkeletonData> parse(const Json& json, std::string name, std::string* error);

    const std::string& name() const { return name_; }
    const std::vector<SkeletonBone>& bones() const { return bones_; }
    const std::vector<SkeletonSlot>& slots() const { return slots_; }
    const std::vector<SkeletonSkin>& skins() const { return skins_; }
    const std::vector<SkeletonAnimationData>& animations() const { return animations_; }
    const std::vector<std::string>& events() const { return events_; }

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const SkeletonSkin* findSkin(const std::string& name) const;
    const SkeletonAnimationData* findAnimation(const std::string& name) const;

private:
    std::string name_;
    std::vector<SkeletonBone> bones_;
    std::vector<SkeletonSlot> slots_;
    std::vector<SkeletonSkin> skins_; // "default" first when present
    std::vector<SkeletonAnimationData> animations_;
    std::vector<std::string> events_;
};

} // namespace engine
