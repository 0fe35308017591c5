#pragma once
// The evidence board (58): three tabs of evidence items (documents, paged 8
// at a time; recordings and photos; belongings) of the current level-order
// family, shown collected (white) or as a black silhouette; a row of tiles,
// one per level whose evidence is collected; a zoomed view of a tile with
// its voice-over (English only) and the replay of that level's story; a
// gift button that grants nothing. Back closes the zoomed view first, then
// the board (to the main menu unless opened from the HUD).

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/Constants.h"
#include "game/level/audio/SoundItem.h"
#include "game/story/StoryAssetType.h"
#include "game/story/StoryCollectedAssetsSCData.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class ScrollRect;
} // namespace engine

namespace game {

class EvidenceUIHelper;
class StoryAssetSingleData;

class EvidenceDialog : public engine::Behaviour {
public:
    enum class GiftButtonState { Default = 0, Claim = 1, Collected = 2 };
    static constexpr int kPageSize = 8;
    static constexpr float kClickMemorySeconds = 2.f;

    static inline engine::Handle<EvidenceDialog>& instance = storyStatics.evidenceDialog;

    std::vector<engine::Handle<StoryAssetSingleData>> assetsList;
    std::vector<engine::Handle<EvidenceUIHelper>> allEvidences;
    std::shared_ptr<StoryCollectedAssetsSCData> storyCollectedAssets; // the controller's record when unset
    engine::Handle<engine::CanvasGroup> ZoomInEvidence;
    engine::Handle<engine::GameObject> showcaseImage;
    engine::Handle<engine::GameObject> replayStoryBtn;
    engine::Handle<engine::ScrollRect> tempScrollRect;
    float moveSens = 0.075f;
    float fadeSpeed = 0.13f;
    bool filesActive = true;
    bool mediaActive = false;
    bool assetsActive = false;
    int minIndex = 0;
    int pageIndex = 0;
    GiftButtonState gifButtonState = GiftButtonState::Default;
    SoundItem lastItemPlayed = SoundItem::Click_Enter;
    int lastEvidenceClicked = 0;
    bool fading = false;

    void start() override;
    void onEnable() override;  // shown
    void onDisable() override; // hidden

    void FilesButtonClicked();
    void MediaButtonClicked();
    void AssetsButtonClicked();
    void ArrowRightClicked();
    void ArrowLeftClicked();
    void ReplayStoryClicked();
    void GiftButtonClicked();
    void AssetClicked(StoryAssetType type, LevelOrderType family, Constants::Rooms room, int position);
    void BackButton();
    void StoryClosed();
    void SetUpContent(bool rightArrow, bool leftArrow);
    void UpdateShowcaseImage(EvidenceUIHelper* tile, SoundItem voiceOver);

    EvidenceUIHelper* getEvidenceByID(int number) const;
    bool hasCollectedEvidence(int number) const;
    bool IsAssetCollected(StoryAssetType type, LevelOrderType family) const;
    // Delayed calls by name: the click memories clear.
    void ClearCollectedClick();
    void ClearUncollectedClick();
    void SetNavigation();

private:
    StoryCollectedAssetsSCData* record() const;
    void showItem(StoryAssetSingleData& item);
    engine::Routine fade(bool in);
    void rightStick(engine::Vec2 move);
    StoryAssetType previousAssetForPop = StoryAssetType::None;
    StoryAssetType previousAssetForPopStory = StoryAssetType::None;
};

} // namespace game
