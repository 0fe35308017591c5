#include "game/room/input/PcController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace game {

void PcController::start() {
    if (!std::isfinite(wheelAxisPerNotch)) {
        engine::Log::warning("PcController", "wheelAxisPerNotch is not a number; using 0.1");
        wheelAxisPerNotch = 0.1f;
    }
}

void PcController::poll(const engine::InputSystem& input, InputManager* hub) {
    wheel(input, hub);

    const engine::Mouse& mouse = input.mouse();
    const engine::Vec3 position = at(mouse.position());
    const engine::ButtonState& left = mouse.left();
    if (left.downThisFrame() && left.upThisFrame()) {
        if (left.held()) { // released, then pressed again
            release(position, hub);
            press(position, hub);
        } else {
            press(position, hub);
            release(position, hub);
        }
    } else if (left.downThisFrame()) {
        press(position, hub);
    } else if (left.upThisFrame()) {
        release(position, hub);
    } else if (left.held() && mousePressed_ && hub) {
        hub->Holding(position);
    }

    if (mouse.right().upThisFrame()) clearPanSample();
}

void PcController::wheel(const engine::InputSystem& input, InputManager* hub) {
    const engine::Mouse& mouse = input.mouse();
    const float notches = mouse.scroll().y;
    if (notches == 0) {
        if (zooming_) endZoom(hub);
        return;
    }
    if (!hub || !hub->IsZoomEnabled() || hub->isHoldingSomething() || !UIManager::GameplayOnlyActive()) return;
    const engine::Vec3 position = at(mouse.position());
    if (!(position.x < 0.88f * static_cast<float>(engine::Screen::width()))) return;
    if (!InputManager::isZooming) hub->StartZooming(position);
    zooming_ = true;
    const float t = std::clamp(engine::Time::unscaledDeltaTime() * 50.0f, 0.0f, 1.0f);
    previousZoomValue_ += (notches * wheelAxisPerNotch * 130.0f - previousZoomValue_) * t;
    hub->ZoomBy(previousZoomValue_);
}

void PcController::endZoom(InputManager* hub) {
    zooming_ = false;
    previousZoomValue_ = 0;
    if (hub && InputManager::isZooming) hub->ZoomEnded();
}

void PcController::press(engine::Vec3 position, InputManager* hub) {
    mousePressed_ = true;
    clearPanSample();
    if (hub) hub->Pressed(position, false);
}

void PcController::release(engine::Vec3 position, InputManager* hub) {
    if (!mousePressed_) return;
    mousePressed_ = false;
    clearPanSample();
    if (hub) hub->Relesed(position);
}

void PcController::ForceRelease() {
    if (!mousePressed_) return;
    mousePressed_ = false;
    clearPanSample();
    if (InputManager* h = hub()) h->ForceRelease();
}

void PcController::standDown() {
    ForceRelease();
    if (zooming_) endZoom(hub());
}

void PcController::PanMove() {
    const engine::InputSystem* input = engine::InputSystem::current();
    if (!input) return;
    const bool oneFinger = input->touchCount() == 1 && !input->touch(0).ended();
    const bool mayStart = oneFinger || input->mouse().left().held();
    panTo(input->mouse().position(), mayStart);
}

} // namespace game
