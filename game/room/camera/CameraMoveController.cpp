/*
 * Moves and zooms the room's orthographic camera inside limits measured from the background
 * collider. Pan and zoom steps arrive as events from the input hub; they are applied at once and
 * remembered in short queues, and the end of the gesture turns a queue's sum into a glide that
 * runs as a routine. Scripted moves ease position and size together in one or two phases.
 * Positions pass through SetCameraPosition, which clamps for the current size, so a new size has
 * to be set before the position; ReturnToDefault alone places the camera directly.
 */
#include "game/room/camera/CameraMoveController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/input/InputManager.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;

namespace {

constexpr const char* kTag = "CameraMoveController";
constexpr float kCameraZ = -10.0f;
constexpr float kGlideShare = 0.1f;    // of the way to the glide's target, per frame
constexpr float kGlideStop = 0.05f;    // distance to the end point that ends the glide
constexpr float kZoomGlideStop = 0.1f;
constexpr float kEdgeBand = 0.1f;      // viewport share at each edge that scrolls
constexpr float kEdgeRampSeconds = 3.0f;
constexpr float kEdgeSpeed = 0.1f;
constexpr float kNearForZoomIn = 8.5f; // a zoom-in move this close skips the approach

// Starts fast and settles slowly: t 0.5 gives 1 - 0.125 = 0.875. Values of t past 1 are held at 1,
// so a late frame cannot overshoot the goal.
float easeOutCubic(float t) {
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

} // namespace

void CameraMoveController::awake() {
    instance = this;
    refill(deltaCamPosition);
}

void CameraMoveController::start() {
    if (!mainCam) mainCam = engine::Camera::main();
    // The size the camera has at this moment becomes the zoom-out limit and the base of the pan
    // scale.
    if (engine::Camera* cam = camera()) startOrtographicSize = cam->orthographicSize;
    else engine::Log::error(kTag, "no room camera; the camera does not move");
    zoomEnabled = true;
    deltaZoom.assign(3, 0.0f);
    listenToHub(true);
    CheckBounds();
}

void CameraMoveController::onDestroy() {
    listenToHub(false);
    // Another controller may have taken over the instance by now; it must not be cleared then.
    if (instance.get() == this) instance = nullptr;
}

// Drops the subscriptions on the remembered hub first, so repeated calls never subscribe twice. It
// uses hub_ and not the singleton, which may point to a different hub by then.
void CameraMoveController::listenToHub(bool on) {
    if (InputManager* old = hub_.get()) {
        old->cameraMoveRequested.removeAll(this);
        old->zoomStarted.removeAll(this);
        old->zoomBy.removeAll(this);
        old->zoomEnded.removeAll(this);
    }
    hub_ = nullptr;
    if (!on) return;
    InputManager* hub = InputManager::instance.get();
    if (!hub) return;
    hub_ = hub;
    hub->cameraMoveRequested.add(this, &CameraMoveController::MoveBy);
    hub->zoomStarted.add(this, &CameraMoveController::SetZoomDirection);
    hub->zoomBy.add(this, &CameraMoveController::ChangeOrtographicSizeBy);
    hub->zoomEnded.add(this, &CameraMoveController::StopZoom);
}

// Three zero steps make the glide's sum start from nothing.
void CameraMoveController::refill(std::deque<Vec3>& steps) { steps.assign(3, Vec3{}); }

// --- set-up ------------------------------------------------------------------------------

void CameraMoveController::Setup() {
    moveEnabled = true;
    zoomEnabled = true;
    if (!hub_) listenToHub(true); // a hub that came after the controller started
}

void CameraMoveController::SetupCameraForBackground(engine::BoxCollider2D* collider) {
    backgroundCollider = collider;
    SetClampBaseOnBackground();
    CheckBounds();
}

// Only reports, by log and return value, and corrects nothing. Both start and the background's
// set-up call it, as it needs what each of them supplies; until a positive starting size is stored
// it measures with the camera's current size.
std::vector<std::string> CameraMoveController::CheckBounds() const {
    std::vector<std::string> problems;
    const engine::Camera* cam = camera();
    if (!cam) return problems;
    const float size = startOrtographicSize > 0 ? startOrtographicSize : cam->orthographicSize;
    if (backgroundCollider && getMaxYAtZero(size) < 0)
        problems.push_back("the background is lower than the view at size " + std::to_string(size) +
                           ": the vertical bound is " + std::to_string(getMaxYAtZero(size)) +
                           "; the camera stays at y 0");
    if (!(minOrtographicSize > 0) || minOrtographicSize > size)
        problems.push_back("minOrtographicSize " + std::to_string(minOrtographicSize) + " is not in (0, " +
                           std::to_string(size) + "]; zooming in stops at the starting size");
    for (const std::string& p : problems) engine::Log::error(kTag, p);
    return problems;
}

void CameraMoveController::SetClampBaseOnBackground() {
    engine::Camera* cam = camera();
    if (!cam || !backgroundCollider) return;
    const float horizontal = getMaxXAtZero(cam->orthographicSize);
    engine::GameObject* left = leftFillScreen.get();
    engine::GameObject* right = rightFillScreen.get();
    // Zero or more means the background is at least as wide as the view, so the side fillers are
    // hidden. Below zero, the value without its sign is the uncovered width at each side of a
    // centred camera.
    if (horizontal >= 0) {
        if (left) left->setActive(false);
        if (right) right->setActive(false);
        return;
    }
    const float depth = -cam->transform().position().z;
    // World x of the view's right border. The left filler is put at its negative, which mirrors it
    // correctly only while the camera is at x 0.
    const float edge = cam->viewportToWorldPoint({1, 0.5f, depth}).x;
    const Vec3 scale{horizontal * 0.5f, 4, 1};
    if (right) {
        const Vec3 p = right->transform().position();
        if (left) {
            left->transform().setPosition({-edge, p.y, p.z});
            left->transform().setLocalScale(scale);
            left->setActive(true);
        }
        right->transform().setPosition({edge, p.y, p.z});
        right->transform().setLocalScale(scale);
        right->setActive(true);
    }
    maxX = 0;
}

// --- bounds --------------------------------------------------------------------------------

float CameraMoveController::getMaxXAtZero(float orthographicSize) const {
    const engine::BoxCollider2D* collider = backgroundCollider.get();
    const engine::Camera* cam = camera();
    if (!collider || !cam) return 0;
    const float scale = collider->gameObject()->transform().lossyScale().x;
    return scale * std::abs(collider->size().x) * 0.5f - orthographicSize * cam->aspect();
}

// The vertical counterpart; orthographic size is already half the view's height, so no aspect is
// needed. A height of 12.404 at scale 1 with size 5 leaves 6.202 - 5 = 1.202 up and down.
float CameraMoveController::getMaxYAtZero(float orthographicSize) const {
    const engine::BoxCollider2D* collider = backgroundCollider.get();
    if (!collider) return 0;
    const float scale = collider->gameObject()->transform().lossyScale().y;
    return scale * std::abs(collider->size().y) * 0.5f - orthographicSize;
}

// Besides returning the clamped point, this refreshes maxX and maxY for the current size. With no
// camera or no background there are no limits to apply, and the result is x 0, y 0 with z kept.
Vec3 CameraMoveController::ClampBaseOnViewport(Vec3 position) {
    engine::Camera* cam = camera();
    if (!cam) {
        engine::Log::error(kTag, "ClampBaseOnViewport_mainCam");
        return {0, 0, position.z};
    }
    if (!backgroundCollider) return {0, 0, position.z};
    // A negative bound (background narrower or lower than the view) keeps the
    // camera on that axis at 0.
    maxX = std::max(0.0f, getMaxXAtZero(cam->orthographicSize));
    maxY = std::max(0.0f, getMaxYAtZero(cam->orthographicSize));
    return {std::clamp(position.x, -maxX, maxX), std::clamp(position.y, -maxY, maxY), position.z};
}

void CameraMoveController::SetCameraPosition(Vec3 position) {
    if (engine::Camera* cam = camera()) cam->transform().setPosition(ClampBaseOnViewport(position));
}

void CameraMoveController::SetCameraOrtographicSize(float size) {
    engine::Camera* cam = camera();
    if (!cam) return;
    const float top = std::max(startOrtographicSize, 0.0f);
    // Capped at top because std::clamp requires its lower limit not to exceed the upper one.
    const float bottom = std::min(minOrtographicSize, top);
    cam->orthographicSize = std::clamp(size, bottom, top);
    // A larger view has tighter bounds, so a position that was valid before zooming out may have
    // to be pulled in.
    SetCameraPosition(cam->transform().position());
}

Vec3 CameraMoveController::GetCameraPosition() const {
    const engine::Camera* cam = camera();
    return cam ? cam->transform().position() : Vec3{};
}

Vec3 CameraMoveController::GetMainCamPos() const {
    const engine::Camera* cam = camera();
    if (!cam) return {0, 0, -5};
    const Vec3 p = cam->transform().localPosition();
    return {p.x, p.y, -5};
}

Vec3 CameraMoveController::GetCenterOfTheScreenWorldPoint() const {
    const engine::Camera* cam = camera();
    if (!cam) return {};
    // The depth passed is the camera's distance to the plane z 0, for example 10 at z -10, so the
    // point lies on that plane.
    return cam->viewportToWorldPoint({0.5f, 0.5f, -cam->transform().position().z});
}

// --- pan -----------------------------------------------------------------------------------

void CameraMoveController::MoveBy(Vec3 delta) {
    engine::Camera* cam = camera();
    if (!cam) return;
    if (!moveEnabled) {
        if (!panRefusalLogged_) engine::Log::info(kTag, "pan refused: moving is off");
        panRefusalLogged_ = true; // once a pan
        return;
    }
    // The first step of a pan stops both glides, which would otherwise keep moving the camera
    // under the pointer, and forgets the steps of the previous pan. While startMove is set, zoom
    // steps are ignored.
    if (!startMove) {
        stopRoutine(ScrollingGlide);
        stopRoutine(ZoomGlide);
        refill(deltaCamPosition);
        startMove = true;
    }
    const Vec3 old = cam->transform().position();
    // Keeps the pan in proportion to the zoom: at half the starting size a delta of 2 moves the
    // camera by 1. The delta is subtracted because the camera goes against the drag, so the room
    // follows the pointer.
    const float share = startOrtographicSize > 0 ? cam->orthographicSize / startOrtographicSize : 1.0f;
    const Vec3 next = old - delta * share;
    // The step is stored before clamping, so pushing against a border still counts towards the
    // glide.
    deltaCamPosition.push_back(next - old);
    while (deltaCamPosition.size() > 3) deltaCamPosition.pop_front();
    SetCameraPosition(next);
}

void CameraMoveController::StopMove() {
    startMove = false;
    panRefusalLogged_ = false;
    if (!(velocityScrolling > 0) || !moveEnabled || !camera()) return;
    // The remembered steps set the throw: x steps of 0.1, 0.2 and 0.3 with velocityScrolling 2 aim
    // 1.2 beyond the current position.
    Vec3 sum{};
    for (const Vec3& step : deltaCamPosition) sum += step;
    stopRoutine(ScrollingGlide);
    startRoutine(Scrolling(GetCameraPosition() + sum * velocityScrolling), ScrollingGlide);
}

// Covers a tenth of the remaining way each frame, so from 0 towards 1 it passes 0.1, 0.19 and
// 0.271. The share is per frame, so the duration depends on the frame rate. Steps head for the
// unclamped target, while the loop ends near the clamped end, which is the nearest point the
// camera can reach.
engine::Routine CameraMoveController::Scrolling(Vec3 target) {
    const Vec3 end = ClampBaseOnViewport(target);
    while (camera() && Vec3::distance(GetCameraPosition(), end) > kGlideStop) {
        const Vec3 at = GetCameraPosition();
        SetCameraPosition(at + (target - at) * kGlideShare);
        // Clamped on the other axis the step can stall short of the end.
        if (Vec3::distance(GetCameraPosition(), at) < 1e-6f) break;
        co_await engine::NextFrame{};
    }
}

void CameraMoveController::ZoomZoneOpened() {
    stopRoutine(ScrollingGlide);
    // Forgets the steps as well, so a later StopMove cannot throw the camera with movement from
    // before the zone opened.
    refill(deltaCamPosition);
}

// --- zoom ----------------------------------------------------------------------------------

void CameraMoveController::SetZoomDirection(Vec3 worldPoint) {
    // ChangeOrtographicSizeBy refuses to work while a pan is marked as running, so the zoom has to
    // end the pan first.
    startMove = false;
    zoomInPosition = worldPoint;
    stopRoutine(ScrollingGlide);
    stopRoutine(ZoomGlide);
}

void CameraMoveController::ChangeOrtographicSizeBy(float change) {
    engine::Camera* cam = camera();
    if (!cam || !zoomEnabled || startMove) return;
    const float old = cam->orthographicSize;
    // A positive step zooms in, because it is taken off the size.
    const float step = zoomSpeed * change;
    SetCameraOrtographicSize(old - step);
    const float now = cam->orthographicSize;
    const float top = startOrtographicSize, bottom = std::min(minOrtographicSize, top);
    // The camera shifts only while the size is strictly between its limits; at a limit, further
    // steps would move the camera without zooming.
    if (now > bottom && now < top && old > 0) {
        const Vec3 at = cam->transform().position();
        // This share keeps the zoom point at the same place on the screen: from size 5 a step of
        // 0.5 gives 4.5, a tenth less, and the camera goes a tenth of the way to the point. A
        // negative step moves it away by the same rule.
        Vec3 toward = lerp(at, zoomInPosition, step / old);
        // The zoom point has its own depth, which must not pull the camera along z.
        toward.z = at.z;
        SetCameraPosition(toward);
    }
    deltaZoom.push_back(step);
    while (deltaZoom.size() > 3) deltaZoom.pop_front();
}

void CameraMoveController::StopZoom() {
    float sum = 0;
    for (float step : deltaZoom) sum += step;
    stopRoutine(ZoomGlide);
    startRoutine(ZoomVelocity(sum * velocityZoom), ZoomGlide);
}

// Fades the zoom out by feeding a shrinking velocity back through ChangeOrtographicSizeBy, which
// scales it by zoomSpeed. With velocity 0.3 and zoomPen 0.5 it applies 0.3 and 0.15, then ends at
// 0.075. Reaching either size limit ends it too.
engine::Routine CameraMoveController::ZoomVelocity(float velocity) {
    co_await engine::NextFrame{};
    for (;;) {
        engine::Camera* cam = camera();
        if (!cam || !(std::abs(velocity) > kZoomGlideStop)) break;
        const float top = startOrtographicSize, bottom = std::min(minOrtographicSize, top);
        if (!(cam->orthographicSize > bottom && cam->orthographicSize < top)) break;
        ChangeOrtographicSizeBy(velocity);
        velocity *= zoomPen;
        co_await engine::NextFrame{};
    }
}

void CameraMoveController::SetZoomEnabled(bool flag) {
    const MinigameController* minigames = MinigameController::instance.get();
    // While a minigame is current the request is dropped, whether it turns zoom on or off, and it
    // is not applied later.
    if (minigames && minigames->currentMinigame) return;
    zoomEnabled = flag;
}

// --- edge scroll ---------------------------------------------------------------------------

void CameraMoveController::CheckCameraMoveWithAssetDrag(Vec3 screenPosition) {
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    engine::Camera* cam = camera();
    if (!zones || zones->isSomethingOpened() || !cam) return;
    const Vec3 v = cam->screenToViewportPoint(screenPosition);
    // The outer tenth of the view on each side. The step below points from the screen's centre to
    // the pointer, so both axes move even when only one of them is in a band.
    const bool inBand = v.x > 1 - kEdgeBand || v.x < kEdgeBand || v.y > 1 - kEdgeBand || v.y < kEdgeBand;
    if (!inBand) {
        timeHoldingInDragZone = 0;
        return;
    }
    // The scroll speeds up the longer the pointer stays in a band, until about 3 seconds. After 2
    // seconds at viewport x 0.95 the factor is 0.2 and the horizontal step is 0.45 * 0.2 = 0.09
    // per frame. Leaving the band starts the ramp again from 0.
    if (timeHoldingInDragZone < kEdgeRampSeconds) timeHoldingInDragZone += engine::Time::deltaTime();
    const float factor = timeHoldingInDragZone * kEdgeSpeed;
    const Vec3 step{(v.x - 0.5f) * factor, (v.y - 0.5f) * factor, screenPosition.z * factor};
    SetCameraPosition(GetCameraPosition() + step);
}

// --- scripted moves ------------------------------------------------------------------------

void CameraMoveController::MoveCameraToPosition(Vec3 position, bool zoomIn) {
    stopRoutine(ScriptedMove);
    // Limits for the closest zoom, where the camera may go furthest, so a target near the border
    // survives for the zoomed-in phase. SetCameraPosition narrows it on the way for the size of
    // the moment.
    const float x = std::max(0.0f, getMaxXAtZero(minOrtographicSize));
    const float y = std::max(0.0f, getMaxYAtZero(minOrtographicSize));
    const Vec3 target{std::clamp(position.x, -x, x), std::clamp(position.y, -y, y), kCameraZ};
    movingCamera = true;
    startRoutine(MoveRoutine(target, zoomIn), ScriptedMove);
}

engine::Routine CameraMoveController::MoveRoutine(Vec3 target, bool zoomIn) {
    // A distant zoom-in first travels at the starting size and then closes in. At equal depth, a
    // target 6 units away skips the first phase and one 10 units away does not. Without zoomIn
    // this phase is the whole move.
    if (!(zoomIn && Vec3::distance(GetCameraPosition(), target) <= kNearForZoomIn))
        co_await EasePhase(target, startOrtographicSize);
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    // Checked after the approach, so a zone opened during it cancels the zoom-in.
    if (zoomIn && !(zones && zones->isSomethingOpened())) co_await EasePhase(target, minOrtographicSize);
    movingCamera = false;
}

// One eased phase: size and position from where they are to the goal over
// cameraToHintPointSpeed seconds, the position clamped at the current size.
engine::Routine CameraMoveController::EasePhase(Vec3 target, float toSize) {
    engine::Camera* cam = camera();
    if (!cam) co_return;
    const float fromSize = cam->orthographicSize;
    const Vec3 from = cam->transform().position();
    float clock = 0;
    while (clock <= cameraToHintPointSpeed) {
        const float e = easeOutCubic(clock / cameraToHintPointSpeed);
        // Fetched again after each wait, since the camera may have gone between frames.
        if ((cam = camera()) == nullptr) co_return;
        // The size comes first, because the position is clamped with the bounds of the size just
        // set.
        cam->orthographicSize = fromSize + (toSize - fromSize) * e;
        SetCameraPosition(lerp(from, target, e));
        clock += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if ((cam = camera()) == nullptr) co_return;
    // The last pass of the loop usually falls a little short of the full share, so the exact goal
    // is set here.
    cam->orthographicSize = toSize;
    SetCameraPosition(target);
}

void CameraMoveController::MoveCameraFromReaction(CameraPositions position, bool zoomIn) {
    struct Place {
        CameraPositions position;
        float x, y;
    };
    static constexpr Place places[] = {
        {CameraPositions::Left, -10, 0},      {CameraPositions::Right, 10, 0},
        {CameraPositions::Top, 0, 4},         {CameraPositions::Bottom, 0, -4},
        {CameraPositions::TopLeft, -10, 4},   {CameraPositions::BottomLeft, -10, -4},
        {CameraPositions::TopRight, 10, 4},   {CameraPositions::BottomRight, 10, -4},
    };
    for (const Place& p : places)
        if (p.position == position) {
            // The z given here has no effect; the move puts its target at kCameraZ.
            MoveCameraToPosition({p.x, p.y, 0}, zoomIn);
            return;
        }
    engine::Log::warning(kTag, "unknown camera position " + std::to_string(static_cast<int>(position)));
}

void CameraMoveController::ResetCameraPositionAndZoomToMiddle() { MoveCameraToPosition({0, 0, kCameraZ}, false); }

// Keeps the camera's x as far as the bounds at the starting size allow, and eases y to 0.
void CameraMoveController::ZoomOutLearp() { MoveCameraToPosition({GetCameraPosition().x, 0, kCameraZ}, false); }

void CameraMoveController::ResetCameraPostionAndZoomWithEvent() { ZoomOutLearp(); }

void CameraMoveController::ReturnToDefault() {
    stopRoutine(ScriptedMove);
    stopRoutine(ScrollingGlide);
    stopRoutine(ZoomGlide);
    // A stopped MoveRoutine never reaches the line that clears this flag, so it is cleared here.
    movingCamera = false;
    startMove = false;
    engine::Camera* cam = camera();
    if (!cam) return;
    cam->transform().setLocalPosition({0, 0, kCameraZ});
    // A stored size of 0 is not applied, as the view would collapse; the camera then keeps its
    // present size.
    if (startOrtographicSize != 0) cam->orthographicSize = startOrtographicSize;
}

} // namespace game
