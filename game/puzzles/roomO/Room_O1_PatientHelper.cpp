/*
 * Chooses the bubble's content from wifeDrop at each click; without a bubble on the object a click
 * does nothing.
 */
#include "game/puzzles/roomO/Room_O1_PatientHelper.h"

#include "engine/core/GameObject.h"
#include "game/ui/presentation/PatientSpeechBubble.h"

namespace game {

void Room_O1_PatientHelper::ClickPatient() {
    if (auto* bubble = gameObject()->getComponent<PatientSpeechBubble>()) bubble->ShowContent(wifeDrop ? 1 : 0);
}

} // namespace game
