#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

void registerClipRecords(TypeRegistry& reg) {
    reg.addRecord<ClipCurve>("ClipCurve")
        .field("path", &ClipCurve::path)
        .field("component", &ClipCurve::component)
        .field("property", &ClipCurve::property)
        .field("curve", &ClipCurve::curve);
    reg.addRecord<SpriteKey>("SpriteKey").field("time", &SpriteKey::time).field("sprite", &SpriteKey::sprite);
    reg.addRecord<SpriteTrack>("SpriteTrack").field("path", &SpriteTrack::path).field("keys", &SpriteTrack::keys);
    reg.addRecord<ActiveKey>("ActiveKey").field("time", &ActiveKey::time).field("value", &ActiveKey::value);
    reg.addRecord<ActiveTrack>("ActiveTrack").field("path", &ActiveTrack::path).field("keys", &ActiveTrack::keys);
    reg.addRecord<AnimationEvent>("AnimationEvent")
        .field("time", &AnimationEvent::time)
        .field("function", &AnimationEvent::function)
        .field("int", &AnimationEvent::intParameter)
        .field("float", &AnimationEvent::floatParameter)
        .field("string", &AnimationEvent::stringParameter)
        .field("object", &AnimationEvent::objectParameter);
    reg.addRecord<AnimationClip>("AnimationClip")
        .field("name", &AnimationClip::name)
        .field("length", &AnimationClip::length)
        .field("wrapMode", &AnimationClip::wrapMode)
        .field("loop", &AnimationClip::loop)
        .field("curves", &AnimationClip::curves)
        .field("sprites", &AnimationClip::sprites)
        .field("active", &AnimationClip::active)
        .field("events", &AnimationClip::events);
}

void registerControllerRecords(TypeRegistry& reg) {
    reg.addRecord<AnimatorParameterData>("AnimatorParameter")
        .field("name", &AnimatorParameterData::name)
        .field("type", &AnimatorParameterData::type)
        .field("defaultFloat", &AnimatorParameterData::defaultFloat)
        .field("defaultInt", &AnimatorParameterData::defaultInt)
        .field("defaultBool", &AnimatorParameterData::defaultBool);
    reg.addRecord<AnimatorConditionData>("AnimatorCondition")
        .field("parameter", &AnimatorConditionData::parameter)
        .field("mode", &AnimatorConditionData::mode)
        .field("threshold", &AnimatorConditionData::threshold);
    reg.addRecord<AnimatorTransitionData>("AnimatorTransition")
        .field("from", &AnimatorTransitionData::from)
        .field("to", &AnimatorTransitionData::to)
        .field("conditions", &AnimatorTransitionData::conditions)
        .field("hasExitTime", &AnimatorTransitionData::hasExitTime)
        .field("exitTime", &AnimatorTransitionData::exitTime)
        .field("duration", &AnimatorTransitionData::duration)
        .field("offset", &AnimatorTransitionData::offset)
        .field("canTransitionToSelf", &AnimatorTransitionData::canTransitionToSelf);
    reg.addRecord<StateBehaviourData>("AnimatorStateBehaviour")
        .field("type", &StateBehaviourData::type)
        .field("fields", &StateBehaviourData::fields);
    reg.addRecord<AnimatorStateData>("AnimatorState")
        .field("name", &AnimatorStateData::name)
        .field("clip", &AnimatorStateData::clip)
        .field("speed", &AnimatorStateData::speed)
        .field("speedParameter", &AnimatorStateData::speedParameter)
        .field("tag", &AnimatorStateData::tag)
        .field("behaviours", &AnimatorStateData::behaviours);
    reg.addRecord<AnimatorLayerData>("AnimatorLayer")
        .field("name", &AnimatorLayerData::name)
        .field("weight", &AnimatorLayerData::weight)
        .field("defaultState", &AnimatorLayerData::defaultState)
        .field("states", &AnimatorLayerData::states)
        .field("transitions", &AnimatorLayerData::transitions);
    reg.addRecord<AnimatorControllerData>("AnimatorController")
        .field("name", &AnimatorControllerData::name)
        .field("parameters", &AnimatorControllerData::parameters)
        .field("layers", &AnimatorControllerData::layers);
}

} // namespace

void registerAnimationTypes() {
    TypeRegistry& reg = TypeRegistry::instance();

    reg.addRecord<Keyframe>("Keyframe")
        .field("time", &Keyframe::time)
        .field("value", &Keyframe::value)
        .field("inTangent", &Keyframe::inTangent)
        .field("outTangent", &Keyframe::outTangent);

    reg.addRecord<AnimationCurve>("AnimationCurve")
        .field("keys", &AnimationCurve::keys)
        .field("preWrapMode", &AnimationCurve::preWrapMode)
        .field("postWrapMode", &AnimationCurve::postWrapMode);

    registerClipRecords(reg);
    registerControllerRecords(reg);

    reg.addComponent<Animator, Behaviour>("Animator")
        .field("controller", &Animator::controllerAddress)
        .field("updateMode", &Animator::updateMode)
        .field("speed", &Animator::speed)
        .field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .property("hasController", &Animator::hasController)
        .method("Play", &Animator::playByName)
        .method("SetTrigger", &Animator::setTrigger)
        .method("ResetTrigger", &Animator::resetTrigger)
        .method("Rebind", &Animator::rebind);

    reg.addComponent<Animation, Behaviour>("Animation")
        .field("clip", &Animation::clipAddress)
        .field("playAutomatically", &Animation::playAutomatically)
        .field("speed", &Animation::speed)
        .property("isPlaying", &Animation::isPlaying)
        .method("Play", &Animation::play)
        .method("Stop", &Animation::stop)
        .method("Rewind", &Animation::rewind);
}

} // namespace engine
