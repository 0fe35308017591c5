/*
 * Empties and refills slots of a skeletal animation by name, and plays, pauses or resumes it.
 * start captures the attachments of editParts, and EnableSlot later reads them back by index.
 * Single calls change a slot once, while the permanent lists are applied again on each
 * SpineChanged, since a playing animation can set the slots itself. Two flags decide whether those
 * lists are applied.
 */
#include "game/ui/presentation/CustomSpineActions.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAnimationState.h"

#include <algorithm>

namespace game {

void CustomSpineActions::start() {
    if (!mySkeletonAnimation) mySkeletonAnimation = gameObject()->getComponent<engine::SkeletonAnimation>();
    attachments.clear();
    engine::SkeletonAnimation* s = mySkeletonAnimation.get();
    // The callback holds a handle rather than a bare this, so it does nothing once this component
    // is gone.
    if (s) s->updateComplete.add([h = engine::Handle<CustomSpineActions>(this)](engine::SkeletonAnimation&) {
        if (CustomSpineActions* self = h.get()) self->SpineChanged();
    });
    // Capture must come before the loop below, or a slot named in both lists would be recorded as
    // already empty.
    for (const std::string& name : editParts)
        if (auto* slot = s ? s->findSlot(name) : nullptr) attachments.push_back(slot->attachmentName());
    for (const std::string& name : disableOnStartParts)
        if (auto* slot = s ? s->findSlot(name) : nullptr) slot->setAttachment({});
    SetSpineColor();
}

void CustomSpineActions::DisableSlot(std::string nameOfSlot) {
    engine::SkeletonAnimation* s = mySkeletonAnimation.get();
    if (auto* slot = s ? s->findSlot(nameOfSlot) : nullptr) {
        slot->color.a = 0;
        slot->setAttachment({});
    }
}

void CustomSpineActions::EnableSlot(std::string nameOfSlot) {
    engine::SkeletonAnimation* s = mySkeletonAnimation.get();
    auto it = std::find(editParts.begin(), editParts.end(), nameOfSlot);
    // A slot outside editParts has no captured attachment to give back, so the call is ignored.
    if (!s || it == editParts.end()) return;
    const size_t i = static_cast<size_t>(it - editParts.begin());
    // True for each part before start has run, as attachments is still empty then.
    if (i >= attachments.size()) return;
    if (auto* slot = s->findSlot(nameOfSlot)) slot->setAttachment(attachments[i]);
}

void CustomSpineActions::EnableListPart(int index) {
    if (index < 0 || static_cast<size_t>(index) >= listToEnable.size()) return;
    for (const std::string& n : listToEnable[static_cast<size_t>(index)].listOfSlots) EnableSlot(n);
}

void CustomSpineActions::DisableListPart(int index) {
    if (index < 0 || static_cast<size_t>(index) >= listToDisable.size()) return;
    for (const std::string& n : listToDisable[static_cast<size_t>(index)].listOfSlots) DisableSlot(n);
}

void CustomSpineActions::EnableAll() {
    for (const std::string& n : editParts) {
        const bool kept = hasPermanentlyDisabled &&
                          std::find(permanentlyDisabled.begin(), permanentlyDisabled.end(), n) != permanentlyDisabled.end();
        if (!kept) EnableSlot(n);
    }
}

void CustomSpineActions::EnableAllAndPermanent() {
    // The names stay in the list; clearing the flag only stops them being applied, until
    // DisablePermanently sets it again.
    hasPermanentlyDisabled = false;
    for (const std::string& n : editParts) EnableSlot(n);
}

void CustomSpineActions::DisablePermanently(std::string name) {
    // The slot is emptied at the next SpineChanged, not at once.
    permanentlyDisabled.push_back(std::move(name));
    hasPermanentlyDisabled = true;
}

void CustomSpineActions::EnablePermanently(std::string name) {
    permanentlyEnabled.push_back(std::move(name));
    hasPermanentlyEnabled = true;
}

void CustomSpineActions::EnableSlotThatWasPermanentlyDisabled(std::string name) {
    if (!hasPermanentlyDisabled) return;
    // Removes one entry only, so a name added twice stays disabled until a second call.
    if (auto it = std::find(permanentlyDisabled.begin(), permanentlyDisabled.end(), name); it != permanentlyDisabled.end())
        permanentlyDisabled.erase(it);
    if (permanentlyDisabled.empty()) hasPermanentlyDisabled = false;
}

void CustomSpineActions::SpineChanged() {
    if (hasPermanentlyDisabled)
        for (const std::string& n : permanentlyDisabled) DisableSlot(n);
    if (hasPermanentlyEnabled)
        for (const std::string& n : permanentlyEnabled) EnableSlot(n);
}

void CustomSpineActions::SetSpineColor() {
    if (!changeSpineColor) return;
    if (engine::SkeletonAnimation* s = mySkeletonAnimation.get()) s->color = spineColor;
}

void CustomSpineActions::Play(const std::string& anim, bool loop) {
    engine::SkeletonAnimation* s = mySkeletonAnimation.get();
    if (!s) return;
    // The object is activated and the skeleton initialised first, because the state asked for
    // below may not exist before that.
    if (!s->gameObject()->activeSelf()) s->gameObject()->setActive(true);
    if (!s->isValid()) s->initialize();
    if (engine::SkeletonAnimationState* state = s->state()) state->setAnimation(0, anim, loop);
    // Undoes an earlier StopAnimation; at a time scale of 0 the new animation would stand still.
    s->timeScale = 1;
    s->applyNow();
}

void CustomSpineActions::StopAnimation() {
    // Only time is frozen: the track stays in place, so ResumeAnimation carries on from the same
    // point.
    if (engine::SkeletonAnimation* s = mySkeletonAnimation.get()) s->timeScale = 0;
}

void CustomSpineActions::ResumeAnimation() {
    if (engine::SkeletonAnimation* s = mySkeletonAnimation.get()) s->timeScale = 1;
}

} // namespace game
