#pragma once
// The queue of raw input events. Any thread may push; the input system
// takes everything once per frame, in the order pushed.

#include "engine/input/InputEvent.h"

#include <mutex>
#include <vector>

namespace engine {

class InputQueue {
public:
    void push(InputEvent event);
    std::vector<InputEvent> takeAll();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<InputEvent> events_;
};

} // namespace engine
