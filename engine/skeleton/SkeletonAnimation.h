#pragma once
// A skeleton shown on an object: its description (a content address
// resolved through SkeletonSource, or set in code), the pose, the animation
// state and the drawing. While enabled it is updated once a frame between
// Update and LateUpdate (FramePhase::Skeletons) by the frame's scaled
// delta (unscaled with unscaledTime) times timeScale; then updateComplete
// is raised, where code can adjust slots after the animations were applied.
//
// At wake it reads its description, takes initialSkin and, when
// animationName is set and playOnAwake holds, plays it on track 0 (looping
// with `loop`). `blend` is kept for callers that keep the animation state
// from one play to the next instead of clearing it.
//
// Drawing: each slot in order draws its region attachment's sprite (a
// labelled placeholder when the sprite has no image, or when the attachment
// names none), placed by its bone and the object's transform and tinted by
// color times the slot's colour; color's alpha fades the whole skeleton.
// With a SkeletonGraphic on the same object it draws on that UI canvas
// instead of in the world.

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimationState.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SpriteImage;

class SkeletonAnimation : public Renderer {
public:
    std::string skeletonData; // content address
    std::string initialSkin;
    std::string animationName;
    bool loop = true;
    float timeScale = 1;
    bool unscaledTime = false;
    Color color{};
    MaskInteraction maskInteraction = MaskInteraction::None;
    bool playOnAwake = true;
    bool blend = false;

    // Reads the description and builds the pose and state, once (again with
    // overwrite); false, with one error line, when there is no description.
    bool initialize(bool overwrite = false);
    bool isValid() const { return skeleton_ != nullptr; }
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);

    // Null until initialised.
    Skeleton* skeleton() { return skeleton_.get(); }
    SkeletonAnimationState* state() { return state_.get(); }

    bool hasAnimation(const std::string& name) const;
    // Seconds; 0 for an unknown name.
    float animationDuration(const std::string& name) const;
    std::vector<std::string> animationNames() const;
    std::vector<std::string> skinNames() const;
    std::vector<std::string> slotNames() const;
    bool setSkin(const std::string& name);
    SkeletonSlotState* findSlot(const std::string& name);
    void clearTracks();

    // Advances by dt seconds of the skeleton's own time (before timeScale), applies, raises updateComplete.
    void update(float dt);
    // Applies the current state without moving time.
    void applyNow();
    Event<SkeletonAnimation&> updateComplete;

    // One drawn attachment of the current pose: corners in the skeleton's
    // own space (before the object's transform), counter-clockwise from the
    // lower left, with their uvs; tint is color times the slot's colour.
    struct DrawnQuad {
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> uvs;
        std::shared_ptr<const Texture> texture;
        Color tint;
    };
    // In draw order; attachments without art get placeholder textures.
    std::vector<DrawnQuad> drawnQuads() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    Bounds bounds() const override;
    void collect(DrawList& list) override;

private:
    std::shared_ptr<const SpriteImage> spriteOf(const SkeletonAttachment& attachment) const;
    bool drawsOnCanvas() const;

    std::shared_ptr<const SkeletonData> data_;
    // Shared so that an update keeps them while a callback replaces them.
    std::shared_ptr<Skeleton> skeleton_;
    std::shared_ptr<SkeletonAnimationState> state_;
    mutable std::map<std::string, std::shared_ptr<const Texture>> placeholders_; // by attachment name
};

} // namespace engine
