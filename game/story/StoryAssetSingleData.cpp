/*
 * Turns a press and a release on one evidence object into a pick-up. Pressed keeps the name of the
 * object hit and Released compares it; then the evidence is handed to the story controller, the
 * showcase gets its tile and the dialogs are shown, in that order. ShowStory is a separate entry
 * that asks the story controller for the level's story.
 */
#include "game/story/StoryAssetSingleData.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/reactions/ReactionController.h"
#include "game/room/input/InputManager.h"
#include "game/story/EvidenceDialog.h"
#include "game/story/EvidenceShowcase.h"
#include "game/story/StorySystemController.h"
#include "game/ui/UIManager.h"

namespace game {

StoryAssetSingleData* StoryAssetSingleData::FromHit(const engine::RaycastHit2D& hit) {
    if (!hit || !dynamic_cast<engine::BoxCollider2D*>(hit.collider.get())) return nullptr;
    engine::GameObject* object = hit.gameObject();
    return object ? object->getComponent<StoryAssetSingleData>() : nullptr;
}

void StoryAssetSingleData::Pressed(engine::Vec2, engine::RaycastHit2D hit) {
    const StoryAssetSingleData* target = FromHit(hit);
    // A miss stores an empty name, which Released refuses, so sliding onto the object from
    // elsewhere picks up nothing.
    mouseDownString = target ? target->gameObject()->name() : std::string();
}

void StoryAssetSingleData::Released(engine::Vec2, bool, engine::RaycastHit2D hit) {
    StoryAssetSingleData* target = FromHit(hit);
    // Every enabled evidence object hears the release: only the one hit acts,
    // and only when the press was on an object of that name.
    if (dialog || target != this || mouseDownString.empty() || target->gameObject()->name() != mouseDownString) return;
    // Uses up the press, so another release needs a new one.
    mouseDownString.clear();
    const LevelOrder* order = LevelOrder::instance.get();
    // Level indices start at 0 and evidence numbers at 1: index 4 gives evidence 5. Set before
    // CollectAsset, which receives this object.
    evidenceID = (order ? order->startedLevelIndex : 0) + 1;
    if (StorySystemController* story = StorySystemController::instance.get()) story->CollectAsset(this);
    if (InputManager* input = InputManager::instance.get())
        if (engine::GameObject* blocker = input->UI_blocker.get(); blocker && blocker->activeSelf()) blocker->setActive(false);
    // The showcase and the board may never have been opened (not awake yet).
    EvidenceShowcase* showcase = EvidenceShowcase::instance.get();
    if (!showcase) showcase = gameObject()->world().findObjectOfType<EvidenceShowcase>(true);
    const EvidenceDialog* board = EvidenceDialog::instance.get();
    if (!board) board = gameObject()->world().findObjectOfType<EvidenceDialog>(true);
    // Must precede showing the showcase, whose onEnable starts the opening with the picture chosen
    // here.
    if (showcase && board) showcase->SetShowcaseImage(board->getEvidenceByID(evidenceID));
    if (openGameplayAfter) UIManager::Show(DialogIDs::GamePlayMenu);
    UIManager::Show(DialogIDs::EvidenceShowcase);
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction("envelopeClicked", CompletionType::Normal);
}

void StoryAssetSingleData::ShowStory() {
    const LevelManager* levels = LevelManager::instance.get();
    // With no level manager or no current level this is false, and storyEnabled alone decides.
    const bool roomA1 = levels && levels->singleLevel && levels->singleLevel->room == Constants::Rooms::A1;
    if (!Constants::storyEnabled || roomA1) return;
    if (StorySystemController* story = StorySystemController::instance.get()) story->LevelLoadedShowStory();
}

} // namespace game
