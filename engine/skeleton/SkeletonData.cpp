/*
 * Turns a JSON document into an immutable SkeletonData and looks up its parts by name. parse()
 * reads bones, slots, skins, events and animations in that order, since each later section
 * resolves names against lists filled by the earlier ones. The small readers above it check one
 * value each and throw BadSkeleton with the path of the bad part; parse() catches that at its end
 * and turns it into a null result and a message. Names become indices here, so slots, skins and
 * timelines hold positions in the bone and slot lists.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// A bad part of the document, with its path ("animations.idle.bones.arm").
struct BadSkeleton : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Leaves the whole parse, however deep in the nested lambdas. Being noreturn, it lets callers go
// on as if the check had held.
[[noreturn]] void fail(const std::string& path, const std::string& what) { throw BadSkeleton(path + ": " + what); }

// Returns a reference into the document, or to a shared static null when the key is absent, so the
// result stays valid after the call. Readers built on this therefore treat a missing key and an
// explicit null alike. A parent that is not an object is an error, even when the key is optional.
const Json& member(const Json& obj, const char* key, const std::string& path) {
    static const Json none;
    if (!obj.is_object()) fail(path, "expected an object");
    auto it = obj.find(key);
    return it == obj.end() ? none : *it;
}

// The fallback covers only a missing or null value; a string such as "5" is refused, not
// converted.
float number(const Json& obj, const char* key, float fallback, const std::string& path) {
    const Json& v = member(obj, key, path);
    if (v.is_null()) return fallback;
    if (!v.is_number()) fail(path + "." + key, "expected a number");
    return v.get<float>();
}

// A required text must be present but may still be empty, as only null counts as missing.
std::string text(const Json& obj, const char* key, const std::string& path, bool required = false) {
    const Json& v = member(obj, key, path);
    if (v.is_null()) {
        if (required) fail(path + "." + key, "missing");
        return {};
    }
    if (!v.is_string()) fail(path + "." + key, "expected a string");
    return v.get<std::string>();
}

// Null gives the default Color. Three numbers get alpha 1, so [1, 0, 0] reads as (1, 0, 0, 1).
// Components are not clamped to a range here.
Color color(const Json& v, const std::string& path) {
    if (v.is_null()) return {};
    if (!v.is_array() || v.size() < 3 || v.size() > 4 ||
        !std::all_of(v.begin(), v.end(), [](const Json& c) { return c.is_number(); }))
        fail(path, "expected a colour [r, g, b] or [r, g, b, a]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

// May return null for a missing list, so callers test is_null() before they index it.
const Json& list(const Json& obj, const char* key, const std::string& path) {
    const Json& v = member(obj, key, path);
    if (!v.is_null() && !v.is_array()) fail(path + "." + key, "expected a list");
    return v;
}

const Json& table(const Json& obj, const char* key, const std::string& path) {
    const Json& v = member(obj, key, path);
    if (!v.is_null() && !v.is_object()) fail(path + "." + key, "expected an object");
    return v;
}

// Calls fn(key, value) for each member of an object (none for null).
template <class Fn>
void eachMember(const Json& obj, Fn fn) {
    if (obj.is_null()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) fn(it.key(), *it);
}

// Reads one timeline; a missing one gives no keys. The caller's read function gets the key object
// and its path and returns the value, while the time is handled here and defaults to 0.
template <class V, class Read>
std::vector<SkeletonKey<V>> keys(const Json& obj, const char* key, const std::string& path, Read read) {
    std::vector<SkeletonKey<V>> out;
    const Json& l = list(obj, key, path);
    if (l.is_null()) return out;
    const std::string here = path + "." + key;
    for (size_t i = 0; i < l.size(); ++i) {
        const std::string at = here + "[" + std::to_string(i) + "]";
        SkeletonKey<V> k;
        k.time = number(l[i], "time", 0, at);
        k.value = read(l[i], at);
        // Equal times pass and keep their document order: 0, 0.5, 0.5 is accepted, while 0.5, 0.2
        // fails at index 1. Bad order is refused here, unlike event keys, which are sorted.
        if (!out.empty() && k.time < out.back().time) fail(at, "keys must be in time order");
        out.push_back(std::move(k));
    }
    return out;
}

} // namespace

// Null both when the skin has nothing for the slot and when the slot lacks that attachment. The
// pointer refers into the skin's map and lives no longer than it.
const SkeletonAttachment* SkeletonSkin::find(int slot, const std::string& attachment) const {
    auto s = attachments.find(slot);
    if (s == attachments.end()) return nullptr;
    auto a = s->second.find(attachment);
    return a == s->second.end() ? nullptr : &a->second;
}

// Fills a mutable object that is handed out as const only on success; after a failure the
// half-read one is dropped. error may be null when the caller does not want the message.
std::shared_ptr<const SkeletonData> SkeletonData::parse(const Json& json, std::string name, std::string* error) {
    auto data = std::make_shared<SkeletonData>();
    data->name_ = std::move(name);
    try {
        if (!json.is_object()) fail("skeleton", "expected an object");
        const Json& bones = list(json, "bones", "skeleton");
        // Slots without a bone name fall back to bone 0, which this check guarantees to exist.
        if (bones.is_null() || bones.empty()) fail("bones", "a skeleton needs at least one bone");
        for (size_t i = 0; i < bones.size(); ++i) {
            const std::string at = "bones[" + std::to_string(i) + "]";
            SkeletonBone b;
            b.name = text(bones[i], "name", at, true);
            if (data->findBone(b.name) >= 0) fail(at, "bone '" + b.name + "' twice");
            const std::string parent = text(bones[i], "parent", at);
            // The current bone is not in the list yet, so a parent can only be an earlier one.
            // This rules out cycles and self-parenting, and lets a single forward pass meet
            // parents before children. With "hip" at index 0, a following bone with parent "hip"
            // gets parent 0; without a parent it keeps -1.
            if (!parent.empty() && (b.parent = data->findBone(parent)) < 0)
                fail(at + ".parent", "no earlier bone '" + parent + "'");
            b.position = {number(bones[i], "x", 0, at), number(bones[i], "y", 0, at)};
            b.rotation = number(bones[i], "rotation", 0, at);
            b.scale = {number(bones[i], "scaleX", 1, at), number(bones[i], "scaleY", 1, at)};
            data->bones_.push_back(std::move(b));
        }

        const Json& slots = list(json, "slots", "skeleton");
        for (size_t i = 0; !slots.is_null() && i < slots.size(); ++i) {
            const std::string at = "slots[" + std::to_string(i) + "]";
            SkeletonSlot s;
            s.name = text(slots[i], "name", at, true);
            if (data->findSlot(s.name) >= 0) fail(at, "slot '" + s.name + "' twice");
            const std::string bone = text(slots[i], "bone", at);
            // An omitted bone means the first one. Unlike a bone's parent, the name may be
            // anywhere in the list, as the bones are complete by now.
            s.bone = bone.empty() ? 0 : data->findBone(bone);
            if (s.bone < 0) fail(at + ".bone", "no bone '" + bone + "'");
            s.attachment = text(slots[i], "attachment", at);
            s.color = color(member(slots[i], "color", at), at + ".color");
            data->slots_.push_back(std::move(s));
        }

        const Json& skins = table(json, "skins", "skeleton");
        eachMember(skins, [&](const std::string& skinName, const Json& skin) {
            SkeletonSkin out;
            out.name = skinName;
            const std::string at = "skins." + out.name;
            if (!skin.is_object()) fail(at, "expected an object of slots");
            eachMember(skin, [&](const std::string& slotName, const Json& slot) {
                const int index = data->findSlot(slotName);
                if (index < 0) fail(at, "no slot '" + slotName + "'");
                if (!slot.is_object()) fail(at + "." + slotName, "expected an object of attachments");
                eachMember(slot, [&](const std::string& attName, const Json& a) {
                    const std::string here = at + "." + slotName + "." + attName;
                    SkeletonAttachment att;
                    att.name = attName;
                    att.sprite = text(a, "sprite", here);
                    const std::string type = text(a, "type", here);
                    // An omitted type counts as a region; any other unknown word is an error, so a
                    // typing mistake does not silently draw an image.
                    if (!type.empty() && type != "region" && type != "point") fail(here + ".type", "expected region or point");
                    att.region = type != "point";
                    att.position = {number(a, "x", 0, here), number(a, "y", 0, here)};
                    att.rotation = number(a, "rotation", 0, here);
                    att.scale = {number(a, "scaleX", 1, here), number(a, "scaleY", 1, here)};
                    att.size = {number(a, "width", 100, here), number(a, "height", 100, here)};
                    // Keyed by slot index, which is why slots must be read before skins and must
                    // not be reordered afterwards.
                    out.attachments[index][att.name] = std::move(att);
                });
            });
            data->skins_.push_back(std::move(out));
        });
        // Moves the default skin to the front and keeps the order of the others: a, default, b
        // becomes default, a, b. Without a default skin nothing moves.
        std::stable_partition(data->skins_.begin(), data->skins_.end(),
                              [](const SkeletonSkin& s) { return s.name == "default"; });

        const Json& events = list(json, "events", "skeleton");
        for (size_t i = 0; !events.is_null() && i < events.size(); ++i) {
            if (!events[i].is_string()) fail("events[" + std::to_string(i) + "]", "expected a name");
            data->events_.push_back(events[i].get<std::string>());
        }

        const Json& animations = table(json, "animations", "skeleton");
        eachMember(animations, [&](const std::string& animName, const Json& anim) {
            SkeletonAnimationData a;
            a.name = animName;
            const std::string at = "animations." + a.name;
            // The fallback of -1 makes a missing duration fail the next test together with
            // negative ones, while an explicit 0 is accepted.
            a.duration = number(anim, "duration", -1, at);
            if (a.duration < 0) fail(at + ".duration", "expected a duration of 0 or more seconds");

            const Json& boneTimelines = table(anim, "bones", at);
                eachMember(boneTimelines, [&](const std::string& boneName, const Json& b) {
                const std::string here = at + ".bones." + boneName;
                SkeletonBoneTimeline t;
                t.bone = data->findBone(boneName);
                if (t.bone < 0) fail(here, "no bone '" + boneName + "'");
                // Builds a key reader whose omitted axes take the neutral value: 0 for an offset,
                // 1 for a factor. A scale key with only x = 2 thus gives (2, 1), leaving y
                // unscaled. The inner lambda copies fallback because it outlives this call.
                auto vec = [](float fallback) {
                    return [fallback](const Json& k, const std::string& p) {
                        return Vec2{number(k, "x", fallback, p), number(k, "y", fallback, p)};
                    };
                };
                t.translate = keys<Vec2>(b, "translate", here, vec(0));
                t.scale = keys<Vec2>(b, "scale", here, vec(1));
                t.rotate = keys<float>(b, "rotate", here,
                                       [](const Json& k, const std::string& p) { return number(k, "angle", 0, p); });
                a.bones.push_back(std::move(t));
            });

            const Json& slotTimelines = table(anim, "slots", at);
            eachMember(slotTimelines, [&](const std::string& slotName, const Json& st) {
                const std::string here = at + ".slots." + slotName;
                SkeletonSlotTimeline t;
                t.slot = data->findSlot(slotName);
                if (t.slot < 0) fail(here, "no slot '" + slotName + "'");
                t.color = keys<Color>(st, "color", here,
                                      [](const Json& k, const std::string& p) { return color(member(k, "color", p), p + ".color"); });
                // The name is optional here: a key without one yields the empty string, the value
                // that hides the slot.
                t.attachment = keys<std::string>(st, "attachment", here,
                                                 [](const Json& k, const std::string& p) { return text(k, "name", p); });
                a.slots.push_back(std::move(t));
            });

            const Json& eventKeys = list(anim, "events", at);
            for (size_t i = 0; !eventKeys.is_null() && i < eventKeys.size(); ++i) {
                const std::string here = at + ".events[" + std::to_string(i) + "]";
                SkeletonEventKey e;
                e.time = number(eventKeys[i], "time", 0, here);
                e.name = text(eventKeys[i], "name", here, true);
                // An event key must name an entry of the top-level events list, which is why that
                // list is read before the animations.
                if (std::find(data->events_.begin(), data->events_.end(), e.name) == data->events_.end())
                    fail(here, "no event '" + e.name + "' in the skeleton's events");
                e.intValue = static_cast<int>(number(eventKeys[i], "int", 0, here));
                e.floatValue = number(eventKeys[i], "float", 0, here);
                e.stringValue = text(eventKeys[i], "string", here);
                a.events.push_back(std::move(e));
            }
            // Events may be written in any order. The stable sort puts them by time and keeps
            // document order among equals: a at 0.5, b at 0.2, c at 0.5 becomes b, a, c.
            std::stable_sort(a.events.begin(), a.events.end(),
                             [](const SkeletonEventKey& x, const SkeletonEventKey& y) { return x.time < y.time; });
            data->animations_.push_back(std::move(a));
        });
    } catch (const BadSkeleton& e) {
        // Our own errors already start with the path of the bad part; those of the JSON library,
        // caught below, get a general prefix instead.
        if (error) *error = e.what();
        return nullptr;
    } catch (const Json::exception& e) {
        if (error) *error = std::string("skeleton: ") + e.what();
        return nullptr;
    }
    return data;
}

// A linear search giving the index or -1. parse() also calls it while the list is still growing,
// to find duplicates and parents.
int SkeletonData::findBone(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer, like that of findAnimation(), refers into this object's own list, so the caller
// must keep the SkeletonData alive while using it.
const SkeletonSkin* SkeletonData::findSkin(const std::string& name) const {
    for (const SkeletonSkin& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

const SkeletonAnimationData* SkeletonData::findAnimation(const std::string& name) const {
    for (const SkeletonAnimationData& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

} // namespace engine
