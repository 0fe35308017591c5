/*
 * Flips a room between its two scenes and tells the hint system which scene a hinted interactable
 * stands in. The reaction bus drives both paths through ReactionFinished: a switch flips the scene
 * flags before anything else, so that the switch object, music, slide and zoom zones all follow
 * the new state. A coming hint is traced from reaction id to interactable name to registered
 * handle. ShowActiveScene copies the active scene's id into activeSceneID, on which the handle
 * lookups and the zone colliders depend.
 */
#include "game/level/scenes/MultipleScenesController.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/SingleLevel.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/level/scenes/MultipleScenesController_SingleScene.h"
#include "game/room/ClickEventObject.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/BlurRenderer.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTag = "MultipleScenesController";
constexpr float kSubscribeDelay = 0.1f;
constexpr float kCollectDelay = 0.5f;
constexpr float kUpDownBlur = 0.1f;
constexpr float kSidewaysBlur = 0.2f;
constexpr float kMusicFade = 0.5f;

using SingleScene = MultipleScenesController_SingleScene;

// Gives an empty list when the zoom zone controller or its content object is gone, so callers can
// loop without a check.
std::vector<ZoomZoneClickObject*> zoneClickObjects() {
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    engine::GameObject* content = zones ? zones->contentObj.get() : nullptr;
    if (!content) return {};
    return content->getComponentsInChildren<ZoomZoneClickObject>(true);
}
} // namespace

void MultipleScenesController::awake() { instance = this; }

// The subscription is requested before the two-scene test, so hint lookups still run in a room
// that fails it; ReactionFinished repeats the test before it touches the scenes.
void MultipleScenesController::start() {
    invoke("Subscribe", kSubscribeDelay);
    if (!HasTwoScenes()) return;
    for (const auto& handle : scenes) {
        SingleScene* scene = handle.get();
        if (scene->activeScene) {
            activeSceneID = scene->sceneID;
            ShowActiveScene();
        }
        scene->SetPositionInstant();
    }
    invoke("AddAllInteractables", kCollectDelay);
}

// The shared instance is cleared only while it still points here, so a controller that has already
// taken over keeps its place.
void MultipleScenesController::onDestroy() {
    if (ReactionController* bus = ReactionController::instance.get()) bus->hint.removeAll(this);
    if (instance.get() == this) instance = {};
}

// The flag keeps a repeated call from adding the handler twice, which would flip the scenes twice
// for one reaction and leave them as they were.
void MultipleScenesController::Subscribe() {
    ReactionController* bus = ReactionController::instance.get();
    if (subscribed_ || !bus) return;
    bus->hint.add(this, &MultipleScenesController::ReactionFinished);
    subscribed_ = true;
}

// The first two handles must also be alive: a list of two with one dead handle fails as well. The
// log flag is mutable because this const test runs on every switch and should report only once.
bool MultipleScenesController::HasTwoScenes() const {
    const bool two = scenes.size() >= 2 && scenes[0].get() && scenes[1].get();
    if (!two && !brokenLogged_) {
        brokenLogged_ = true;
        engine::Log::error(kTag, gameObject()->name() + ": a two-scene room needs two scenes, it has " +
                                     std::to_string(scenes.size()) + "; the switch does nothing");
    }
    return two;
}

// The switch object stands where the active scene wants it.
void MultipleScenesController::ShowActiveScene() {
    for (const auto& handle : scenes) {
        const SingleScene* scene = handle.get();
        if (!scene || !scene->activeScene) continue;
        activeSceneID = scene->sceneID;
        // Without a switch object or a place for it, the scene still becomes the active one and
        // only the switch stays put.
        engine::GameObject* place = scene->switchScenePosition.get();
        if (engine::GameObject* sw = switchSceneObj.get(); sw && place)
            sw->transform().setPosition(place->transform().position());
        return;
    }
}

