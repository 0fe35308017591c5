#pragma once
// The interaction event a task condition waits for. Level data stores it as
// its number or its name.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class ConditionEvent {
    Clicked = 0,
    Collected = 1,
    Selected = 2,
    Deselected = 3,
    DroppedOn = 4,
    StayInTime = 5,
    StayOnMove = 6,
    CompleteMiniGame = 7,
    CompleteKeypad = 8,
    OpenZoomZone = 9,
    Shaken = 10,
    MiniGameSkipped = 11,
    IsInTime = 12,
};

// The kinds that name two interactables (the moved one, then the spot);
// the others name one.
constexpr bool NeedsTwoNames(ConditionEvent event) {
    return event == ConditionEvent::DroppedOn || event == ConditionEvent::StayInTime ||
           event == ConditionEvent::StayOnMove;
}

} // namespace game

DESKBOUND_ENUM_NAMES(game::ConditionEvent, Clicked, Collected, Selected, Deselected, DroppedOn, StayInTime, StayOnMove,
                     CompleteMiniGame, CompleteKeypad, OpenZoomZone, Shaken, MiniGameSkipped, IsInTime);
