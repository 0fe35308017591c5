#pragma once
// Once when it starts: a canvas scaler on a screen of aspect 1.77 or more
// matches height; on a narrower screen a scale-with-screen-size scaler
// matches 0.345 (other modes are left alone).

#include "engine/core/Behaviour.h"

namespace game {

class FixIpadCanvas : public engine::Behaviour {
public:
    static constexpr float kNarrowMatch = 0.345f;
    void start() override;
};

} // namespace game
