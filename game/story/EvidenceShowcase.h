#pragma once
// The evidence showcase (61), opened right after a pick-up: the envelope
// opens (0.5 s closed, 0.5 s open, 0.35 s the picture rises by upValue,
// 0.35 s it settles while the envelope fades and, for turning tiles, turns
// to -90 degrees); back is ignored meanwhile. Dismissed, a copy of the
// picture flies off the top for 1 s on the dialog bus's object, then the
// level's story dialog (57) opens, or the HUD counter plays when the tile
// has no story, the story is off or the tile is the first room's.

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Easing.h"
#include "game/level/audio/SoundItem.h"

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

class EvidenceUIHelper;

class EvidenceShowcase : public engine::Behaviour {
public:
    static inline engine::Handle<EvidenceShowcase>& instance = storyStatics.evidenceShowcase;
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kMoveSeconds = 0.35f;
    static constexpr float kFlightSeconds = 1.f;

    engine::Handle<engine::GameObject> showcaseImage;
    engine::Handle<engine::CanvasGroup> envelopeObj;
    engine::Handle<engine::GameObject> dialogObj;
    engine::Handle<engine::GameObject> envelopeOpened;
    engine::Handle<engine::GameObject> envelopeClosed;
    float upValue = 650;
    engine::Ease easeInType = engine::Ease::EaseInBounce;

    bool showStoryAtTheEnd = true;
    bool needToRotate = false;
    int currentID = -1;
    bool playTutorialAfterClosing = false;
    SoundItem tempSoundItem = SoundItem::Click_Enter;
    bool opening = false; // the envelope is still opening

    void awake() override;
    void onEnable() override;  // shown: the opening starts
    void onDisable() override;
    void SetShowcaseImage(EvidenceUIHelper* tile);
    void EscapeButtonClicked();
    // What follows the flight (public for the dialog bus's runner).
    void AfterFlight();

private:
    engine::Routine openEnvelope();
    engine::GameObject* picture() const; // the tile's picture
    void putPictureBack();               // under showcaseImage, where it was
    int pictureIndex_ = 0;
    engine::Handle<engine::GameObject> moved_; // the picture while it is out of showcaseImage
    engine::Vec2 movedFrom_{};
};

} // namespace game
