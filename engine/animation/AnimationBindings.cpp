/*
 * Resolves clip tracks to numbered slots once, so that playback reads and writes by index instead
 * of searching paths and names. bind() walks the clips and asks cached() for a slot per track,
 * which calls bindCurve(), bindSprite() or bindActive() for keys not seen before. Float slots then
 * take one of three routes: through the Transform's setters, directly into a colour channel, or
 * through a registered field's JSON reader and writer. Slot numbers hold only until the next
 * bind() or clear().
 */
#include "engine/animation/AnimationBindings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"

namespace engine {

namespace {

GameObject* objectAt(GameObject& root, const std::string& path) {
    return path.empty() ? &root : root.findChild(path);
}

// The first component on `object` of the registered type `name`.
Component* componentNamed(GameObject& object, const std::string& name, const TypeInfo** type) {
    const TypeInfo* info = TypeRegistry::instance().find(name);
    if (!info) return nullptr;
    // Components are tested in order, so when several match the type only the first is animated.
    // `type` is set only on a match, which lets callers use it as a second success flag.
    for (const auto& c : object.components()) {
        if (info->fromObject(c.get())) {
            *type = info;
            return c.get();
        }
    }
    return nullptr;
}

// Gives the index of a one-letter name within `names`: "y" in "xyz" is 1. An empty or longer
// string gives -1.
int axisOf(const std::string& s, const char* names) {
    if (s.size() != 1) return -1;
    for (int i = 0; names[i]; ++i)
        if (s[0] == names[i]) return i;
    return -1;
}

float& channel(Color& c, int axis) {
    switch (axis) {
    case 0: return c.r;
    case 1: return c.g;
    case 2: return c.b;
    default: return c.a;
    }
}

float& component(Vec3& v, int axis) {
    switch (axis) {
    case 0: return v.x;
    case 1: return v.y;
    default: return v.z;
    }
}

void unbound(const std::string& clip, const std::string& path, const std::string& what) {
    Log::warning("Animation", clip + ": " + (path.empty() ? "<root>" : path) + ": " + what);
}

} // namespace

void AnimationBindings::clear() {
    floats_.clear();
    sprites_.clear();
    active_.clear();
    slotByKey_.clear();
    clips_.clear();
}

// Clips are keyed by pointer and not owned here. Null and repeated clips are skipped. Each clip's
// slot lists run parallel to its track lists, and a track that fails still adds its -1, so
// slots.curves[i] stays matched to clip->curves[i].
void AnimationBindings::bind(GameObject& root, const std::vector<const AnimationClip*>& clips) {
    clear();
    for (const AnimationClip* clip : clips) {
        if (!clip || clips_.count(clip)) continue;
        ClipSlots slots;
        // The prefixes f, s and a keep the three kinds apart in one map, since each indexes its
        // own vector. Two clips that key localPosition.x of "Lid" with no component both build
        // "f|Lid||localPosition.x" and share a slot.
        for (const ClipCurve& c : clip->curves)
            slots.curves.push_back(cached("f|" + c.path + "|" + c.component + "|" + c.property,
                                          [&] { return bindCurve(root, c, clip->name); }));
        for (const SpriteTrack& t : clip->sprites)
            slots.sprites.push_back(cached("s|" + t.path, [&] { return bindSprite(root, t, clip->name); }));
        for (const ActiveTrack& t : clip->active)
            slots.active.push_back(cached("a|" + t.path, [&] { return bindActive(root, t, clip->name); }));
        clips_.emplace(clip, std::move(slots));
    }
}

const AnimationBindings::ClipSlots* AnimationBindings::slotsOf(const AnimationClip* clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? nullptr : &it->second;
}

int AnimationBindings::cached(const std::string& key, const std::function<int()>& make) {
    if (auto it = slotByKey_.find(key); it != slotByKey_.end()) return it->second;
    int index = make();
    // A -1 is remembered too, so a missing target shared by several clips is looked up and logged
    // once per bind().
    slotByKey_[key] = index;
    return index;
}

// Splits the property at the first dot and picks a route: "localPosition.x" gives head
// "localPosition" and tail "x", a transform axis. A colour needs a tail among r, g, b and a.
// Anything else must name a component and have no dot, and is treated as a registered field.
// Returns the new slot's index, or -1 after logging.
int AnimationBindings::bindCurve(GameObject& root, const ClipCurve& curve, const std::string& clipName) {
    int index = -1;
    GameObject* object = objectAt(root, curve.path);
    if (!object) {
        unbound(clipName, curve.path, "no such object");
        return index;
    }
    size_t dot = curve.property.find('.');
    std::string head = curve.property.substr(0, dot);
    std::string tail = dot == std::string::npos ? "" : curve.property.substr(dot + 1);
    FloatSlot slot;
    slot.object = object;
    bool ok = false;
    bool transformProperty = head == "localPosition" || head == "localScale" || head == "localEulerAngles";
    if (transformProperty && (curve.component.empty() || curve.component == "Transform")) {
        slot.target = head == "localPosition" ? Target::Position : head == "localScale" ? Target::Scale : Target::Euler;
        slot.axis = axisOf(tail, "xyz");
        ok = slot.axis >= 0;
    } else if (head == "color" && axisOf(tail, "rgba") >= 0) {
        slot.axis = axisOf(tail, "rgba");
        const TypeInfo* type = nullptr;
        Component* c = curve.component.empty() ? nullptr : componentNamed(*object, curve.component, &type);
        // Without a component name the sprite renderer wins over a UI graphic on the same object.
        // A named component of neither kind leaves the track unbound.
        if (curve.component.empty()) {
            if (!(c = object->getComponent<SpriteRenderer>())) c = object->getComponent<Graphic>();
        }
        if (dynamic_cast<SpriteRenderer*>(c)) slot.target = Target::SpriteColor;
        else if (dynamic_cast<Graphic*>(c)) slot.target = Target::GraphicColor;
        else c = nullptr;
        slot.component = c;
        ok = c != nullptr;
    } else if (!curve.component.empty() && tail.empty()) {
        const TypeInfo* type = nullptr;
        Component* c = componentNamed(*object, curve.component, &type);
        FieldRef f = type ? type->findField(curve.property) : FieldRef{};
        if (c && f && !f.field->readOnly) {
            LoggingFieldContext ctx("Animation");
            // Writes the field's current value out once as a trial: only fields whose JSON form is
            // a number can take a float.
            ok = f.field->write(f.owner->fromObject(c), ctx).is_number();
            slot.target = Target::Field;
            slot.component = c;
            slot.owner = f.owner;
            slot.field = f.field;
        }
    }
    if (ok) {
        // The slot is stored only when fully resolved, so every index handed out refers to a
        // usable entry.
        index = static_cast<int>(floats_.size());
        floats_.push_back(slot);
    } else {
        unbound(clipName, curve.path,
                "cannot animate " + (curve.component.empty() ? "" : curve.component + ".") + curve.property);
    }
    return index;
}

int AnimationBindings::bindSprite(GameObject& root, const SpriteTrack& track, const std::string& clipName) {
    int index = -1;
    GameObject* object = objectAt(root, track.path);
    Component* c = nullptr;
    // The search is skipped when the object is missing, leaving c null; the warning below uses
    // `object` to tell the two failures apart.
    if (object && !(c = object->getComponent<SpriteRenderer>())) c = object->getComponent<UiImage>();
    if (c) {
        index = static_cast<int>(sprites_.size());
        sprites_.push_back({Handle<Component>(c)});
    } else {
        unbound(clipName, track.path, object ? "no sprite renderer or image" : "no such object");
    }
    return index;
}

int AnimationBindings::bindActive(GameObject& root, const ActiveTrack& track, const std::string& clipName) {
    int index = -1;
    if (GameObject* object = objectAt(root, track.path)) {
        index = static_cast<int>(active_.size());
        active_.emplace_back(object);
    } else {
        unbound(clipName, track.path, "no such object");
    }
    return index;
}

// `slot` must be an index from slotsOf() that is not -1; it is not range checked, here or in the
// writers. A target destroyed since binding reads as 0.
float AnimationBindings::read(int slot) const {
    const FloatSlot& s = floats_[static_cast<size_t>(slot)];
    if (Transform* t = transformOf(s)) {
        Vec3 v = transformValue(*t, s.target);
        return component(v, s.axis);
    }
    if (float* c = colorChannel(s)) return *c;
    if (s.target == Target::Field) {
        Component* c = s.component.get();
        if (!c) return 0;
        LoggingFieldContext ctx("Animation");
        Json j = s.field->write(s.owner->fromObject(c), ctx);
        return j.is_number() ? j.get<float>() : 0.0f;
    }
    return 0;
}

void AnimationBindings::write(int slot, float value) const {
    const FloatSlot& s = floats_[static_cast<size_t>(slot)];
    if (Transform* t = transformOf(s)) {
        // Only whole vectors can be set, so the current one is fetched and one axis replaced:
        // writing 5 to y of (1, 2, 3) sets (1, 5, 3), leaving unkeyed axes as they were.
        Vec3 v = transformValue(*t, s.target);
        component(v, s.axis) = value;
        if (s.target == Target::Position) t->setLocalPosition(v);
        else if (s.target == Target::Scale) t->setLocalScale(v);
        else t->setLocalEulerAngles(v);
    } else if (float* c = colorChannel(s)) {
        *c = value;
    } else if (s.target == Target::Field) {
        if (Component* target = s.component.get()) {
            LoggingFieldContext ctx("Animation");
            s.field->read(s.owner->fromObject(target), Json(value), ctx);
        }
    }
}

// Null means either that the slot is not a transform slot or that its object is gone. In the
// second case the callers' other branches do not match either, so a write does nothing.
Transform* AnimationBindings::transformOf(const FloatSlot& s) {
    bool isTransform = s.target == Target::Position || s.target == Target::Scale || s.target == Target::Euler;
    GameObject* o = isTransform ? s.object.get() : nullptr;
    return o ? &o->transform() : nullptr;
}

Vec3 AnimationBindings::transformValue(const Transform& t, Target target) {
    return target == Target::Position ? t.localPosition() : target == Target::Scale ? t.localScale() : t.localEulerAngles();
}

// The pointer leads into the live component, so use it at once and do not keep it. The component
// is fetched through its handle on each call, and a destroyed one gives null.
float* AnimationBindings::colorChannel(const FloatSlot& s) {
    if (s.target == Target::SpriteColor)
        if (auto* r = dynamic_cast<SpriteRenderer*>(s.component.get())) return &channel(r->color, s.axis);
    if (s.target == Target::GraphicColor)
        if (auto* g = dynamic_cast<Graphic*>(s.component.get())) return &channel(g->color, s.axis);
    return nullptr;
}

void AnimationBindings::writeSprite(int slot, const std::string& address) const {
    Component* c = sprites_[static_cast<size_t>(slot)].component.get();
    if (auto* r = dynamic_cast<SpriteRenderer*>(c)) {
        // The address is set only when it differs, so a sprite held over many frames is not
        // assigned again on each of them.
        if (r->spriteRef.address() != address) r->spriteRef.setAddress(address);
    } else if (auto* image = dynamic_cast<UiImage*>(c)) {
        image->sprite = address;
    }
}

void AnimationBindings::writeActive(int slot, bool value) const {
    GameObject* o = active_[static_cast<size_t>(slot)].get();
    // setActive() is called only on a real change, not for every frame in which the step holds its
    // value.
    if (o && o->activeSelf() != value) o->setActive(value);
}

} // namespace engine
