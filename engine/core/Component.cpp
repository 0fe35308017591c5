/*
 * Answers questions through the owning GameObject: transform() and name() require one to be set,
 * while isActiveAndEnabled() is false without one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
    return gameObject_ && gameObject_->activeInHierarchy() && enabled() && !isDestroying();
}

} // namespace engine
