#pragma once
// The tracks of a set of clips bound to the objects below one root: every
// distinct (path, component, property) becomes one slot, shared by all the
// clips that key it. A track whose object, component or property is missing
// is logged once when bound and left unbound (slot -1). Targets are held by
// handle: a destroyed target is skipped.

#include "engine/animation/AnimationClip.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;
struct FieldInfo;
struct TypeInfo;

class AnimationBindings {
public:
    struct ClipSlots {
        std::vector<int> curves;  // float slot per clip curve
        std::vector<int> sprites; // sprite slot per sprite track
        std::vector<int> active;  // active slot per active track
    };

    void bind(GameObject& root, const std::vector<const AnimationClip*>& clips);
    void clear();
    const ClipSlots* slotsOf(const AnimationClip* clip) const;

    size_t floatCount() const { return floats_.size(); }
    size_t spriteCount() const { return sprites_.size(); }
    size_t activeCount() const { return active_.size(); }

    float read(int slot) const;
    void write(int slot, float value) const;
    void writeSprite(int slot, const std::string& address) const;
    void writeActive(int slot, bool value) const;

private:
    enum class Target { Position, Scale, Euler, SpriteColor, GraphicColor, Field };
    struct FloatSlot {
        Target target = Target::Position;
        int axis = 0;
        Handle<GameObject> object;
        Handle<Component> component;
        const TypeInfo* owner = nullptr;
        const FieldInfo* field = nullptr;
    };
    struct SpriteSlot {
        Handle<Component> component; // SpriteRenderer or UiImage
    };

    static Transform* transformOf(const FloatSlot& s);
    static Vec3 transformValue(const Transform& t, Target target);
    static float* colorChannel(const FloatSlot& s);
    // The slot already made for key, else make()'s (kept for the key).
    int cached(const std::string& key, const std::function<int()>& make);
    int bindCurve(GameObject& root, const ClipCurve& curve, const std::string& clipName);
    int bindSprite(GameObject& root, const SpriteTrack& track, const std::string& clipName);
    int bindActive(GameObject& root, const ActiveTrack& track, const std::string& clipName);

    std::vector<FloatSlot> floats_;
    std::vector<SpriteSlot> sprites_;
    std::vector<Handle<GameObject>> active_;
    std::unordered_map<std::string, int> slotByKey_;
    std::unordered_map<const AnimationClip*, ClipSlots> clips_;
};

} // namespace engine
