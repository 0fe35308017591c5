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

template <>
struct engine::EnumInfo<game::ConditionEvent> {
    static constexpr std::array names{
        std::pair{game::ConditionEvent::Clicked, std::string_view("Clicked")},
        std::pair{game::ConditionEvent::Collected, std::string_view("Collected")},
        std::pair{game::ConditionEvent::Selected, std::string_view("Selected")},
        std::pair{game::ConditionEvent::Deselected, std::string_view("Deselected")},
        std::pair{game::ConditionEvent::DroppedOn, std::string_view("DroppedOn")},
        std::pair{game::ConditionEvent::StayInTime, std::string_view("StayInTime")},
        std::pair{game::ConditionEvent::StayOnMove, std::string_view("StayOnMove")},
        std::pair{game::ConditionEvent::CompleteMiniGame, std::string_view("CompleteMiniGame")},
        std::pair{game::ConditionEvent::CompleteKeypad, std::string_view("CompleteKeypad")},
        std::pair{game::ConditionEvent::OpenZoomZone, std::string_view("OpenZoomZone")},
        std::pair{game::ConditionEvent::Shaken, std::string_view("Shaken")},
        std::pair{game::ConditionEvent::MiniGameSkipped, std::string_view("MiniGameSkipped")},
        std::pair{game::ConditionEvent::IsInTime, std::string_view("IsInTime")},
    };
};
