#pragma once
// The components one frame phase calls, in update order: execution order,
// then creation. A component added waits until the next merge (the start of
// the next walk over the list); one removed leaves a null entry that the
// merge compacts, so adding and removing cost constant time and a merge is
// linear in the entries behind the first change.

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class UpdateList {
public:
    // The lists a World keeps; each component remembers its place in each.
    enum Which { Update, LateUpdate, FixedUpdate, Everyone, kCount };

    explicit UpdateList(Which which) : which_(which) {}
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;

    void add(Component* c);
    void remove(Component* c);
    // Sorts what was added into place; does nothing while the list is walked.
    void merge();
    size_t size() const { return entries_.size(); }
    // Starts loading the entry remove(c) will clear.
    void fetchPlace(const Component* c) const {
        int at = c->listPlaces_[which_];
        if (at >= 0) __builtin_prefetch(&entries_[static_cast<size_t>(at)]);
    }
    // The update order: execution order, then creation.
    static bool before(const Component* a, const Component* b);

    // Calls fn for each started component in order. Entries removed during the
    // walk are skipped; components added during it wait for the next walk.
    template <class Fn> void forEach(Fn&& fn) {
        merge();
        ++walking_;
        // The list only grows through pending_, so indices stay valid.
        for (size_t i = 0; i < entries_.size(); ++i) {
            // Components lie apart in memory: fetching ahead overlaps their cache misses.
            if (i + kFetchAhead < entries_.size()) fetch(entries_[i + kFetchAhead]);
            Component* c = entries_[i];
            if (c && c->started_) fn(c);
        }
        --walking_;
    }

private:
    static constexpr size_t kFetchAhead = 24;
    static constexpr size_t kNoHole = SIZE_MAX;
    static void fetch(const Component* c) {
        if (!c) return;
        __builtin_prefetch(c);
        __builtin_prefetch(reinterpret_cast<const char*>(c) + 63);
    }
    // A component's place: its index in entries_, -1 when absent, and
    // -2 - i while it waits at pending_[i].
    int& place(Component* c) const { return c->listPlaces_[which_]; }

    static_assert(sizeof(Component::listPlaces_) / sizeof(int) == kCount);

    Which which_;
    std::vector<Component*> entries_;
    std::vector<Component*> pending_; // null where one left before its merge
    size_t firstHole_ = kNoHole;      // lowest null entry since the last merge
    int walking_ = 0;
};

} // namespace engine
