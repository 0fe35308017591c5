/*
 * Turns content addresses into shared clips and controllers, holding both in one state that is
 * created on first use. A request looks in its map first, then asks the resolver for the JSON,
 * parses it and stores the result. Controllers fetch their clips through the same lookup, so
 * states that name one address share one clip.
 */
#include "engine/animation/AnimationSource.h"

#include "engine/log/Log.h"

#include <unordered_map>

namespace engine {

namespace {

struct State {
    AnimationSource::Resolver resolver;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

State& state() {
    static State s;
    return s;
}

std::optional<Json> document(const std::string& address, const char* what) {
    State& s = state();
    std::optional<Json> json = s.resolver ? s.resolver(address) : std::nullopt;
    // Only the lack of a resolver is logged here, since a resolver that is set logs its own
    // failures.
    if (!s.resolver) Log::error("Animation", std::string(what) + " '" + address + "': no animation source is set");
    return json;
}

} // namespace

void AnimationSource::set(Resolver resolver) {
    state().resolver = std::move(resolver);
    // Cached nulls go too, so addresses that failed before get another try with the new resolver.
    clearCache();
}

void AnimationSource::clearCache() {
    state().clips.clear();
    state().controllers.clear();
}

std::shared_ptr<const AnimationClip> AnimationSource::clip(const std::string& address) {
    if (address.empty()) return nullptr;
    auto& clips = state().clips;
    if (auto it = clips.find(address); it != clips.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    if (auto json = document(address, "clip")) clip = AnimationClip::fromJson(*json, address);
    // A null result is stored as well, so a failing address is neither read nor logged again.
    clips[address] = clip;
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationSource::controller(const std::string& address) {
    if (address.empty()) return nullptr;
    auto& controllers = state().controllers;
    if (auto it = controllers.find(address); it != controllers.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (auto json = document(address, "controller"))
        controller = AnimatorController::fromJson(*json, address, [](const std::string& a) { return clip(a); });
    controllers[address] = controller;
    return controller;
}

} // namespace engine
