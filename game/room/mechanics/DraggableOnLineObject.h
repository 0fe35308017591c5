#pragma once
// A slider on the straight segment from startPosition to endPosition (local
// coordinates of the parent). A drag follows the pointer's world movement
// since the press in y (in x with xIsPreferred), clamped to the segment, the
// other coordinate from the line. `value` runs from 0 at the start to 1 at
// the end; once it reaches triggerPoint (a negative one switches the check
// off) the slider raises the reaction named by its interactable name, turns
// its collider off and goes inactive, once. With moveOnClick it is not
// dragged: a click slides it to the end in kAutoMoveSeconds, once. Every hold
// update pans the room camera (the press never starts the clickable's click
// timing). A segment with both ends at one x uses the slope kVerticalSlope;
// a flat one followed in y is followed in x instead (logged).

#include "game/room/ClickableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
}

namespace game {

class DraggableOnLineObject : public ClickableObject {
public:
    static constexpr float kVerticalSlope = 1000.0f;
    static constexpr float kAutoMoveSeconds = 0.3f;
    static constexpr float kScriptedMoveSeconds = 0.2f;
    static constexpr float kAtStart = 0.00001f;

    bool xIsPreferred = false;
    engine::Vec3 startPosition{-1, 0, 0};
    engine::Vec3 endPosition{1, 0, 0};
    float value = 0;
    float triggerPoint = 0.75f;
    bool moveOnClick = false;

    void awake() override;
    void start() override;
    void update() override;
    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseDrag(engine::Vec3 mousePosition) override;
    void InteractableClicked(engine::Vec3 mousePos) override;

    void GetValue();
    void HandleTriggerPoint();
    // Slides for scene data; the object is inactive meanwhile. MoveToEndPos
    // also stops the running hint and, once landed, has the hint hand point
    // at helperObj (none: no pointing).
    void MoveToStartPos();
    void MoveToEndPosNew();
    void MoveToEndPos(engine::GameObject* helperObj);
    void ReturnToStartPosition();

    engine::Vec2 LineFormula() const { return lineFormula_; }

private:
    void Slide(engine::Vec3 target, engine::Handle<engine::GameObject> pointAt = {});
    engine::Routine Glide(engine::Vec3 from, engine::Vec3 to, float seconds, bool finish,
                          engine::Handle<engine::GameObject> pointAt = {});

    engine::Handle<engine::Collider2D> myColl_;
    engine::Vec2 lineFormula_{};
    engine::Vec2 xLimits_{};
    engine::Vec2 yLimits_{};
    engine::Vec3 mouseStartPosition_{};
    engine::Vec3 objectStartPosition_{};
    bool startedAutoMove_ = false;
};

} // namespace game