void MultipleScenesController::ReactionFinished(std::string reactionId, CompletionType type) {
    if (type == CompletionType::BeforeHint) {
        SetUpSwitchSceneTask(reactionId);
        return;
    }
    // Undone flips just as Normal does, because flipping is its own inverse.
    if ((type != CompletionType::Normal && type != CompletionType::Undone) || reactionId != kSwitchReaction) return;
    if (!HasTwoScenes()) return;
    SingleScene* first = scenes[0].get();
    SingleScene* second = scenes[1].get();
    // Must be read before the flags flip; afterwards MusicOf(true) already names the newly shown
    // scene's music.
    const std::string musicBefore = MusicOf(true);
    first->activeScene = !first->activeScene;
    // Derived from the first flag instead of being toggled itself, so exactly one of the two is
    // active afterwards even if both started equal.
    second->activeScene = !first->activeScene;
    ShowActiveScene();
    SwitchMusic(musicBefore, MusicOf(true));
    // The first scene's transition alone picks the blur. With Top it lasts 0.1 s and the sideways
    // argument is false; with Left it lasts 0.2 s and the argument is true.
    const bool upDown = first->sceneTransition == SingleScene::SceneTransition::Top ||
                        first->sceneTransition == SingleScene::SceneTransition::Bottom;
    blurDuration2 = upDown ? kUpDownBlur : kSidewaysBlur;
    if (BlurRenderer* blur = BlurRenderer::instance.get()) blur->ShowTransitionAnimation(blurDuration2, !upDown);
    // Each target depends on the scene's activeScene flag, so these calls have to follow the flip.
    first->SetScenePosition();
    second->SetScenePosition();
    SetUpZoomZones();
    FinishTask();
}

// A step whose scene can't be found leaves the switch task and the hand untouched, so the hint
// goes on as it would in a one-scene room.
void MultipleScenesController::SetUpSwitchSceneTask(const std::string& reactionId) {
    const SceneID scene = FindSceneIDForReaction(reactionId);
    if (scene == SceneID::None || scene == SceneID::Both) return;
    HintHandController* hand = HintHandController::instance.get();
    if (scene == activeSceneID) {
        FinishTask();
        if (hand) hand->InteractableIsInAnotherScene(false);
        return;
    }
    UnFinishTask();
    if (hand) hand->InteractableIsInAnotherScene(true);
}

// Looks only at the first condition of each task and doesn't stop at a match: when several tasks
// share the reaction, the last one names the interactable.
MultipleScenesController::SceneID MultipleScenesController::FindSceneIDForReaction(const std::string& reactionId) const {
    const SingleLevelController* rules = SingleLevelController::instance.get();
    const SingleLevel* level = rules && rules->level ? rules->level.get() : SingleLevelController::staticLevel.get();
    if (!level) return SceneID::None;
    std::string name;
    bool matched = false;
    bool zoneMatched = false;
    for (const TaskCollection& collection : level->taskCollection)
        for (const SingleTask& task : collection.tasks) {
            if (!task.zoomZone.empty() && task.zoomZone == reactionId) zoneMatched = true;
            if (task.conditions.empty()) continue;
            const TaskCondition& condition = task.conditions.front();
            if (condition.reactionID != reactionId) continue;
            // A drop is hinted at its target.
            const size_t index = condition.conditionEvent == ConditionEvent::DroppedOn ? 1 : 0;
            // For a drop with names {"key", "door"} index 1 gives "door". A drop with a single
            // name gives an empty string, which ends as None below.
            name = index < condition.interactableNames.size() ? condition.interactableNames[index] : std::string();
            matched = true;
        }
    // A zoom zone's reaction id doubles as its interactable name, but a matching condition takes
    // precedence, even one that yielded no name.
    if (!matched && zoneMatched) name = reactionId;
    if (name.empty()) return SceneID::None;
    return ReturnSceneIDForInteractable(name);
}

// A zone and a plain interactable may share a name, so beforeHintForZZ must be set for the wanted
// kind before the lookup; handles of the other kind are skipped.
MultipleScenesController::SceneID MultipleScenesController::ReturnSceneIDForInteractable(const std::string& interactableName) const {
    for (const auto& handle : interactableCollections) {
        const InteractableCollection* c = handle.get();
        if (!c || c->interactableName != interactableName) continue;
        const bool isZone = c->gameObject()->getComponent<ZoomZoneClickObject>() != nullptr;
        if (isZone != beforeHintForZZ) continue;
        // An interactable in both scenes is reported as being in the active one, so no switch is
        // asked for.
        return c->sceneID == SceneID::Both ? activeSceneID : c->sceneID;
    }
    return SceneID::None;
}

bool MultipleScenesController::IsOnActiveScene(const std::string& interactableName) const {
    for (const auto& handle : interactableCollections) {
        const InteractableCollection* c = handle.get();
        if (!c || c->interactableName != interactableName) continue;
        return c->sceneID == activeSceneID || c->sceneID == SceneID::Both || c->sceneID == SceneID::None;
    }
    return true;
}

void MultipleScenesController::FinishTask() {
    if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->FinishTaskWithName(kSwitchTask);
}

