#pragma once
// Shapes the rich UI text beside it as Arabic once, when it starts, whatever
// the current language: for labels whose authored text is Arabic.

#include "engine/core/Behaviour.h"

namespace game {

class ArabSimpleFlip : public engine::Behaviour {
public:
    void start() override;
};

} // namespace game
