/*
 * Keeps components in update order while they come and go, even in the middle of a walk. add and
 * remove only touch the pending vector, a null slot and the place number stored in the component.
 * merge, which forEach runs before walking, folds both kinds of change into the sorted entries and
 * renumbers the components behind the first change.
 */
#include "engine/core/UpdateList.h"

#include <algorithm>

namespace engine {

bool UpdateList::before(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->sequence() < b->sequence();
}

void UpdateList::add(Component* c) {
    int& at = place(c);
    if (at != -1) return;
    // The third component waiting gets -4, which remove turns back into index 2.
    at = -2 - static_cast<int>(pending_.size());
    pending_.push_back(c);
}

void UpdateList::remove(Component* c) {
    int& at = place(c);
    if (at >= 0) {
        auto slot = static_cast<size_t>(at);
        entries_[slot] = nullptr;
        firstHole_ = std::min(firstHole_, slot);
    } else if (at <= -2) {
        pending_[static_cast<size_t>(-2 - at)] = nullptr;
    }
    at = -1;
}

void UpdateList::merge() {
    if (walking_ > 0) return;
    // Entries below `changed` keep their places; only the rest is renumbered.
    size_t changed = entries_.size();
    if (firstHole_ < entries_.size()) {
        auto first = entries_.begin() + static_cast<long>(firstHole_);
        entries_.erase(std::remove(first, entries_.end(), nullptr), entries_.end());
        changed = firstHole_;
    }
    firstHole_ = kNoHole;
    std::erase(pending_, nullptr);
    if (!pending_.empty()) {
        std::sort(pending_.begin(), pending_.end(), before);
        // Entries that sort before the first newcomer are already final: with orders 0, 0, 5 and a
        // newcomer of 3, merging and renumbering start at index 2.
        auto at = std::upper_bound(entries_.begin(), entries_.end(), pending_.front(), before);
        auto atIndex = static_cast<size_t>(at - entries_.begin());
        changed = std::min(changed, atIndex);
        const auto oldEnd = static_cast<long>(entries_.size());
        entries_.insert(entries_.end(), pending_.begin(), pending_.end());
        std::inplace_merge(entries_.begin() + static_cast<long>(atIndex), entries_.begin() + oldEnd, entries_.end(),
                           before);
        pending_.clear();
    }
    for (size_t i = changed; i < entries_.size(); ++i) place(entries_[i]) = static_cast<int>(i);
}

} // namespace engine
