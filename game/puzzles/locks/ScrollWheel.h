#pragma once
// One wheel of a scroll-wheel lock: a cyclic row of faces of which one sits
// in the window. Its lock hands it the press, hold and release of a gesture:
// a drag past 0.1 world units scrolls it (0.8 faces a unit by default) and
// the release settles it on a face; a tap steps it one face. Each finished
// move runs CheckFinish, which marks the wheel's keypad-hint step and raises
// `checkFinishEvent`.
//
// The wheel starts at the face it shows; a settle cancels a running tap and
// its queued taps; once AllFinished is called, no queued tap runs. Without a
// main camera, screen positions are taken as world positions.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace game {

class MinigameObject;

class ScrollWheel : public engine::Behaviour {
public:
    int ID = 0;                                        // keypad-hint step of this wheel
    int currentIndex = 0;                              // the face shown
    int finishIndex = 0;                               // the face that solves the wheel
    std::vector<engine::Handle<engine::GameObject>> faces;
    engine::Handle<engine::GameObject> startPos;       // where the next face waits (local)
    engine::Handle<engine::GameObject> endPos;         // where the shown face sits (local)
    engine::Handle<engine::GameObject> hidePos;        // where the other faces are parked (world)

    // Variation points of the locks that use this wheel.
    bool horizontal = false;          // faces laid out and dragged along x, not y
    float scrollSpeedFactor = 0.8f;   // faces per world unit of drag
    float stepSeconds = 0.08f;        // length of a tap step and of a settle
    int tapDirection = 1;             // +1: next face, -1: previous face
    bool tapQueue = true;             // taps during a step run after it; else a tap restarts it
    bool dragThreshold = true;        // the wheel follows only once 0.1 units are passed
    bool clickSound = false;          // each step or settle plays a coin click
    std::string clickReaction = "keypadClick"; // raised at each step or settle; empty: none
    bool hintMarks = true;            // CheckFinish marks this wheel's hint step
    bool hintGuard = true;            // while the hint plays, a solved wheel stays put
    bool crossAtZero = true;          // faces stand at cross-axis 0, else at startPos's
    bool swappedAnchors = false;      // hidePos gives the next face's place, startPos the parking
    bool tapBySide = false;           // a tap right of offsetForClick steps on, else back;
    float offsetForClick = 2;         // queued taps go the way of the step that ran
    bool parkAtEnable = false;        // enabling parks every face but the shown one

    engine::Event<> checkFinishEvent;

    void onEnable() override;
    void start() override;

    void Pressed(engine::Vec2 screenPos);
    void Holding(engine::Vec2 screenPos);
    void Released(bool isClick, engine::Vec2 screenPos = {});
    // One step back (ClickUp) or on (ClickDown) as a tap; later taps on the
    // wheel go the same way.
    void ClickUp() { Step(-1); }
    void ClickDown() { Step(1); }
    // A tap released at `screenPos`, whatever the gesture was.
    void TapAt(engine::Vec2 screenPos);
    void CheckFinish();
    void AllFinished() { allFinished_ = true; counter_ = 0; }
    // Lays the faces out for scroll value `value`; with `changeIndex` the
    // shown face follows.
    void SetNumbersPosition(float value, bool changeIndex);

    float scrollValue() const { return scrollValue_; }
    int queuedTaps() const { return counter_; }
    bool isMoving() const;
    int faceCount() const { return static_cast<int>(faces.size()); }

private:
    engine::Routine Animate(float from, float to, bool serveQueue);
    void Step(int direction);
    void StartTap(int direction);
    void StartSettle();
    void Feedback();
    void SetScrollValue(float value);
    MinigameObject* currentMinigame() const;
    bool guarded() const;
    static engine::Vec3 pointerWorld(engine::Vec2 screenPos);

    int counter_ = 0;
    bool allFinished_ = false;
    engine::RoutineHandle tap_;
    engine::RoutineHandle settle_;
    float scrollValue_ = 0;
    float startScrollValue_ = 0;
    float startPointer_ = 0;
    bool clickEnabled_ = true;
    bool clickIsActive_ = false;
    bool tapCut_ = false;
    float tapTo_ = 0;
    int tapDir_ = 1;
    float previousDiff_ = 0;
    float diff_ = 0;
    float deltaDiff_ = 0;
};

} // namespace game
