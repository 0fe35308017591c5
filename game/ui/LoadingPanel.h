#pragma once
// The loading panel between levels. While it covers the screen
// (`loadingShown`, from the start of a run until the first hide) the room
// is blocked through the bus's gameplay list (LoadingDummyDialog), the menu
// blockers are up and the banner is hidden; the book's animator (when it
// has one) gets "ShowLoading" and the page-turn triggers. The first hide of
// a run stops on the continue button when a start interstitial is ready
// and this is not the first session; the button shows the interstitial and
// uncovers. The blockers go 1.16 s after the panel uncovers. Its busy
// indicator (UILoaderState) makes dialogs ignore the back button. Before
// it hides it may show the unprompted download offer instead (once per
// install), which hides it when closed.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class LoadingPanel : public engine::Behaviour {
public:
    static inline engine::Handle<LoadingPanel>& instance = uiStatics.loadingPanel;
    static inline bool& loadingShown = uiStatics.loadingShown;
    static inline bool& loadingWasShown = uiStatics.loadingWasShown;
    static inline bool& loadingFromCloudSave = uiStatics.loadingFromCloudSave;

    engine::Handle<engine::GameObject> panel; // the book: shown while covering
    engine::Handle<engine::Animator> book;
    engine::Handle<engine::GameObject> mainMenuBlock;
    engine::Handle<engine::GameObject> sideMenuBlockCollider;
    engine::Handle<engine::GameObject> loadingObject;
    engine::Handle<engine::GameObject> continueObject;
    engine::Handle<engine::GameObject> loadingBlock;
    engine::Handle<engine::GameObject> uiLoader; // the busy indicator
    bool inputBlocked = false;                   // the menu blockers are up

    void awake() override;
    void start() override;
    void onDestroy() override;

    void ShowLoading();
    void HideLoading();
    void ContinueButtonClicked();
    void UILoaderState(bool state);
    void LateUnblock(); // delayed call by name after a hide
    bool uiLoaderActive() const;
    bool waitingForContinue() const { return waitingForContinue_; }

private:
    void uncover();
    void setBlockers(bool on);
    bool isFirstHide_ = true;
    bool waitingForContinue_ = false;
};

} // namespace game
