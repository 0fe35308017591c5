/*
 * Runs the evidence dialog: tabs and arrows choose which items SetUpContent shows, and a chosen
 * tile opens in a zoomed view that fades in and out. The collected record decides which tiles are
 * visible and which items are revealed. The zoomed view, the back button and the replay button
 * share the last tile and voice-over, while the fading flag holds back presses during a fade.
 * Input handlers are bound only while the dialog is enabled.
 */
#include "game/story/EvidenceDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/level/audio/SoundManager.h"
#include "game/localization/LanguageManager.h"
#include "game/room/input/InputManager.h"
#include "game/story/EvidenceUIHelper.h"
#include "game/story/StoryAssetSingleData.h"
#include "game/story/StorySystemController.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace game {

namespace {
void playSound(SoundItem item) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(item);
}
} // namespace

void EvidenceDialog::start() { instance = this; }

// A record set on the dialog takes precedence over the story controller's. Null is possible, and
// the callers treat it as nothing collected.
StoryCollectedAssetsSCData* EvidenceDialog::record() const {
    if (storyCollectedAssets) return storyCollectedAssets.get();
    const StorySystemController* story = StorySystemController::instance.get();
    return story ? story->collectedStoryAssets_SC.get() : nullptr;
}

void EvidenceDialog::onEnable() {
    instance = this;
    if (InputManager* input = InputManager::instance.get()) {
        input->systemBackButton.add(this, &EvidenceDialog::BackButton);
        input->onRightStickMoveUI.add(this, &EvidenceDialog::rightStick);
    }
    // Every opening starts the files list at its first entry, wherever paging had stopped before.
    minIndex = 0;
    SetUpContent(false, false);
    // Delayed because SetNavigation links only tiles that are active in the hierarchy at that
    // moment; onDisable cancels the call if the dialog closes sooner.
    invoke("SetNavigation", 0.1f);
}

void EvidenceDialog::onDisable() {
    if (InputManager* input = InputManager::instance.get()) {
        input->systemBackButton.remove(this, &EvidenceDialog::BackButton);
        input->onRightStickMoveUI.remove(this, &EvidenceDialog::rightStick);
    }
    cancelInvoke("SetNavigation");
}

// The three tab handlers keep exactly one flag set, which SetUpContent relies on to pick a branch.
void EvidenceDialog::FilesButtonClicked() {
    filesActive = true;
    mediaActive = assetsActive = false;
    SetUpContent(false, false);
    playSound(SoundItem::ButtonRegular);
}

void EvidenceDialog::MediaButtonClicked() {
    mediaActive = true;
    filesActive = assetsActive = false;
    SetUpContent(false, false);
    playSound(SoundItem::ButtonRegular);
}

void EvidenceDialog::AssetsButtonClicked() {
    assetsActive = true;
    filesActive = mediaActive = false;
    SetUpContent(false, false);
    playSound(SoundItem::ButtonRegular);
}

// minIndex is left alone here: the previous SetUpContent has already moved it to the first item of
// the next page.
void EvidenceDialog::ArrowRightClicked() {
    SetUpContent(true, false);
    playSound(SoundItem::ButtonRegular);
}

void EvidenceDialog::ArrowLeftClicked() {
    minIndex = 0;
    SetUpContent(false, true);
    playSound(SoundItem::ButtonRegular);
}

// Relies on the item's child order: child 0 is the picture and child 2 the label. An uncollected
// item keeps its place but has a black picture and no text.
void EvidenceDialog::showItem(StoryAssetSingleData& item) {
    const bool collected = IsAssetCollected(item.assetType, item.lvlOrderType);
    engine::GameObject& object = *item.gameObject();
    if (engine::GameObject* picture = object.child(0))
        if (auto* image = picture->getComponent<engine::UiImage>())
            image->color = collected ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
    object.setActive(true);
    // After the activation: a localised label fills itself in when it is enabled.
    if (!collected)
        if (engine::GameObject* label = object.child(2))
            if (auto* text = label->getComponent<engine::UiText>()) text->text.clear();
}

