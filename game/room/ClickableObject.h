#pragma once
// An interactable that tells a click from a camera pan: a hold that moves
// more than sqrt(minMagnitude) pixels or lasts over minSecounds of real time
// pans from then on. The click itself is the input hub's decision; a click
// raises interactableClicked unless the click belongs to a drop on this
// object.

#include "game/room/InteractableObject.h"

namespace game {

class ClickableObject : public InteractableObject {
public:
    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseDrag(engine::Vec3 mousePosition) override;
    void MouseUp(engine::Vec3 mousePosition, bool isClick) override;

    virtual void InteractableClicked(engine::Vec3 mousePos);
    // Moves the room camera with the pointer, as the background does.
    virtual void ActLikePan();
    // True when this click is to be taken as a drop onto this object (a drop
    // spot while a selected item's drop here is good).
    bool CheckDropClickConflict();

    bool PanStarted() const { return panStarted_; }

protected:
    void RaiseClicked();

private:
    static constexpr float minMagnitude = 2000.0f;
    static constexpr float minSecounds = 0.8f;

    void Pan();

    double timeOfMouseDown_ = 0;
    engine::Vec3 positionOfMouseDown_{};
    bool clickIsValid_ = false;
    bool panStarted_ = false;
};

} // namespace game
