/*
 * Hands out ids made of a slot index and a generation, and resolves them back to object pointers
 * through one process-wide table. Constructing an Object takes a slot, and a freed slot is reused
 * before the table grows.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}}; // slot 0 is the null id
    std::vector<uint32_t> freeList;
    size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

Object::Object() : id_(ObjectRegistry::add(this)) {}

Object::~Object() {
    if (listed_) ObjectRegistry::remove(id_);
}

ObjectId ObjectRegistry::add(Object* object) {
    Registry& r = registry();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[index].object = object;
    ++r.live;
    return {index, r.slots[index].generation};
}

void ObjectRegistry::remove(ObjectId id) {
    Registry& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return;
    Slot& s = r.slots[id.index];
    // A second remove of the same id stops here; otherwise its index would enter the free list
    // twice and two objects would share one slot.
    if (s.generation != id.generation || !s.object) return;
    s.object = nullptr;
    // An object with id {5, 1} leaves slot 5 at generation 2, so get({5, 1}) gives null while the
    // next object there becomes {5, 2}.
    ++s.generation;
    r.freeList.push_back(id.index);
    --r.live;
}

Object* ObjectRegistry::get(ObjectId id) {
    Registry& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

void ObjectRegistry::prefetch(ObjectId id) {
    Registry& r = registry();
    if (id.index < r.slots.size()) __builtin_prefetch(&r.slots[id.index]);
}

size_t ObjectRegistry::liveCount() { return registry().live; }

} // namespace engine
