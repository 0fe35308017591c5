#pragma once
// A typed multicast event. Listeners run synchronously in the order added.
// A raise calls the listeners present when it began; listeners added during
// a raise run from the next raise on, and listeners removed during a raise
// are not called if they have not run yet. Raising with none does nothing.
// Listeners bound to an object are skipped (and dropped) once it is destroyed.

#include "engine/core/Handle.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    EventConnection add(Function fn) { return addEntry(std::move(fn), {}, nullptr); }

    // A member function of an object; removable with remove(object, method).
    template <class T>
    EventConnection add(T* object, void (T::*method)(Args...)) {
        Handle<Object> owner(object);
        return addEntry([object, method](Args... args) { (object->*method)(args...); }, owner,
                        methodKey(method));
    }

    void remove(EventConnection c) {
        for (auto& e : *entries_)
            if (e->id == c.id()) e->removed = true;
        prune();
    }

    template <class T>
    void remove(T* object, void (T::*method)(Args...)) {
        ObjectId id = object ? object->id() : ObjectId{};
        auto key = methodKey(method);
        // Like removing one delegate: the last matching entry goes.
        for (auto it = entries_->rbegin(); it != entries_->rend(); ++it) {
            auto& e = **it;
            if (!e.removed && e.owner.id() == id && e.key && *e.key == *key) {
                e.removed = true;
                break;
            }
        }
        prune();
    }

    // Removes every listener bound to this object.
    void removeAll(const Object* object) {
        if (!object) return;
        for (auto& e : *entries_)
            if (e->owner.id() == object->id()) e->removed = true;
        prune();
    }

    void clear() {
        for (auto& e : *entries_) e->removed = true;
        entries_ = std::make_shared<List>();
    }

    void raise(Args... args) const {
        if (entries_->empty()) return;
        auto snapshot = entries_; // keeps this list alive while listeners change the event
        std::vector<std::shared_ptr<Entry>> batch(snapshot->begin(), snapshot->end());
        for (auto& e : batch) {
            if (e->removed) continue;
            if (e->bound && !e->owner) {
                e->removed = true;
                continue;
            }
            e->fn(args...);
        }
    }
    void operator()(Args... args) const { raise(args...); }

    size_t listenerCount() const {
        return static_cast<size_t>(std::count_if(entries_->begin(), entries_->end(),
                                                 [](auto& e) { return !e->removed && (!e->bound || e->owner); }));
    }
    bool empty() const { return listenerCount() == 0; }

    // Equal when both call the same listeners (so two events without any are equal).
    bool operator==(const Event& other) const {
        std::vector<const Entry*> mine, theirs;
        for (auto& e : *entries_)
            if (!e->removed && (!e->bound || e->owner)) mine.push_back(e.get());
        for (auto& e : *other.entries_)
            if (!e->removed && (!e->bound || e->owner)) theirs.push_back(e.get());
        return mine == theirs;
    }

private:
    struct Entry {
        uint64_t id;
        Function fn;
        Handle<Object> owner;
        bool bound = false;
        std::shared_ptr<std::vector<char>> key; // bytes of the member pointer
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    template <class M> static std::shared_ptr<std::vector<char>> methodKey(M method) {
        auto key = std::make_shared<std::vector<char>>(sizeof(M));
        std::memcpy(key->data(), &method, sizeof(M));
        return key;
    }

    EventConnection addEntry(Function fn, Handle<Object> owner, std::shared_ptr<std::vector<char>> key) {
        auto e = std::make_shared<Entry>();
        e->id = ++nextId_;
        e->fn = std::move(fn);
        e->bound = static_cast<bool>(key);
        e->owner = owner;
        e->key = std::move(key);
        auto copy = std::make_shared<List>(*entries_);
        copy->push_back(e);
        entries_ = std::move(copy);
        return EventConnection(e->id);
    }

    void prune() {
        auto copy = std::make_shared<List>();
        for (auto& e : *entries_)
            if (!e->removed) copy->push_back(e);
        entries_ = std::move(copy);
    }

    std::shared_ptr<List> entries_ = std::make_shared<List>();
    uint64_t nextId_ = 0;
};

} // namespace engine
