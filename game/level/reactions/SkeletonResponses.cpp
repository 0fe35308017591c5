/*
 * Carries one skeletal play through the stages of a reaction. Preparation settles which skeleton
 * is meant and leaves it in the entry, where the acting step later reads it. Once the response
 * routine exists, a small recorder is started that stores its handle in the owner's list of plays,
 * first stopping the earlier ones if the entry overrides them. Acting picks the animation, copies
 * the entry's settings onto the skeleton and may leave a delayed sound as the response's second
 * wait. The playing time is worked out separately, without changing anything.
 */
#include "game/level/reactions/SkeletonResponses.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonSource.h"
#include "game/level/LevelStatics.h"
#include "game/level/audio/SoundManager.h"
#include "game/room/camera/CameraResponses.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionObject.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "ReactionObject";
constexpr float kRecordDelay = 0.02f;
// Turns the entry's start frame into the track's time in seconds: frame 45 starts at 1.5.
constexpr float kFramesPerSecond = 30;

void dropEndedPlays(ReactionObject& owner) {
    // Walks from the back, so that an erase only shifts handles already looked at. The test before
    // the decrement also ends the loop at once on an empty list, without the unsigned index
    // wrapping.
    auto& plays = owner.recordedSpinePlays;
    for (size_t i = plays.size(); i-- > 0;)
        if (!plays[i].isRunning()) plays.erase(plays.begin() + static_cast<std::ptrdiff_t>(i));
}

engine::Routine RecordPlay(engine::Handle<ReactionObject> owner, bool override, float wait, engine::RoutineHandle play) {
    co_await engine::WaitSeconds{wait};
    // The owner may have been destroyed during the wait, so it is looked up again only now.
    ReactionObject* o = owner.get();
    if (!o) co_return;
    dropEndedPlays(*o);
    // Earlier plays are stopped before this one is added below; the other way round the play would
    // stop itself. The list is cleared even when the controller is gone and nothing can be
    // stopped.
    if (override) {
        ReactionController* bus = ReactionController::instance.get();
        for (const engine::RoutineHandle& earlier : o->recordedSpinePlays)
            if (bus) bus->stopRoutine(earlier);
        o->recordedSpinePlays.clear();
    }
    o->recordedSpinePlays.push_back(play);
}

// Alpha moves by `step` a frame towards `to`; a step of 0 or less jumps there.
engine::Routine FadeAlpha(engine::Handle<engine::SkeletonAnimation> skeleton, float from, float to, float step) {
    if (!skeleton) co_return;
    skeleton->color.a = from;
    // The sign lets one loop serve both directions, and the clamp keeps the last step from
    // overshooting: from 0 to 1 with step 0.3 the alpha goes 0.3, 0.6, 0.9, 1. The handle is
    // tested again after each frame, because the skeleton can be destroyed between steps.
    const float sign = to > from ? 1.0f : -1.0f;
    while (skeleton && step > 0 && (to - skeleton->color.a) * sign > 0) {
        skeleton->color.a = std::clamp(skeleton->color.a + step * sign, std::min(from, to), std::max(from, to));
        co_await engine::NextFrame{};
    }
    if (skeleton) skeleton->color.a = to;
}

engine::Routine FadeOutAfter(engine::Handle<engine::SkeletonAnimation> skeleton, float after, float step, bool disable) {
    co_await engine::WaitSeconds{after};
    if (!skeleton) co_return;
    // Starts from the alpha the skeleton has after the wait, so the fade begins without a jump.
    co_await FadeAlpha(skeleton, skeleton->color.a, 0, step);
    if (skeleton) skeleton->gameObject()->setActive(!disable);
}

// The sound name is taken by value because the routine outlives the call that made it. It is
// resolved only after the delay, so an unknown name is reported then and not when the animation
// starts.
engine::Routine PlaySoundAfter(float delay, std::string sound) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    SoundManager* sounds = SoundManager::instance.get();
    const std::optional<SoundItem> item = soundItemFromName(sound);
    if (!item) engine::Log::warning(kTag, "random skeletal sound \"" + sound + "\" names no sound");
    else if (sounds) sounds->PlaySound(*item);
}

void play(ReactionObject* owner, engine::SkeletonAnimation& skeleton, const ReactionEvent& e, const std::string& name) {
    if (owner) owner->spineAnimationName = name;
    // The object is switched on before the skeleton is initialized. If that fails, the play ends
    // here with the name already noted on the owner but none of the settings below stored.
    if (e.enableObjectIfDisabled) skeleton.gameObject()->setActive(true);
    if (!skeleton.initialize()) return;
    // This reads the blend setting left on the skeleton before this play; the entry's own value is
    // stored further down and counts for the next one.
    if (!skeleton.blend) skeleton.clearTracks();
    skeleton.loop = e.loop;
    skeleton.timeScale = e.timeScale;
    skeleton.maskInteraction = e.maskInteraction;
    skeleton.animationName = name;
    skeleton.initialSkin = e.skinName;
    skeleton.playOnAwake = e.playOnAwake;
    skeleton.blend = e.blend;
    // Undoes the transparency an earlier fade-out may have left; a fade-in below starts again from
    // 0.
    skeleton.color.a = 1;
    // An unknown name still leaves the settings on the skeleton, but no track is set for it.
    if (skeleton.hasAnimation(name))
        if (auto track = skeleton.state()->setAnimation(0, name, e.loop)) track->trackTime = e.startFromFrame / kFramesPerSecond;
    engine::Handle<engine::SkeletonAnimation> handle = &skeleton;
    if (e.fadeIn) skeleton.startRoutine(FadeAlpha(handle, 0, 1, e.fadeSpeed));
    if (e.fadeOutAfter > 0) skeleton.startRoutine(FadeOutAfter(handle, e.fadeOutAfter, e.fadeSpeed, e.disableAfterFadeOut));
    skeleton.applyNow();
}

} // namespace

