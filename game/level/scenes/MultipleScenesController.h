#pragma once
// Runs a room made of two scenes of one level (at most one per level). It
// knows which scene is active; the reaction "scene_switched" (Normal or
// Undone) flips the two, starts the blur transition, slides both scenes to
// their places, lets only the active scene's zoom zones be clicked and
// marks the level's switch collection "SwitchSceneClick" done. The music
// follows: the hidden scene's fades out and the shown one's (`soundID`, a
// sound of the manager's pool) fades in, looped. Before a hint
// (BeforeHint) it finds the scene of the hinted step: in the other scene it
// re-opens "SwitchSceneClick" and restarts the hint, so that the hand points
// at the switch first; in the active one it marks the collection done.
//
// Scenes are `scenes[0]` and `scenes[1]`; with fewer the room is broken
// data: it is logged once and the controller does nothing. Every
// interactable handle that has a 2D collider or a keypad registers in
// `interactableCollections` when enabled. Main thread only.

#include "game/level/LevelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/level/reactions/CompletionType.h"
#include "game/room/InteractableCollection.h"

#include <string>
#include <vector>

namespace game {

class MultipleScenesController_SingleScene;

class MultipleScenesController : public engine::Behaviour {
public:
    using SceneID = InteractableCollection::SceneID;

    static inline engine::Handle<MultipleScenesController>& instance = levelStatics.multipleScenesController;
    static constexpr const char* kSwitchReaction = "scene_switched";
    static constexpr const char* kSwitchTask = "SwitchSceneClick";

    SceneID activeSceneID = SceneID::None;
    engine::Handle<engine::GameObject> switchSceneObj;
    std::vector<engine::Handle<MultipleScenesController_SingleScene>> scenes;
    float blurDuration2 = 0.2f;
    std::vector<engine::Handle<InteractableCollection>> interactableCollections;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void Subscribe();
    void ReactionFinished(std::string reactionId, CompletionType type);
    void SetUpSwitchSceneTask(const std::string& reactionId);
    SceneID FindSceneIDForReaction(const std::string& reactionId) const;
    SceneID ReturnSceneIDForInteractable(const std::string& interactableName) const;
    void BeforeHintSceneOrZZSetUp(bool forZoomZone) { beforeHintForZZ = forZoomZone; }
    void FinishTask();
    void UnFinishTask();
    void SetUpZoomZones();
    void CompleteSceneChangedTask();
    void AddInteractableCollection(InteractableCollection* handle);
    void RemoveInteractableCollection(InteractableCollection* handle);
    void AddAllInteractables();
    void RefreshInteractables();
    // Clicks the switch as the player would; false when it cannot now (the
    // switch is off, a blur transition runs or a zoom zone is open).
    bool ForceSwitchScene();
    // The music (a SoundItem name) of the last active, or inactive, scene.
    std::string ReturnMusicForActiveScene() const { return MusicOf(true); }
    std::string ReturnMusicForInActiveScene() const { return MusicOf(false); }

    // The first registered handle with this name decides: on the active
    // scene when its scene is the active one, Both or None. Unknown names
    // count as on the active scene.
    bool IsOnActiveScene(const std::string& interactableName) const;

    bool beforeHintForZZ = false; // the next scene lookup is for a zoom zone

private:
    bool HasTwoScenes() const;
    void ShowActiveScene();
    std::string MusicOf(bool active) const;
    void SwitchMusic(const std::string& from, const std::string& to) const;

    bool subscribed_ = false;
    mutable bool brokenLogged_ = false;
};

} // namespace game
