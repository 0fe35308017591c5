#pragma once
// Routes the pointer of the engine's input system to UI objects. Every frame
// (in the Input phase, after the devices are read) it ray casts the pointer
// against the graphics of all canvases, front first, and sends enter/exit,
// down, up, click, drag and mouse-wheel scroll events through PointerHandler. A press begun over
// no UI object is not the UI's. Ray casts go through a replaceable
// raycaster; an event-position override puts the pointer elsewhere.
//
// It also keeps the selected object (a press selects the selectable under
// it, or nothing) and sends it NavigationHandler events: moves from the
// arrow keys, a gamepad's d-pad or left stick (the first at once, repeats
// after repeatDelay at inputActionsPerSecond while held), submit (Enter,
// south button) and cancel (Escape, east button). A move with nothing
// selected selects firstSelectedGameObject. One is current at a time.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/NavigationHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRaycaster.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class FrameLoop;
class GameObject;
class Graphic;
class Object;

class EventSystem : public Behaviour {
public:
    float dragThreshold = 10; // pixels before a press becomes a drag
    Handle<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f; // seconds, unscaled

    static EventSystem* current();

    // Every raycastTarget graphic under the point whose canvas groups block
    // ray casts, front first.
    std::vector<UiRaycastResult> raycastAll(Vec2 screen) const;
    // The same with the event data, which the raycaster may update.
    std::vector<UiRaycastResult> raycastAll(PointerEventData& data) const;
    // Null puts the default raycaster back.
    void setRaycaster(std::shared_ptr<UiRaycaster> raycaster);
    // While set, the pointer is taken to be here (screen pixels).
    void setEventPositionOverride(std::optional<Vec2> position) { positionOverride_ = position; }
    std::optional<Vec2> eventPositionOverride() const { return positionOverride_; }
    // The pointer of the input system is over a UI graphic now.
    bool isPointerOverGameObject() const;
    GameObject* selectedGameObject() const { return selected_.get(); }
    // Sends onDeselect to the old object's handlers, then onSelect to the new.
    void setSelectedGameObject(GameObject* object);
    // For data: an object, or a component's object; null clears.
    void setSelectedObject(Object* object);
    // Sends a navigation event to the selected object as the devices would.
    bool sendMove(MoveDirection direction);
    bool sendSubmit();
    bool sendCancel();

    void awake() override;
    void onDestroy() override;

private:
    void process();
    void updateHover(GameObject* front);
    void pressAt(GameObject* front);
    void release(GameObject* front);
    void dragStep();
    void navigate();
    void selectOnPress(GameObject* front);

    FrameLoop* loop_ = nullptr;
    int hookId_ = -1;
    Handle<GameObject> selected_;
    Handle<GameObject> hovered_;
    Handle<GameObject> pressed_;
    Handle<GameObject> dragTarget_;
    Handle<GameObject> pressHit_;              // the front hit at the press
    std::vector<Handle<GameObject>> hoverChain_; // hovered_ and its parents
    PointerEventData data_;
    Vec2 lastPosition_;
    bool pointerDown_ = false;
    bool pressOutside_ = false; // the press began over no UI
    bool clickEligible_ = false;
    bool dragTried_ = false;
    std::shared_ptr<UiRaycaster> raycaster_;
    std::optional<Vec2> positionOverride_;
    MoveDirection heldMove_ = MoveDirection::None;
    double nextMoveAt_ = 0;
};

} // namespace engine
