/*
 * Guards one event vector with a mutex; takeAll swaps the vector out whole, so the lock is not
 * held while events are applied.
 */
#include "engine/input/InputQueue.h"

namespace engine {

void InputQueue::push(InputEvent event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

std::vector<InputEvent> InputQueue::takeAll() {
    std::lock_guard lock(mutex_);
    std::vector<InputEvent> out;
    out.swap(events_);
    return out;
}

bool InputQueue::empty() const {
    std::lock_guard lock(mutex_);
    return events_.empty();
}

} // namespace engine
