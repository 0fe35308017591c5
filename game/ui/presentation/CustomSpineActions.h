#pragma once
// Slot rules and plays for the skeletal animation on its object. The slots
// of editParts keep their starting attachments (captured when it starts;
// names that are not slots are skipped, so all must be slots); DisableSlot
// empties a slot (alpha 0), EnableSlot gives an edit part its start
// attachment back. After every apply of the animation, and late in each
// frame, the permanently disabled slots are emptied and then the
// permanently enabled ones restored (enable wins).

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}

namespace game {

class CustomSpineActions : public engine::Behaviour {
public:
    struct ListToEnable {
        std::vector<std::string> listOfSlots;
    };

    engine::Handle<engine::SkeletonAnimation> mySkeletonAnimation;
    std::vector<std::string> editParts, disableOnStartParts;
    std::vector<std::string> attachments; // start attachment per captured edit part
    std::vector<ListToEnable> listToEnable, listToDisable;
    std::vector<std::string> permanentlyDisabled, permanentlyEnabled;
    bool hasPermanentlyDisabled = false, hasPermanentlyEnabled = false;
    engine::Color spineColor{1, 1, 1, 1};
    bool changeSpineColor = false;

    void DisableSlot(std::string nameOfSlot);
    void EnableSlot(std::string nameOfSlot);
    void EnableListPart(int index);
    void DisableListPart(int index);
    void EnableAll();
    void EnableAllAndPermanent();
    void DisablePermanently(std::string name);
    void EnablePermanently(std::string name);
    void EnableSlotThatWasPermanentlyDisabled(std::string name);
    void SpineChanged();
    void SetSpineColor();
    void PlayAnimation(std::string anim) { Play(anim, true); }
    void Play(const std::string& anim, bool loop);
    void StopAnimation();
    void ResumeAnimation();

    void start() override;
    void lateUpdate() override { SpineChanged(); }
};

} // namespace game
