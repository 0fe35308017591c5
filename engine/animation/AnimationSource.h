#pragma once
// Where animators find clips and controllers by content address. The engine
// installs a resolver backed by the catalogue (CatalogueAnimations.h); tests
// may install their own. Each address is read once and shared until the
// resolver changes or clearCache(); an address that does not resolve is
// logged once and gives null. Main thread only.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AnimationSource {
public:
    // The JSON document at an address, or nullopt (the resolver logs why).
    using Resolver = std::function<std::optional<Json>(const std::string& address)>;

    // An empty resolver removes the current one.
    static void set(Resolver resolver);
    static void clearCache();

    static std::shared_ptr<const AnimationClip> clip(const std::string& address);
    static std::shared_ptr<const AnimatorController> controller(const std::string& address);
};

} // namespace engine
