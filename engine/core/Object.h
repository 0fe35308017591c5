#pragma once
// Base of everything that lives in a scene (objects and components). Each
// object gets an id from the ObjectRegistry; Handle<T> resolves that id and
// reads null once the object is destroyed.

#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
    uint32_t index = 0; // 0 is never used: a default id is null
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    virtual const std::string& name() const = 0;
    // Marked by Destroy; the object stays reachable until it is really removed.
    bool isDestroying() const { return destroying_; }

private:
    friend class World;
    ObjectId id_;
    bool destroying_ = false;
    bool listed_ = true; // id_ still resolves in the registry
};

// Maps ids to live objects. Slots are reused with a bumped generation, so a
// stale id never resolves to a newer object.
class ObjectRegistry {
public:
    static ObjectId add(Object* object);
    static void remove(ObjectId id);
    static Object* get(ObjectId id);
    // Starts loading the id's slot into the cache, for a get() soon after.
    static void prefetch(ObjectId id);
    static size_t liveCount();
};

} // namespace engine
