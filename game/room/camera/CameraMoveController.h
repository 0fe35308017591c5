#pragma once
// Owns the room's orthographic camera. Pans it after a dragging finger with a
// glide on release, zooms it between minOrtographicSize and the starting size
// toward a point with a fading glide, keeps the view inside the background's
// box collider (the room is centred on the world origin, so the bounds are
// symmetric), scrolls toward a screen edge while something is dragged there
// and flies the camera to a point in two eased phases (zoom out on the way,
// optionally zoom in at the end). Pan and zoom follow the input hub's camera
// requests. The glides move a fixed share per frame; the edge scroll and the
// scripted moves use the frame's duration. Main thread only.

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/level/reactions/ReactionEvent.h"

#include <deque>
#include <string>
#include <vector>

namespace game {

class InputManager;

class CameraMoveController : public engine::Behaviour {
public:
    static inline engine::Handle<CameraMoveController>& instance = roomStatics.cameraMoveController;
    static inline bool& moveEnabled = roomStatics.cameraMoveEnabled;
    // The same switch the input hub reads as IsZoomEnabled.
    static inline bool& zoomEnabled = roomStatics.zoomEnabled;

    engine::Handle<engine::Camera> mainCam; // the main camera when left empty
    float minOrtographicSize = 3.9f;
    engine::Handle<engine::GameObject> leftFillScreen;
    engine::Handle<engine::GameObject> rightFillScreen;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Set-up.
    void Setup();
    void SetupCameraForBackground(engine::BoxCollider2D* collider);
    // The configuration problems found (also logged as errors): a background
    // lower than the view, a minimum size outside (0, starting size].
    std::vector<std::string> CheckBounds() const;

    // Pan.
    void MoveBy(engine::Vec3 delta);
    void StopMove();
    void ZoomZoneOpened();
    void SetScrollVelocity(float value) { velocityScrolling = value; }
    float GetScrollVelocity() const { return velocityScrolling; }
    bool IsPanning() const { return startMove; }

    // Zoom.
    void SetZoomDirection(engine::Vec3 worldPoint);
    void ChangeOrtographicSizeBy(float change);
    void StopZoom();
    void SetZoomEnabled(bool flag);
    bool IsZoomEnabled() const { return zoomEnabled; }
    float GetStartOrtographicSize() const { return startOrtographicSize; }

    // Position.
    void SetCameraPosition(engine::Vec3 position);
    void SetCameraOrtographicSize(float size);
    engine::Vec3 ClampBaseOnViewport(engine::Vec3 position);
    float getMaxXAtZero(float orthographicSize) const;
    float getMaxYAtZero(float orthographicSize) const;
    engine::Vec3 GetCameraPosition() const;
    engine::Vec3 GetMainCamPos() const;
    engine::Vec3 GetCenterOfTheScreenWorldPoint() const;
    float MaxX() const { return maxX; }
    float MaxY() const { return maxY; }

    // Edge scroll while dragging (screen pixels).
    void CheckCameraMoveWithAssetDrag(engine::Vec3 screenPosition);

    // Scripted moves.
    void MoveCameraToPosition(engine::Vec3 position, bool zoomIn);
    void MoveCameraFromReaction(CameraPositions position, bool zoomIn);
    void ResetCameraPositionAndZoomToMiddle();
    void ZoomOutLearp();
    void ResetCameraPostionAndZoomWithEvent();
    void ReturnToDefault();
    bool isCameraMoving() const { return movingCamera; }

    static constexpr const char* ScrollingGlide = "Scrolling";
    static constexpr const char* ZoomGlide = "ZoomVelocity";
    static constexpr const char* ScriptedMove = "MoveCamera";

private:
    engine::Camera* camera() const { return mainCam.get(); }
    void SetClampBaseOnBackground();
    void listenToHub(bool on);
    static void refill(std::deque<engine::Vec3>& steps);
    engine::Routine Scrolling(engine::Vec3 target);
    engine::Routine ZoomVelocity(float velocity);
    engine::Routine MoveRoutine(engine::Vec3 target, bool zoomIn);
    engine::Routine EasePhase(engine::Vec3 target, float toSize);

    float maxX = 0;
    float maxY = 0;
    float velocityScrolling = 1.8f;
    bool startMove = false;
    std::deque<engine::Vec3> deltaCamPosition;
    engine::Vec3 zoomInPosition{};
    float startOrtographicSize = 0;
    float zoomSpeed = 0.005f;
    float zoomPen = 0.93f;
    float velocityZoom = 8.18f;
    std::deque<float> deltaZoom;
    float timeHoldingInDragZone = 0;
    engine::Handle<engine::BoxCollider2D> backgroundCollider;
    float cameraToHintPointSpeed = 0.75f;
    bool movingCamera = false;
    engine::Handle<InputManager> hub_;
    bool panRefusalLogged_ = false;
};

} // namespace game