// Hides every list item first and then activates the matching ones, so nothing from the previous
// tab or page stays visible. The evidence tiles follow the record alone and do not depend on the
// tab.
void EvidenceDialog::SetUpContent(bool rightArrow, bool leftArrow) {
    const StoryCollectedAssetsSCData* collected = record();
    for (const auto& handle : allEvidences)
        if (EvidenceUIHelper* tile = handle.get()) tile->gameObject()->setActive(collected && collected->HasEvidence(tile->evidenceID));
    for (const auto& handle : assetsList)
        if (StoryAssetSingleData* item = handle.get()) item->gameObject()->setActive(false);
    const LevelOrderType family = Constants::levelOrderType;
    const auto inTab = [family](const StoryAssetSingleData& item, Constants::AssetGroup group) {
        return item.lvlOrderType == family && item.assetGroup == group;
    };
    if (filesActive) {
        // pageIndex 0 means that the last pass found more items beyond its page and moved minIndex
        // on. A plain refresh must undo that, or it would jump a page ahead.
        if (!rightArrow && !leftArrow && pageIndex == 0) minIndex = 0;
        int shown = 0;
        for (int i = std::max(minIndex, 0); i < static_cast<int>(assetsList.size()); ++i) {
            StoryAssetSingleData* item = assetsList[static_cast<size_t>(i)].get();
            if (!item || !inTab(*item, Constants::AssetGroup::FILES_DOCUMENTS)) continue;
            // Reached only when one more match exists than fits. If kPageSize were 4 and entries 0
            // to 5 all matched, the first pass would show 0 to 3 and set minIndex to 4; the right
            // arrow would then show 4 and 5 and leave minIndex at 4, so pressing it again repeats
            // the last page.
            if (shown == kPageSize) {
                minIndex = i;
                pageIndex = 0;
                break;
            }
            pageIndex = 1;
            showItem(*item);
            ++shown;
        }
        return;
    }
    const Constants::AssetGroup group = mediaActive ? Constants::AssetGroup::RECORDING_PHOTOS : Constants::AssetGroup::BELONGINGS_ASSETS;
    if (!mediaActive && !assetsActive) return;
    for (const auto& handle : assetsList)
        if (StoryAssetSingleData* item = handle.get(); item && inTab(*item, group)) showItem(*item);
}

// Collected and uncollected clicks have separate memories. A repeat of the remembered type is
// ignored until its memory clears after kClickMemorySeconds, and such a repeat does not extend the
// time.
void EvidenceDialog::AssetClicked(StoryAssetType type, LevelOrderType family, Constants::Rooms, int) {
    const bool collected = IsAssetCollected(type, family);
    StoryAssetType& memory = collected ? previousAssetForPop : previousAssetForPopStory;
    if (memory == type) return;
    memory = type;
    const char* clear = collected ? "ClearCollectedClick" : "ClearUncollectedClick";
    // A clear still pending from an earlier click would otherwise wipe the new memory too soon.
    cancelInvoke(clear);
    invoke(clear, kClickMemorySeconds);
    playSound(SoundItem::ButtonRegular);
}

void EvidenceDialog::ClearCollectedClick() { previousAssetForPop = StoryAssetType::None; }
void EvidenceDialog::ClearUncollectedClick() { previousAssetForPopStory = StoryAssetType::None; }

void EvidenceDialog::UpdateShowcaseImage(EvidenceUIHelper* tile, SoundItem voiceOver) {
    if (!tile) return;
    if (engine::GameObject* replay = replayStoryBtn.get()) replay->setActive(tile->hasStory);
    if (engine::GameObject* parent = showcaseImage.get()) {
        // The tile's position among its siblings selects the picture, so the children of
        // showcaseImage must be in the same order as the tiles.
        const size_t index = static_cast<size_t>(tile->siblingIndex());
        for (size_t i = 0; i < parent->childCount(); ++i) parent->child(i)->setActive(i == index);
        if (auto* own = parent->getComponent<engine::UiImage>()) own->setEnabled(false);
    }
    lastEvidenceClicked = tile->evidenceID;
    // Set before the fade starts, because fade plays this item when the view is fully in.
    lastItemPlayed = voiceOver;
    // Both directions use the name "fade", so stopping it first keeps two routines from writing
    // the same alpha.
    stopRoutine("fade");
    startRoutine(fade(true), "fade");
}

// fadeSpeed is a duration, not a rate: with 0.5 and frames of 0.1 seconds, alpha is 0.2 after the
// first frame when fading in and 0.8 when fading out. A duration of 0 skips the loop and goes
// straight to the end state.
engine::Routine EvidenceDialog::fade(bool in) {
    engine::CanvasGroup* view = ZoomInEvidence.get();
    if (!view) co_return;
    fading = true;
    if (in) {
        view->alpha = 0;
        view->gameObject()->setActive(true);
    }
    for (float elapsed = 0; elapsed < fadeSpeed;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / fadeSpeed, 0.f, 1.f);
        // The view can be destroyed while the routine waits, so the handle is read again after
        // each frame instead of keeping the old pointer.
        if ((view = ZoomInEvidence.get())) view->alpha = in ? t : 1.f - t;
    }
    if (!(view = ZoomInEvidence.get())) co_return;
    if (in) {
        // The voice-over starts only once the view is fully in and only in English; Click_Enter is
        // left silent here.
        if (LanguageManager::ReturnCurrentLanguage() == "English" && lastItemPlayed != SoundItem::Click_Enter)
            if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(lastItemPlayed, false, 1.f, 0.f);
        view->alpha = 1;
    } else {
        view->alpha = 0;
        view->gameObject()->setActive(false);
    }
    fading = false;
}