// The task is reopened before the hint restarts, so that the new hint finds the switch as an open
// step.
void MultipleScenesController::UnFinishTask() {
    if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->UnFinishTaskWithName(kSwitchTask);
    if (HintHandController* hand = HintHandController::instance.get()) hand->StopHint();
    if (HintManager* hints = HintManager::instance.get()) hints->HintButtonClicked();
}

void MultipleScenesController::SetUpZoomZones() {
    for (ZoomZoneClickObject* zone : zoneClickObjects()) {
        if (!zone->gameObject()->activeInHierarchy() || !zone->enabled()) continue;
        const InteractableCollection* handle = zone->gameObject()->getComponent<InteractableCollection>();
        if (!handle || handle->infoZZ) continue;
        // Once a scene is active, a zone marked None counts as elsewhere and loses its colliders,
        // unlike in IsOnActiveScene.
        const bool here = handle->sceneID == activeSceneID || handle->sceneID == SceneID::Both;
        for (engine::Collider2D* collider : zone->gameObject()->getComponents<engine::Collider2D>())
            collider->setEnabled(here);
    }
}

// Handles are collected again only after 0.5 s, while the zone colliders are set at once from the
// handles on the zones themselves.
void MultipleScenesController::CompleteSceneChangedTask() {
    FinishTask();
    SetUpZoomZones();
    if (BlurRenderer* blur = BlurRenderer::instance.get()) blur->HideBlurImmediately();
    invoke("RefreshInteractables", kCollectDelay);
}

// Registering twice is harmless: a handle can arrive both on its own and through the collecting
// passes below.
void MultipleScenesController::AddInteractableCollection(InteractableCollection* handle) {
    if (!handle) return;
    const bool known = std::any_of(interactableCollections.begin(), interactableCollections.end(),
                                   [handle](const auto& h) { return h.get() == handle; });
    if (!known) interactableCollections.emplace_back(handle);
}

// Also sweeps out handles whose object has died, so passing null removes just those.
void MultipleScenesController::RemoveInteractableCollection(InteractableCollection* handle) {
    std::erase_if(interactableCollections, [handle](const auto& h) { return !h.get() || h.get() == handle; });
}

void MultipleScenesController::AddAllInteractables() {
    for (const auto& scene : scenes) {
        if (!scene) continue;
        for (engine::GameObject* child : scene->gameObject()->children())
            if (auto* handle = child->getComponent<InteractableCollection>()) AddInteractableCollection(handle);
    }
}

void MultipleScenesController::RefreshInteractables() {
    for (ZoomZoneClickObject* zone : zoneClickObjects())
        if (auto* handle = zone->gameObject()->getComponent<InteractableCollection>()) AddInteractableCollection(handle);
}

// Goes through the switch's own click instead of flipping the flags here, so the scenes change
// only when the switch reaction arrives. True means that the click was made, not that the switch
// is finished.
bool MultipleScenesController::ForceSwitchScene() {
    engine::GameObject* sw = switchSceneObj.get();
    if (!sw || !sw->activeInHierarchy()) return false;
    ClickEventObject* click = sw->getComponent<ClickEventObject>();
    const engine::Collider2D* collider = sw->getComponent<engine::Collider2D>();
    if (!click || !click->enabled() || !click->isActive || !collider || !collider->enabled()) return false;
    if (const BlurRenderer* blur = BlurRenderer::instance.get(); blur && blur->isTransitioning()) return false;
    if (const ZoomZoneController* zones = ZoomZoneController::instance.get(); zones && zones->isSomethingOpened())
        return false;
    click->ForceClick();
    return true;
}

// Scenes that share a track return early, so the music plays on without a restart. An unknown new
// name still fades the old track out, leaving silence and a warning.
void MultipleScenesController::SwitchMusic(const std::string& from, const std::string& to) const {
    SoundManager* sounds = SoundManager::instance.get();
    if (!sounds || from == to) return;
    const std::optional<SoundItem> old = soundItemFromName(from);
    const std::optional<SoundItem> shown = soundItemFromName(to);
    if (old) sounds->FadeOutSound(*old, kMusicFade);
    if (shown) sounds->FadeInSound(*shown, kMusicFade, true, 1);
    else engine::Log::warning(kTag, gameObject()->name() + ": scene music \"" + to + "\" is no sound; none plays");
}

// The initial name is the answer when no scene has the wanted state.
std::string MultipleScenesController::MusicOf(bool active) const {
    std::string music = "A1_Book";
    for (const auto& handle : scenes)
        if (const SingleScene* scene = handle.get(); scene && scene->activeScene == active) music = scene->soundID;
    return music;
}

} // namespace game
