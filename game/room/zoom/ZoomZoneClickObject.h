#pragma once
// The clickable that stands for one zoom zone, in two places with the same
// id: as a trigger in the room (or in another zone's content), a click asks
// the zone manager to open the zone at the trigger's position; as the zone
// object itself (a child of the manager's content object, whose first child
// is the close-up content) it plays the animations: the content grows from a
// speck at the trigger to its full size in the middle of the view along the
// manager's curve, and shrinks back when it closes. Deeper zones are drawn
// smaller (by the manager's scale step per depth), 4:3 screens a quarter
// smaller. Input is off while an animation runs.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/level/audio/SoundItem.h"
#include "game/room/ClickableObject.h"

#include <string>
#include <vector>

namespace game {

class DropSpotObject;

class ZoomZoneClickObject : public ClickableObject {
public:
    std::string zoomZoneId = "default";
    bool craftingObject = false;
    std::string craftsInto;
    float craftsIntoDelay = 0;
    bool noFrame = false;
    bool canScaleZoomZone = true;
    bool overrideOpenSound = false;
    SoundItem openSound = SoundItem::ZoomZoneOpen;
    bool overrideCloseSound = false;
    SoundItem closeSound = SoundItem::ZoomZoneClose;
    std::vector<engine::Handle<DropSpotObject>> allDropSpots; // gathered at start

    void start() override;

    void InteractableClicked(engine::Vec3 mousePos) override;
    void ForceOpenZoomZone();
    void Open(float xOffset);
    void Close(bool isActiveZoomZone);
    void Refresh();
    void SetIsActive(bool flag) { isActive = flag; }
    void CompleteMinigame();
    bool isKeypadZoomZone() const;
    bool IsOpened() const { return isOpened; }
    bool IsAnimating() const { return tempCor.isRunning(); }
    engine::GameObject* Content() const;

private:
    void TakeManagerValues();
    void PlaceCloseButton();
    void RaiseMarkers(int which);
    float TargetScale(size_t zonesCounted) const;
    engine::Routine OpenAnimation(float xOffset);
    engine::Routine CloseAnimation();

    float time = 0.2f;
    bool isOpened = false;
    engine::RoutineHandle tempCor;
    engine::Vec3 zeroFix{0.01f, 0.01f, 0.01f};
    engine::Vec3 startPos{};
    bool fourThreeController = false;
    float zoomZoneScaleMultiplier = 0.08f;
};

} // namespace game
