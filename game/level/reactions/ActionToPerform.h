#pragma once
// The older action payloads that reaction entries replaced, still read from
// data. Only SendMessage does anything: the first active object named
// `objectToSendTo` gets `messageToSend` on each of its components that
// has a method of that name. A kind outside the list is logged.

#include "engine/util/EnumNames.h"
#include "game/level/reactions/ReactionEvent.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

struct ActionToPerform {
    enum class ActionToPerformTypes {
        Toggle = 0, Animation = 1, Event = 2, SendMessage = 3, Sound = 4, BlockClick = 5, CustomAction = 6,
        CustomAnimation = 7,
    };
    struct AnimationToPerform {
        void PerformAnimation() const {}
    };
    struct ToggleToPerform {
        std::string objectToToggle;
        void PerformToggle() const {}
    };
    struct EventToPerform {
        void PerformEvent() const {}
    };
    struct SendMessageToPerform {
        std::string objectToSendTo;
        std::string messageToSend;
        void PerformSend() const;
    };
    struct SoundToPerform {
        std::string soundItem;
        float delay = 0;
        void PerformSound() const {}
    };
    struct BlockClickToPerform {
        float blockDuration = 0;
        void PerformBlock() const {}
    };
    struct CustomAnimation {};

    ActionToPerformTypes type = ActionToPerformTypes::Toggle;
    std::string reactionId;
    AnimationToPerform animationToPerform;
    ToggleToPerform toggleToPerform;
    EventToPerform eventToPerform;
    SendMessageToPerform messageToPerform;
    SoundToPerform soundToPerform;
    BlockClickToPerform blockClickToPerform;
    CustomAction customActionToPerform;
    CustomAnimation customAnimationToPerform;

    void PerformAction() const;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::ActionToPerform::ActionToPerformTypes, Toggle, Animation, Event, SendMessage, Sound,
                     BlockClick, CustomAction, CustomAnimation);
