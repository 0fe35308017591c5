/*
 * Hides and shows again through a chain of delayed calls: DisableOnEventCall leads to DisableNow,
 * and that, if asked, to EnableNow.
 */
#include "game/puzzles/roomO/Room_O3_AutoDisableObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace game {

void Room_O3_AutoDisableObject::onEnable() {
    if (disableObj) DisableOnEventCall();
}

// A delay of 0 is raised to 0.0001 s, while 2 stays 2.
void Room_O3_AutoDisableObject::DisableOnEventCall() { invoke("DisableNow", std::max(disableObjafterTime, kNextFrame)); }

void Room_O3_AutoDisableObject::DisableNow() {
    setShown(false);
    if (enableObjAfer) invoke("EnableNow", std::max(enableObjAferTime, kNextFrame));
}

void Room_O3_AutoDisableObject::EnableNow() { setShown(true); }

void Room_O3_AutoDisableObject::setShown(bool shown) {
    if (!disalbeOnlyCollider) {
        gameObject()->setActive(shown);
        return;
    }
    // The object stays active in this mode, so turning the collider on again does not run
    // onEnable.
    if (auto* box = gameObject()->getComponent<engine::BoxCollider2D>()) box->setEnabled(shown);
}

} // namespace game