bool prepareSpineAnimation(ReactionObject& owner, ReactionEvent& entry) {
    engine::SkeletonAnimation* skeleton = nullptr;
    if (entry.spineAnimationOnThisObject) {
        skeleton = owner.gameObject()->getComponent<engine::SkeletonAnimation>();
        // Stored even when null, since the acting step reads only this field and must not find an
        // older skeleton in it.
        entry.objectWithSpineAnimation = skeleton;
        if (!skeleton) engine::Log::error(kTag, "Can't find spine animation on this object");
    } else {
        skeleton = entry.objectWithSpineAnimation.get();
        if (!skeleton) engine::Log::error(kTag, "Object with spine animation is empty");
    }
    if (!skeleton) return false;
    dropEndedPlays(owner);
    // A looping animation has no end to wait for, so it never holds the zoom zones.
    if (entry.blockZoomZoneForAnimLenght && !entry.loop)
        CameraResponses::RefuseClosingZoomZonesFor(skeleton->animationDuration(entry.animationName));
    return true;
}

void spineAnimationStarted(ReactionObject& owner, const ReactionEvent& entry, engine::RoutineHandle playHandle) {
    if (ReactionController* bus = ReactionController::instance.get())
        bus->startRoutine(RecordPlay(&owner, entry.overrideOtherAnims, entry.overrideOtherAnims ? entry.delay : kRecordDelay,
                                     playHandle));
}

ReactionOutcome actSpineAnimation(ReactionResponse& r) {
    engine::SkeletonAnimation* skeleton = r.entry.objectWithSpineAnimation.get();
    // Preparation found a skeleton, but it can be destroyed while the entry's delay runs.
    if (!skeleton) {
        r.detail = "the skeleton is gone";
        return ReactionOutcome::Skipped;
    }
    if (!r.entry.playRandomAnimations) {
        play(r.owner, *skeleton, r.entry, r.entry.animationName);
        return ReactionOutcome::Acted;
    }
    const auto& names = r.entry.randomAnimationNames;
    if (names.empty()) {
        engine::Log::warning(kTag, r.objectName + ": no skeletal animations to pick from at random; nothing plays");
        r.detail = "empty random animation list";
        return ReactionOutcome::Skipped;
    }
    const size_t pick = static_cast<size_t>(levelRandom().range(0, static_cast<int>(names.size())));
    play(r.owner, *skeleton, r.entry, names[pick]);
    if (!r.entry.playRandomSpineSound) return ReactionOutcome::Acted;
    // Sounds are matched to animations by position, so the sound list may be too short for the
    // pick. With three animations and two sounds, pick 2 plays silently and still counts as Acted.
    if (pick >= r.entry.randomSpineSounds.size()) {
        engine::Log::warning(kTag, r.objectName + ": no random sound for animation " + names[pick] + "; none plays");
        r.detail = "no random sound at " + std::to_string(pick);
        return ReactionOutcome::Acted;
    }
    const RandomSpineSound& sound = r.entry.randomSpineSounds[pick];
    r.then = PlaySoundAfter(sound.randomDelay, sound.randomSoundItem);
    return ReactionOutcome::Acted;
}

std::optional<float> spineAnimationPlayingTime(const ReactionObject& owner, const ReactionEvent& entry) {
    const engine::SkeletonAnimation* skeleton = entry.spineAnimationOnThisObject
                                                    ? owner.gameObject()->getComponent<engine::SkeletonAnimation>()
                                                    : entry.objectWithSpineAnimation.get();
    const std::string* name = &entry.animationName;
    // The random pick is made only when the response acts, so the first name stands in for it
    // here.
    if (entry.playRandomAnimations) name = entry.randomAnimationNames.empty() ? nullptr : &entry.randomAnimationNames.front();
    // A time scale of 0 or less would give no usable length. Otherwise a 3 second animation at
    // scale 2 counts as 1.5 seconds.
    if (!skeleton || !name || !(entry.timeScale > 0)) return 0.0f;
    if (skeleton->isValid()) return skeleton->animationDuration(*name) / entry.timeScale;
    // A skeleton that has not woken yet is read from its description.
    const auto data = skeleton->skeletonData.empty() ? nullptr : engine::SkeletonSource::resolve(skeleton->skeletonData);
    const engine::SkeletonAnimationData* animation = data ? data->findAnimation(*name) : nullptr;
    return animation ? animation->duration / entry.timeScale : 0.0f;
}

} // namespace game