void EvidenceDialog::ReplayStoryClicked() {
    // Stops the voice-over first, so it does not run on under the replayed story.
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopSound(lastItemPlayed);
    if (StorySystemController* story = StorySystemController::instance.get()) story->ShowStoryFromEvidence(lastEvidenceClicked);
    playSound(SoundItem::ButtonRegular);
}

// Claim moves to Collected on the first press, so the purchase sound plays once; further presses
// in Collected do nothing.
void EvidenceDialog::GiftButtonClicked() {
    if (gifButtonState == GiftButtonState::Claim) {
        playSound(SoundItem::Purchase_Coins);
        gifButtonState = GiftButtonState::Collected;
    } else if (gifButtonState == GiftButtonState::Default) {
        playSound(SoundItem::ButtonRegular);
    }
}

// One press undoes one step: with the zoomed view open it only fades that out, and the next press
// closes the dialog. Presses during a fade or under the story dialog are dropped before
// TakeBackPress is asked.
void EvidenceDialog::BackButton() {
    const UIManager* ui = UIManager::instance.get();
    if (fading || (ui && ui->IsThisDialogActive(DialogIDs::StoryDialog))) return;
    if (!UIManager::TakeBackPress()) return;
    if (engine::CanvasGroup* view = ZoomInEvidence.get(); view && view->gameObject()->activeSelf()) {
        if (SoundManager* sound = SoundManager::instance.get()) sound->StopSound(lastItemPlayed);
        stopRoutine("fade");
        startRoutine(fade(false), "fade");
        return;
    }
    // The flag is used up here, so a later opening from the menu goes back to the menu.
    if (Constants::evidenceDialogFromHeader)
        Constants::evidenceDialogFromHeader = false;
    else
        UIManager::Show(DialogIDs::MainMenu);
    UIManager::Close(DialogIDs::EvidenceDialog);
}

// Gives the selection back to the replay button, but only if the zoomed view is still open behind
// the story.
void EvidenceDialog::StoryClosed() {
    engine::CanvasGroup* view = ZoomInEvidence.get();
    engine::EventSystem* events = engine::EventSystem::current();
    if (view && view->gameObject()->activeSelf() && events && replayStoryBtn.get()) events->setSelectedGameObject(replayStoryBtn.get());
}

// Links the visible tiles into a ring in list order, skipping hidden ones so that the selection
// cannot land on them.
void EvidenceDialog::SetNavigation() {
    std::vector<engine::Button*> buttons;
    for (const auto& handle : allEvidences)
        if (EvidenceUIHelper* tile = handle.get(); tile && tile->gameObject()->activeInHierarchy())
            if (auto* button = tile->gameObject()->getComponent<engine::Button>()) buttons.push_back(button);
    const size_t n = buttons.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Navigation nav;
        nav.mode = engine::NavigationMode::Explicit;
        // Adding n first keeps the unsigned index from wrapping below zero: with 3 buttons, button
        // 0 gets (0 + 3 - 1) % 3 = 2 on its left and 1 on its right. A single button links to
        // itself.
        nav.selectOnLeft = buttons[(i + n - 1) % n];
        nav.selectOnRight = buttons[(i + 1) % n];
        buttons[i]->navigation = nav;
    }
}

void EvidenceDialog::rightStick(engine::Vec2 move) {
    // Only the horizontal part of the stick counts. The clamp holds the position at the ends: 0.95
    // plus a step of 0.1 gives 1.
    if (engine::ScrollRect* scroll = tempScrollRect.get())
        scroll->setHorizontalNormalizedPosition(std::clamp(scroll->horizontalNormalizedPosition() + move.x * moveSens, 0.f, 1.f));
}

// An unknown number falls back to the first tile instead of null. Null is still possible when the
// list is empty or its first handle no longer resolves.
EvidenceUIHelper* EvidenceDialog::getEvidenceByID(int number) const {
    for (const auto& handle : allEvidences)
        if (EvidenceUIHelper* tile = handle.get(); tile && tile->evidenceID == number) return tile;
    return allEvidences.empty() ? nullptr : allEvidences.front().get();
}

bool EvidenceDialog::hasCollectedEvidence(int number) const {
    const StoryCollectedAssetsSCData* collected = record();
    return collected && collected->HasEvidence(number);
}

// Type and family must both match, so the same object collected in another level order family does
// not count.
bool EvidenceDialog::IsAssetCollected(StoryAssetType type, LevelOrderType family) const {
    const StoryCollectedAssetsSCData* collected = record();
    return collected && collected->HasType(type, family);
}

} // namespace game
