/*
 * Injects replay touches and remembers which fingers are down, so that later calls act only on
 * fingers that were pressed. A press pauses the input capture; callers lift the fingers, wait a
 * frame and then call resumeCapture themselves.
 */
#include "game/testing/replay/ReplayPointer.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "game/testing/capture/CorvaneInputCapture.h"

#include <algorithm>

namespace game::testing {

ReplayPointer& ReplayPointer::on(engine::GameObject& rig) {
    if (auto* p = rig.getComponent<ReplayPointer>()) return *p;
    return *rig.addComponent<ReplayPointer>();
}

engine::InputSystem* ReplayPointer::input() { return engine::InputSystem::current(); }

void ReplayPointer::press(const std::vector<engine::Vec2>& points) {
    engine::InputSystem* in = input();
    if (!in) return;
    // Paused before the first touch goes in, so the capture does not record the replay's own
    // press.
    setCapturing(false);
    for (size_t i = 0; i < points.size(); ++i) {
        // Ids follow the position in the list: two points are fingers 90 and 91, so callers must
        // keep the order of points between calls.
        const int id = FirstFingerId + static_cast<int>(i);
        // A finger already down gets no second Began.
        if (std::find(down_.begin(), down_.end(), id) != down_.end()) continue;
        in->injectTouch(id, engine::TouchPhase::Began, points[i]);
        down_.push_back(id);
    }
}

void ReplayPointer::move(const std::vector<engine::Vec2>& points) {
    engine::InputSystem* in = input();
    if (!in) return;
    for (size_t i = 0; i < points.size(); ++i) {
        const int id = FirstFingerId + static_cast<int>(i);
        if (std::find(down_.begin(), down_.end(), id) != down_.end())
            in->injectTouch(id, engine::TouchPhase::Moved, points[i]);
    }
}

void ReplayPointer::release(const std::vector<engine::Vec2>& points) {
    engine::InputSystem* in = input();
    for (size_t i = 0; i < points.size(); ++i) {
        const int id = FirstFingerId + static_cast<int>(i);
        auto it = std::find(down_.begin(), down_.end(), id);
        if (it == down_.end()) continue;
        // Without an input system the finger is still forgotten, or isDown would keep the capture
        // paused.
        if (in) in->injectTouch(id, engine::TouchPhase::Ended, points[i]);
        down_.erase(it);
    }
}

void ReplayPointer::cancel() {
    if (engine::InputSystem* in = input())
        for (int id : down_) in->injectTouch(id, engine::TouchPhase::Canceled, {});
    down_.clear();
}

void ReplayPointer::resumeCapture() {
    // With one of two fingers lifted, the capture stays paused.
    if (!isDown()) setCapturing(true);
}

void ReplayPointer::setCapturing(bool capturing) {
    if (auto* capture = gameObject()->getComponent<CorvaneInputCapture>()) capture->isCapturing = capturing;
}

// Keeps injected touches from staying down after their owner is gone.
void ReplayPointer::onDestroy() { cancel(); }

} // namespace game::testing
