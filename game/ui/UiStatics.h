#pragma once
// The UI shell subsystem's process-wide values: every mutable static of its classes is a
// field here, which the classes name through static references (`Class::name`), and its
// switches in `Constants` (through UiConstants). Main thread only; resetGameState puts
// each back to the value written here.

#include "engine/core/Handle.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "game/GameState.h"
#include "game/ui/LevelDoneState.h"

namespace engine {
class Collider2D;
}

namespace game {

class BlurRenderer;
class BookMainSettingsDialog;
class ChooseLevelDialog;
class DialogsDimController;
class GameplayScreen;
class HelpDialog;
class MoveHintsAndSkipAnimation;
class LevelDoneDialog;
class LoadingPanel;
class MainMenuScreen;
class MainSettingsDialog;
class MouseHoverController;
class UIManager;

// The screen the HUD panels were last fitted to; kept across scene loads.
struct ScreenState {
    engine::ScreenOrientation orientation = engine::ScreenOrientation::LandscapeLeft;
    int width = 0, height = 0;
    engine::Rect safeArea;
    bool operator==(const ScreenState&) const = default;
};

struct UiStatics {
    float aspectForIPads = 0.6f;
    int rateStars = 0;
    int levelForRateDialog = 6;
    bool playHelpDialogCloseSound = true;
    bool nativeFullscreenShown = false;
    engine::Handle<UIManager> uIManager;
    engine::Handle<MainMenuScreen> mainMenuScreen;
    engine::Handle<LoadingPanel> loadingPanel;
    engine::Handle<DialogsDimController> dimController;
    engine::Handle<BlurRenderer> blurRenderer;
    bool loadingShown = true;
    bool loadingWasShown = false;
    bool loadingFromCloudSave = false;
    engine::Handle<ChooseLevelDialog> chooseLevelDialog;
    bool levelsDidChange = false;
    engine::Handle<GameplayScreen> gameplayScreen;
    bool tutorialEnabled = true;
    bool isKeypadNext = false;
    bool skipOnEnable = false;
    LevelDoneState levelDoneState = LevelDoneState::FirstTime;
    int currentPoints = 0;
    int levelIndex = 0; // the started index
    bool isFirstAnimation = false;
    bool showTutorialFinished = false;
    bool vibrationOn = true;
    ScreenState lastScreen;
    long long backPressFrame = -1; // the frame whose back press a dialog took
    engine::Handle<HelpDialog> helpDialog;
    engine::Handle<MoveHintsAndSkipAnimation> moveHintsAndSkipAnimation;
    bool introFromSettings = false; // the intro was started from the settings
    engine::Handle<LevelDoneDialog> levelDoneDialog;
    engine::Handle<MainSettingsDialog> mainSettingsDialog;
    engine::Handle<BookMainSettingsDialog> bookMainSettingsDialog;
    // The hover controller whose enter set the hover cursor last, and the
    // front collider under the mouse in the frame it was looked up.
    engine::Handle<MouseHoverController> hoverCursorOwner;
    long long hoverLookupFrame = -1;
    engine::Handle<engine::Collider2D> hoverFrontCollider;

    bool operator==(const UiStatics&) const = default;
};

inline StateOwner<UiStatics> uiStatics{"ui"};

// The UI shell switches under the names `Constants` gives them
// (Constants derives from this).
struct UiConstants {
    static inline float& aspectForIPads = uiStatics.aspectForIPads;
    static inline int& rateStars = uiStatics.rateStars;
    static inline int& levelForRateDialog = uiStatics.levelForRateDialog;
    static inline bool& playHelpDialogCloseSound = uiStatics.playHelpDialogCloseSound;
    static inline bool& nativeFullscreenShown = uiStatics.nativeFullscreenShown;
    static inline bool& introFromSettings = uiStatics.introFromSettings;
};

} // namespace game
