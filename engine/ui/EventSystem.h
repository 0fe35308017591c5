#pragma once
// Routes the pointer of the engine's input system to UI objects. Every frame
// (in the Input phase, after the devices are read) it ray casts the pointer
// against the graphics of all canvases, front first, and sends enter/exit,
// down, up, click and drag events through PointerHandler. A press begun over
// no UI object is not the UI's. One is current at a time.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine {

class FrameLoop;
class GameObject;
class Graphic;

struct UiRaycastResult {
    Handle<GameObject> gameObject; // the graphic's object
    Handle<Graphic> graphic;
    int sortingOrder = 0;          // of its canvas
    int depth = 0;                 // draw order inside the canvas; higher is in front
};

class EventSystem : public Behaviour {
public:
    float dragThreshold = 10; // pixels before a press becomes a drag

    static EventSystem* current();

    // Every raycastTarget graphic under the point whose canvas groups block
    // ray casts, front first.
    std::vector<UiRaycastResult> raycastAll(Vec2 screen) const;
    // The pointer of the input system is over a UI graphic now.
    bool isPointerOverGameObject() const;
    GameObject* selectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* object);

    void awake() override;
    void onDestroy() override;

private:
    void process();
    void updateHover(GameObject* front);
    void pressAt(GameObject* front);
    void release(GameObject* front);
    void dragStep();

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
};

} // namespace engine
