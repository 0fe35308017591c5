#pragma once
// The level's rule engine as the loader sets it up: the running level, in
// `level` and in the static `staticLevel`, both set when a level's content
// is in.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>

namespace game {

class SingleLevel;

class SingleLevelController : public engine::Behaviour {
public:
    static inline engine::Handle<SingleLevelController> instance;
    static inline std::shared_ptr<SingleLevel> staticLevel;

    std::shared_ptr<SingleLevel> level;

    void awake() override;
};

} // namespace game
