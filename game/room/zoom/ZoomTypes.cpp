/*
 * Describes the zoom types to the engine's type registry, pairing each name string with a pointer
 * to the member it stands for. One function does it all through chained calls: a record first,
 * then four components, each given with a second type beside its own. It creates no zoom object
 * itself.
 */
#include "game/room/zoom/ZoomTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/room/zoom/SkipAddingDragMaterial.h"
#include "game/room/zoom/SkipAddingZoomZoneMaterial.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/room/zoom/ZoomZoneLinking.h"

namespace game {

// The compiler checks the member pointers but not the strings: renaming a member stops the build
// here, while its string stays as it was until changed by hand. A field or method newly added to
// one of these classes is not registered by this function until it gets its own line.
void registerZoomTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // Registered as a record, not a component, and so with no second type; its three entries are
    // all data.
    reg.addRecord<ZoomZoneLinking>("ZoomZoneLinking")
        .field("foldTask", &ZoomZoneLinking::foldTask)
        .field("zzco", &ZoomZoneLinking::zzco)
        .field("zoomZones", &ZoomZoneLinking::zoomZones);
    // Background comes in through the included headers, as this file does not include one for it
    // by name. Fields and methods share one chain, so the semicolon belongs after the last entry
    // only.
    reg.addComponent<ZoomZoneController, Background>("ZoomZoneController")
        .field("zoomZoneCurve", &ZoomZoneController::zoomZoneCurve)
        .field("Diary", &ZoomZoneController::Diary)
        .field("depthCount", &ZoomZoneController::depthCount)
        .field("zoomZoneFrame", &ZoomZoneController::zoomZoneFrame)
        .field("contentObj", &ZoomZoneController::contentObj)
        .field("zoomZoneOpenCloseSpeed", &ZoomZoneController::zoomZoneOpenCloseSpeed)
        .field("zoomZoneScaleMultiplier", &ZoomZoneController::zoomZoneScaleMultiplier)
        .field("useCustomPositionForCloseButton", &ZoomZoneController::useCustomPositionForCloseButton)
        .method("Setup", &ZoomZoneController::Setup)
        .method("CloseLastZoomZone", &ZoomZoneController::CloseLastZoomZone)
        .method("CloseButtonZoomZoneClicked", &ZoomZoneController::CloseButtonZoomZoneClicked)
        .method("BlockClosingZoomZone", &ZoomZoneController::BlockClosingZoomZone)
        .method("DisableCloseZoomZoneForDuration", &ZoomZoneController::DisableCloseZoomZoneForDuration)
        .method("GoToZoomZone", &ZoomZoneController::GoToZoomZone)
        .method("CheckCurrentZoomZone", &ZoomZoneController::CheckCurrentZoomZone);
    // Members that ZoomZoneClickObject may have from ClickableObject are not listed here; the
    // entries name only what is reached through ZoomZoneClickObject itself.
    reg.addComponent<ZoomZoneClickObject, ClickableObject>("ZoomZoneClickObject")
        .field("zoomZoneId", &ZoomZoneClickObject::zoomZoneId)
        .field("craftingObject", &ZoomZoneClickObject::craftingObject)
        .field("craftsInto", &ZoomZoneClickObject::craftsInto)
        .field("craftsIntoDelay", &ZoomZoneClickObject::craftsIntoDelay)
        .field("noFrame", &ZoomZoneClickObject::noFrame)
        .field("canScaleZoomZone", &ZoomZoneClickObject::canScaleZoomZone)
        .field("overrideOpenSound", &ZoomZoneClickObject::overrideOpenSound)
        .field("overrideCloseSound", &ZoomZoneClickObject::overrideCloseSound)
        .method("ForceOpenZoomZone", &ZoomZoneClickObject::ForceOpenZoomZone)
        .method("Open", &ZoomZoneClickObject::Open)
        .method("Close", &ZoomZoneClickObject::Close)
        .method("Refresh", &ZoomZoneClickObject::Refresh)
        .method("SetIsActive", &ZoomZoneClickObject::SetIsActive)
        .method("CompleteMinigame", &ZoomZoneClickObject::CompleteMinigame);
    // SetSoundVolumeTo takes just the volume and reads the sound's name from tempSoundItem, so
    // both are registered: the field has to be set before the method is called.
    reg.addComponent<SkipAddingZoomZoneMaterial, Behaviour>("SkipAddingZoomZoneMaterial")
        .field("onOpen", &SkipAddingZoomZoneMaterial::onOpen)
        .field("onClose", &SkipAddingZoomZoneMaterial::onClose)
        .field("fullyOpen", &SkipAddingZoomZoneMaterial::fullyOpen)
        .field("tempSoundItem", &SkipAddingZoomZoneMaterial::tempSoundItem)
        .method("SetSoundVolumeTo", &SkipAddingZoomZoneMaterial::SetSoundVolumeTo)
        .method("InvokeNormalReactionWithName", &SkipAddingZoomZoneMaterial::InvokeNormalReactionWithName);
    // This type has no members to list, but it still needs an entry for the registry to know its
    // name.
    reg.addComponent<SkipAddingDragMaterial, Behaviour>("SkipAddingDragMaterial");
}

} // namespace game
