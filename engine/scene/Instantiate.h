#pragma once
// Copies a live object tree: components, fields, children, active flags.
// The copy's root is named after the original's + "(Clone)". References
// inside the copied tree point into the copy; references outside it keep
// pointing at their original targets. With a parent the copy takes the
// original's local placement under it, or its world placement when
// keepWorld; without one it is a root of the active scene at the original's
// world placement. Components of unregistered types are not copied (logged).

#include "engine/core/GameObject.h"

namespace engine {

GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr, bool keepWorld = false);

} // namespace engine
