#pragma once
// The dialog bus: showDialog and closeDialog carry a DialogIDs value, and the
// manager keeps the list of open dialogs (in order of first opening, each id
// once) from which the rest of the game asks what is on screen. Its own
// listeners are added when it wakes, so the list is current when any later
// listener reacts. A second manager destroys its object when it wakes.
// It also opens the first screen of a run: 0.02 s after waking, the active
// level starts and the HUD opens for a player who has not finished the first
// room (after its onboarding, when one plays), the main menu for everyone
// else. With testIntro it takes the intro path instead: it waits for the first level load to start and end, then
// starts the level with the onboarding dialog and hides the intro objects.
// When it wakes, every scaler of canvasesToFix matches width and height
// evenly on screens taller than aspectForIPads (tablets), height otherwise.
// The game-screen banner follows the list: it is asked for 1 s after the
// HUD becomes the only open dialog and hidden at once when another dialog
// opens over it (the in-level settings excepted). The shop remembers where
// it was opened from and returns there when it closes. One back press is
// taken by one dialog only: the first that acts on it.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Rect.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/DialogIDs.h"

#include <vector>

namespace engine {
class CanvasScaler;
class RectTransform;
} // namespace engine

namespace game {

class UIManager : public engine::Behaviour {
public:
    using DialogEvent = engine::Event<DialogIDs>;

    static inline engine::Handle<UIManager>& instance = uiStatics.uIManager;

    DialogEvent showDialog;
    DialogEvent closeDialog;
    std::vector<DialogIDs> openedDialogs;
    DialogIDs lastOpenedDialog = DialogIDs::None;
    DialogIDs lastClosedDialog = DialogIDs::None;
    // Dialogs that block the room while shown, and the object that does it.
    std::vector<DialogIDs> blockGameplayDialogs;
    std::vector<DialogIDs> blockBookDialogs;
    engine::Handle<engine::GameObject> gameplayBlocker;
    engine::Handle<engine::GameObject> bookBlocker;
    bool testIntro = false;
    engine::Handle<engine::GameObject> introObject;
    engine::Handle<engine::GameObject> IntroCanvas;
    engine::Handle<engine::GameObject> onBoardingOverlay; // the first room's steps when the story mode is off
    std::vector<engine::Handle<engine::CanvasScaler>> canvasesToFix;
    // The HUD's panels kept inside the safe area (playModePanel reaches out).
    engine::Handle<engine::RectTransform> middlePanel;
    engine::Handle<engine::RectTransform> mainPanelAssetBar;
    engine::Handle<engine::RectTransform> playModePanel;
    engine::Handle<engine::RectTransform> middlePanelBlock;
    ButtonAction::ShopOpenedFrom shopOpenedFrom = ButtonAction::ShopOpenedFrom::MainMenu;
    DialogIDs tempLastDialog = DialogIDs::MainMenu;

    void awake() override;
    void start() override; // signs in to the game services
    void update() override; // refits the panels when the screen changed
    void onDestroy() override;

    // Raise the bus events on the running manager; nothing without one.
    static void Show(DialogIDs id);
    static void Close(DialogIDs id);

    void DialogShown(DialogIDs id);
    void DialogClosed(DialogIDs id);

    bool IsThisDialogActive(DialogIDs id) const;
    bool IsThisDialogOnlyActive(DialogIDs id) const;
    bool IsGameplayActive() const { return IsThisDialogActive(DialogIDs::GamePlayMenu); }
    bool IsMainMenuActive() const { return IsThisDialogActive(DialogIDs::MainMenu); }
    bool IsComicShowing() const { return IsThisDialogActive(DialogIDs::TutorialDialog); }
    // Only the HUD is open: the player is plainly in the room.
    bool IsGameplayOnlyActive() const { return IsThisDialogOnlyActive(DialogIDs::GamePlayMenu); }
    bool IsMainMenuOnlyActive() const { return IsThisDialogOnlyActive(DialogIDs::MainMenu); }

    void BlockGameplay(DialogIDs id);
    void UnblockGameplay(DialogIDs id);
    void UnblockGameplay(); // the blocker off at once; the list stays
    void BlockBook(DialogIDs id);
    void UnblockBook(DialogIDs id);

    // Delayed call by name: starts the active level and opens the first
    // screen. Waits (a frame at a time) until the level list is ready.
    void ShowMainDialog();

    void ShopIsOpening(ButtonAction::ShopOpenedFrom from);
    void CloseShop();
    void TryToShowBanner();
    void ForceHideBanner();
    void ShowBannerWithDelay(); // delayed call by name, 1 s after the HUD is alone

    // Whether a dialog may act on the back press of this frame: true for
    // the first that asks, false for every later one in the same press.
    static bool TakeBackPress();

    // IsGameplayOnlyActive of the running manager; false without one.
    static bool GameplayOnlyActive();

    // The HUD panels' insets from the screen's edges, in canvas units of a
    // 2688-wide reference: the safe area's left edge and what it leaves on
    // the right (+20); on an old phone (SDK 27 or lower) wider than 2:1, 112
    // on both sides; nothing otherwise.
    struct NotchInsets {
        float left = 0, right = 0;
        bool apply = false;
        bool operator==(const NotchInsets&) const = default;
    };
    static NotchInsets notchInsets(int screenWidth, int screenHeight, engine::Rect safeArea, int sdkVersion);
    void FixNotches();
    void FixCanvases();
    bool isFirstTimeUser() const { return firstTimeUser_; }
    void FirstEntry();  // delayed call by name on the intro path
    void CloseIntro();  // the intro's end, bound in the scene
    void HideIntro();   // delayed call by name, 0.2 s into the onboarding
    void ContinueAfterIntro() {}

private:
    static inline long long& backPressFrame = uiStatics.backPressFrame;
    static inline ScreenState& lastScreen = uiStatics.lastScreen;
    void waitForIntro();
    bool registered_ = false;
    bool firstTimeUser_ = false;
    bool didActuallyStartLoading_ = false;
    bool canCheckUpdate_ = false;
};

} // namespace game
