/*
 * Show gives its two objects opposite states through separate SetActive calls, so an empty handle
 * on one side does not affect the other.
 */
#include "game/ui/settings/IndicatorPair.h"

#include "engine/core/GameObject.h"

namespace game {

void IndicatorPair::Show(const engine::Handle<engine::GameObject>& on, const engine::Handle<engine::GameObject>& off, bool value) {
    SetActive(on, value);
    SetActive(off, !value);
}

void IndicatorPair::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

} // namespace game
