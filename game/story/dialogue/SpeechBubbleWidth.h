#pragma once
// Sets the speech bubble's width from the screen's shape when it starts:
// (width / height) x 846.7742 - 429.0322, its height kept (700 on a 4:3
// screen).

#include "engine/core/Behaviour.h"

namespace game {

class SpeechBubbleWidth : public engine::Behaviour {
public:
    static float widthFor(int screenWidth, int screenHeight);
    void start() override;
};

} // namespace game
