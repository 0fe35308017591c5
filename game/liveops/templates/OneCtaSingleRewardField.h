#pragma once
// A template reward's cell: the resource it shows (resID) and its amount.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class OneCtaSingleRewardField : public engine::Behaviour {
public:
    std::string resID;
    engine::Handle<engine::UiText> amountTxt;
};

} // namespace game
