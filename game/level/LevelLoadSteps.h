#pragma once
// The steps of a level load that reach the subsystems above the level (room,
// hints, story, ui, economy, live-ops, start-up). LevelManager calls them at
// fixed points of the load, in this order; they are defined above the level,
// in game/flow/LevelLoadSteps.cpp, so the level model includes nothing above
// it. Main thread only.

namespace game {

class LevelManager;

class LevelLoadSteps {
public:
    // A load begins: the interaction is set up again, the HUD buttons refuse presses.
    static void LoadStarting();
    // Every holder's content is in: the asset packs' download state is checked.
    static void ContentIn();
    // Whether the pack states ContentIn asked for have come (true without a
    // pack controller to ask).
    static bool ContentChecked();
    // The load failed: the download dialogs close, the main menu shows with the
    // level-failed dialog.
    static void LoadFailed();
    // Two seconds after a failure: the loading panel hides.
    static void LoadFailureShown();
    // The level systems are set up in their fixed order (reactions, zoom zones,
    // level rules, hints, interactables, progress).
    static void SetUpLevel(LevelManager& manager);
    // After the tasks are reset: the blur texture is made again, live-ops
    // starts for the level and the level's story is told.
    static void LevelSetUp(LevelManager& manager);
    // Content, level sounds and interface sounds are in: the asset bar, the
    // camera and the economy set up.
    static void ContentReady();
    // The level has started: the HUD buttons accept presses, the loading panel hides.
    static void Started();
    // The level's content is about to be released: the asset bar drops its selection.
    static void Unloading();
};

} // namespace game
