/*
 * Enters the scene scripts of these rooms in the type registry by name. Methods that scene events
 * call are marked fromData. The unmarked ones are the targets of delayed calls that the scripts
 * start themselves with invoke, which takes the method's name as a string.
 */
#include "game/puzzles/roomO/RoomOTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/roomO/Room_O1_PatientHelper.h"
#include "game/puzzles/roomO/Room_O1_WifeAnimationGate.h"
#include "game/puzzles/roomO/Room_O2_SceneSwitchHelper.h"
#include "game/puzzles/roomO/Room_O3_AutoDisableObject.h"

namespace game {

void registerRoomOTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Room_O1_PatientHelper, engine::Behaviour>("Room_O1_PatientHelper")
        .field("wifeDrop", &Room_O1_PatientHelper::wifeDrop)
        .method("DropWife", &Room_O1_PatientHelper::DropWife).fromData()
        .method("ClickPatient", &Room_O1_PatientHelper::ClickPatient).fromData();
    reg.addComponent<Room_O1_WifeAnimationGate, engine::Behaviour>("Room_O1_WifeAnimationGate")
        .field("wifeEnabled", &Room_O1_WifeAnimationGate::wifeEnabled)
        .field("whenAppearWifeDoSpine", &Room_O1_WifeAnimationGate::whenAppearWifeDoSpine)
        .method("SetSoupCompleted", &Room_O1_WifeAnimationGate::SetSoupCompleted).fromData()
        .method("SetWife", &Room_O1_WifeAnimationGate::SetWife).fromData();
    // "PointHintAgain" is the string ForceUnfinishTask hands to cancelInvoke and invoke, so a new
    // name has to be changed in both places.
    reg.addComponent<Room_O2_SceneSwitchHelper, engine::Behaviour>("Room_O2_SceneSwitchHelper")
        .method("ForceUnfinishTask", &Room_O2_SceneSwitchHelper::ForceUnfinishTask).fromData()
        .method("ForceUnfinishTask2", &Room_O2_SceneSwitchHelper::ForceUnfinishTask2).fromData()
        .method("PointHintAgain", &Room_O2_SceneSwitchHelper::PointHintAgain);
    // DisableOnEventCall is the entry for events; it delays "DisableNow", which in turn may delay
    // "EnableNow". Both strings must stay equal to the names used in the invoke calls of
    // Room_O3_AutoDisableObject.
    reg.addComponent<Room_O3_AutoDisableObject, engine::Behaviour>("Room_O3_AutoDisableObject")
        .field("disalbeOnlyCollider", &Room_O3_AutoDisableObject::disalbeOnlyCollider)
        .field("disableObj", &Room_O3_AutoDisableObject::disableObj)
        .field("disableObjafterTime", &Room_O3_AutoDisableObject::disableObjafterTime)
        .field("enableObjAferTime", &Room_O3_AutoDisableObject::enableObjAferTime)
        .field("enableObjAfer", &Room_O3_AutoDisableObject::enableObjAfer)
        .method("DisableOnEventCall", &Room_O3_AutoDisableObject::DisableOnEventCall).fromData()
        .method("DisableNow", &Room_O3_AutoDisableObject::DisableNow)
        .method("EnableNow", &Room_O3_AutoDisableObject::EnableNow);
}

} // namespace game
