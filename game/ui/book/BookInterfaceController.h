#pragma once
// The book-shaped main menu. Its pages (bookInterfaces, by PageId) are
// canvases with canvas groups; ShowPage turns to a page through the
// transition of the (current, requested) pair: each shows bookBlocker,
// starts fades (0.2 s), waits, then shows, hides and fades in pages in a
// fixed order and hides the blocker. The levels page comes and goes with
// the levels section's animation, or with a page fade when there is none.
// The requested page is current at once. The tab buttons' animators get
// "Selected" for the current page; tab 0 shows the level preview, the
// others hide it. The book holder is shown while the component is enabled
// (the preview hides with it) and moved to fit the screen's aspect 0.05 s
// after it starts. PlayButtonClicked runs the level entry: the book
// camera's animator starts, 1 s later the masks fade over 0.4 s, then the
// main menu gives way to the HUD. The Steam and Pro editions use their own
// page list and transitions (ShowPageSteam). ForceMainScreen also stops
// the page changes still running.
//
// The book also has a settings page (SETTINGS, the fourth of
// bookInterfaces), reached from the main page and left through the tabs.
// The level list's dialog id (ChooseLevel) is the levels page: showing it
// turns the book there (showing the main menu first when it is closed),
// closing it while the levels page is up turns back to the main page, and
// turning away from the levels page closes it. A change still under way
// when the book goes away is finished at once, so the book comes back on
// its current page without its blocker.

#include "game/ui/DialogIDs.h"
#include "game/ui/book/BookStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

class MainMenuScreen;

class BookInterfaceController : public engine::Behaviour {
public:
    enum class PageId { MAIN = 0, SHOP = 1, LEVELS = 2, LevelsSteam = 3, LeaderboardSteam = 4, SettingsSteam = 5, SETTINGS = 6 };

    // One step of a page transition.
    struct Step {
        enum class Kind { FadeOut, FadeIn, Wait, Show, Hide, LevelsEntry, LevelsExit };
        Kind kind = Kind::Wait;
        int page = 0;       // FadeOut, FadeIn, Show, Hide
        float seconds = 0;  // Wait
    };
    struct Transition {
        int from = 0, to = 0; // page list positions
        std::string routine;
        std::vector<Step> steps;
    };
    static const std::vector<Transition>& androidTransitions();
    static const std::vector<Transition>& steamTransitions();
    // Position of a page of the book in bookInterfaces; -1 for the Steam pages.
    static int BookPosition(PageId id);
    static constexpr float kFadeSeconds = 0.2f;

    static inline engine::Handle<BookInterfaceController>& instance = bookStatics.bookInterfaceController;

    float maxAspect = 2.16f;
    engine::Handle<engine::GameObject> bookHolder;
    engine::Handle<MainMenuScreen> mainMenuScreen;
    bool isSquareScreen = false;
    int iPadOffset = 186;
    std::vector<engine::Handle<engine::GameObject>> selectionButtons, selectionButtons43;
    std::vector<engine::Handle<engine::GameObject>> selectionButtonsSteam, selectionButtons43Steam;
    std::vector<engine::Handle<engine::GameObject>> selectionButtonsPro, selectionButtons43Pro;
    std::vector<engine::Handle<engine::GameObject>> bookInterfaces;      // 0 main, 1 shop, 2 levels, 3 settings
    std::vector<engine::Handle<engine::GameObject>> bookInterfacesSteam; // 0 main, 1 levels, 2 leaderboard, 3 settings
    engine::Handle<engine::GameObject> bookBlocker;
    engine::Handle<engine::GameObject> bookCamera;
    std::vector<engine::Handle<engine::CanvasGroup>> masks; // faded out at level entry

    PageId currentPage = PageId::MAIN;
    bool alreadySet = false;

    void ShowPage(PageId id);
    void ShowPage(int id); // ShowPage then SelectButton: the form buttons call
    void ShowPageSteam(PageId id);
    void ObjectClicked(std::string name);
    void ForceMainScreen();
    void PlayButtonClicked();
    void MoreGames();
    void SetBookForAspect();
    void SetPlaySection(bool scaled);
    void SelectButton(int index);
    void SelectButtonSteam(int index);
    bool IsBusy() const;
    int currentPageNumber() const { return static_cast<int>(currentPage); }

    // The level list's dialog id on the bus.
    void DialogShown(DialogIDs id);
    void DialogClosed(DialogIDs id);

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine RunTransition(Transition transition, std::vector<engine::Handle<engine::GameObject>> pages);
    engine::Routine FadePage(engine::Handle<engine::GameObject> page, bool in);
    engine::Routine LevelEntry();
    engine::Routine InsetAnimation();
    void setPageOffsets(float o);
    void setPageShown(const std::vector<engine::Handle<engine::GameObject>>& pages, int k, bool shown);
    void movedToPage(PageId id);
    void settlePages(int position);
    void leftPage(PageId left);
    void stopTransitions();

    engine::RoutineHandle inset_;
    std::vector<engine::RoutineHandle> transitions_;
    bool listening_ = false;
};

} // namespace game
