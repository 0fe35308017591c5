/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space
 * for an orthographic view. onEnable() and onDisable() maintain the shared list that allCameras()
 * filters and main() searches. The conversions meet in viewport space: world to screen goes
 * through worldToViewportPoint() and viewportToScreenPoint(), and the way back uses their
 * inverses. Sizes come from pixelRect(), computed anew at each call, so a change of target or rect
 * shows at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Handle<Camera>>& enabledCameras() {
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}

// A zero-sized view or rect gives 0 here rather than an infinity or NaN that would spread through
// the conversions.
float safeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

} // namespace

void Camera::onEnable() {
    auto& cams = enabledCameras();
    // Taking the camera out first keeps it from being listed twice; enabling it again moves it to
    // the end. Handles whose camera is gone are dropped on the way.
    std::erase_if(cams, [this](const Handle<Camera>& h) { return !h || h.get() == this; });
    cams.push_back(Handle<Camera>(this));
}

void Camera::onDisable() {
    std::erase_if(enabledCameras(), [this](const Handle<Camera>& h) { return !h || h.get() == this; });
}

std::vector<Camera*> Camera::allCameras(const World* world) {
    std::vector<Camera*> out;
    for (const Handle<Camera>& h : enabledCameras()) {
        Camera* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (world && &c->gameObject()->world() != world) continue;
        out.push_back(c);
    }
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : allCameras()) {
        if (c->gameObject()->compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // The far edge is clamped from the near one up, so the size is never negative: x -0.25 with
    // width 0.75 on a target 800 pixels wide gives 0 to 0.5, or 400 pixels.
    float x1 = std::clamp(rect.xMax(), x0, 1.0f), y1 = std::clamp(rect.yMax(), y0, 1.0f);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::depthOf(Vec3 world) const {
    return Vec3::dot(world - transform().position(), transform().forward());
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Transform& t = transform();
    Vec3 view = t.rotation().inverse() * (world - t.position());
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // With orthographicSize 5 and aspect 2 the view is 20 units wide, so view.x 5 lands at 5 / 20
    // + 0.5 = 0.75. z stays a distance in world units.
    return {safeDiv(view.x, 2 * halfW) + 0.5f, safeDiv(view.y, 2 * halfH) + 0.5f, view.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 vp) const {
    const Transform& t = transform();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    Vec3 view{(vp.x - 0.5f) * 2 * halfW, (vp.y - 0.5f) * 2 * halfH, vp.z};
    return t.position() + t.rotation() * view;
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    Rect r = pixelRect();
    return {safeDiv(screen.x - r.x, r.width), safeDiv(screen.y - r.y, r.height), screen.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 vp) const {
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray Camera::screenPointToRay(Vec3 screen) const {
    const Vec3 forward = gameObject() ? gameObject()->transform().forward() : Vec3{0, 0, 1};
    return Ray{screenToWorldPoint(Vec3{screen.x, screen.y, 0}), forward};
}

} // namespace engine
