/*
 * Turns the pages of the menu's book. A request looks up the row for its old and new position in a
 * table, and a routine plays that row's fades, waits and switches while a blocker object is up;
 * currentPage already names the target by then. The level list's dialog id and the levels page are
 * kept in step in both directions over the dialog bus. The Steam book has its own table, pages and
 * buttons but shares currentPage and the blocker. Leaving the menu or forcing the main page stops
 * the running turns and sets the pages directly.
 */
#include "game/ui/book/BookInterfaceController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/startup/GameServicesController.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/UIManager.h"
#include "game/ui/book/WorldToUIRaycastMapper.h"

#include <algorithm>

namespace game {

namespace {

using Kind = BookInterfaceController::Step::Kind;
using Step = BookInterfaceController::Step;

// The builders fill a step as kind, page index, seconds; the value a kind doesn't use is 0.
Step fadeOut(int k) { return {Kind::FadeOut, k, 0}; }
Step fadeIn(int k) { return {Kind::FadeIn, k, 0}; }
Step wait(float s) { return {Kind::Wait, 0, s}; }
Step show(int k) { return {Kind::Show, k, 0}; }
Step hide(int k) { return {Kind::Hide, k, 0}; }

engine::CanvasGroup* groupOf(engine::GameObject* page) { return page ? page->getComponent<engine::CanvasGroup>() : nullptr; }

} // namespace

// Each row is from, to, routine name and steps, with positions as BookPosition gives them; all
// twelve ordered pairs of the four pages have a row. Fades don't hold up the steps after them, so
// the waits give them their time: from 0 to 1, page 0 has 0.2 + 0.2 = 0.4 s to fade before it is
// hidden.
const std::vector<BookInterfaceController::Transition>& BookInterfaceController::androidTransitions() {
    static const std::vector<Transition> table = {
        {0, 1, "FromMainToShop", {fadeOut(0), wait(0.2f), wait(0.2f), hide(0), fadeIn(1), show(1)}},
        {0, 2, "FromMainToLevels", {fadeOut(0), wait(0.2f), hide(0), hide(1), {Kind::LevelsEntry, 0, 0}, show(2)}},
        {1, 0, "FromShopToMain", {fadeOut(1), wait(0.4f), show(0), hide(1), fadeIn(0)}},
        {1, 2, "FromShopToLevels", {fadeOut(1), wait(0.1f), wait(0.37f), show(2), hide(1), fadeIn(2)}},
        {2, 0, "FromLevelsToMain", {{Kind::LevelsExit, 0, 0}, wait(0.3f), show(0), hide(1), hide(2), fadeIn(0)}},
        {2, 1, "FromLevelsToShop", {fadeOut(2), wait(0.1f), wait(0.45f), fadeIn(1), show(1), hide(2)}},
        // The settings page, with the timings of the Steam book's settings page.
        {0, 3, "FromMainToSettings", {fadeOut(0), wait(0.2f), wait(0.15f), hide(0), hide(1), hide(2), fadeIn(3), show(3)}},
        {1, 3, "FromShopToSettings", {fadeOut(1), wait(0.2f), wait(0.15f), hide(0), hide(1), hide(2), fadeIn(3), show(3)}},
        {2, 3, "FromLevelsToSettings",
         {{Kind::LevelsExit, 0, 0}, wait(0.2f), wait(0.15f), hide(0), hide(1), hide(2), fadeIn(3), show(3)}},
        {3, 0, "FromSettingsToMain", {fadeOut(3), wait(0.2f), wait(0.25f), show(0), hide(1), hide(2), hide(3), fadeIn(0)}},
        {3, 1, "FromSettingsToShop", {fadeOut(3), wait(0.2f), wait(0.25f), show(1), hide(0), hide(2), hide(3), fadeIn(1)}},
        {3, 2, "FromSettingsToLevels", {fadeOut(3), wait(0.2f), hide(0), hide(1), hide(3), {Kind::LevelsEntry, 0, 0}, show(2)}},
    };
    return table;
}

// The same form as the Android table, but the numbers index bookInterfacesSteam: 1 is levels, 2
// the leaderboard, 3 the settings. No row uses the levels section's own animation.
const std::vector<BookInterfaceController::Transition>& BookInterfaceController::steamTransitions() {
    static const std::vector<Transition> table = {
        {0, 1, "FromMainToLevelsSteam", {fadeOut(0), wait(0.2f), wait(0.2f), hide(0), fadeIn(1), show(1)}},
        {0, 2, "FromMainToLeaderboardSteam", {fadeOut(0), wait(0.2f), wait(0.15f), hide(0), hide(1), fadeIn(2), show(2)}},
        {0, 3, "FromMainToSettingsSteam", {fadeOut(0), wait(0.2f), wait(0.15f), hide(0), hide(1), hide(2), fadeIn(3), show(3)}},
        {1, 0, "FromLevelsToMainSteam", {fadeOut(1), wait(0.4f), show(0), hide(1), fadeIn(0)}},
        {1, 2, "FromLevelsToLeaderboardSteam", {fadeOut(1), wait(0.1f), wait(0.37f), show(2), hide(1), fadeIn(2)}},
        {1, 3, "FromLevelsToSettingsSteam", {fadeOut(1), wait(0.2f), wait(0.15f), hide(0), hide(1), hide(2), fadeIn(3), show(3)}},
        {2, 0, "FromLeaderboardToMainSteam", {fadeOut(2), wait(0.2f), wait(0.25f), show(0), hide(1), hide(2), fadeIn(0)}},
        {2, 1, "FromLeaderboardToLevelsSteam", {fadeOut(2), wait(0.1f), wait(0.45f), fadeIn(1), show(1), hide(2)}},
        {2, 3, "FromLeaderboardToSettingsSteam", {fadeOut(2), wait(0.2f), wait(0.15f), hide(0), hide(1), hide(2), fadeIn(3), show(3)}},
        {3, 0, "FromSettingsToMainSteam", {fadeOut(3), wait(0.2f), wait(0.25f), show(0), hide(1), hide(2), hide(3), fadeIn(0)}},
        {3, 1, "FromSettingsToLevelSteam", {fadeOut(3), wait(0.2f), wait(0.25f), show(1), hide(0), hide(2), hide(3), fadeIn(1)}},
        {3, 2, "FromSettingsToLeaderboardSteam", {fadeOut(3), wait(0.2f), wait(0.25f), show(2), hide(0), hide(1), hide(3), fadeIn(2)}},
    };
    return table;
}

// Gives -1 for a page that isn't in this book. No table row has -1, so such a page starts no turn,
// and settlePages(-1) hides every page.
int BookInterfaceController::BookPosition(PageId id) {
    switch (id) {
    case PageId::MAIN: return 0;
    case PageId::SHOP: return 1;
    case PageId::LEVELS: return 2;
    case PageId::SETTINGS: return 3;
    default: return -1;
    }
}

void BookInterfaceController::awake() { instance = this; }

void BookInterfaceController::onEnable() {
    if (engine::GameObject* holder = bookHolder.get()) holder->setActive(true);
    SelectButton(static_cast<int>(currentPage));
    // SetBookForAspect sets this flag once it has accepted the screen's aspect, so on wider
    // screens it doesn't set off this reset.
    if (alreadySet) SetPlaySection(false);
}

void BookInterfaceController::start() {
    SelectButton(0);
    // Called by name, so the string must match the name the method is registered under.
    invoke("SetBookForAspect", 0.05f);
    // listening_ keeps the handlers from being added twice and tells onDestroy whether there is
    // something to remove. Without a manager at this point, start adds no listeners.
    if (UIManager* ui = UIManager::instance.get(); ui && !listening_) {
        ui->showDialog.add(this, &BookInterfaceController::DialogShown);
        ui->closeDialog.add(this, &BookInterfaceController::DialogClosed);
        listening_ = true;
    }
}

void BookInterfaceController::onDestroy() {
    // The events are members of the manager, so when it is already gone there is nothing left to
    // remove from.
    if (UIManager* ui = UIManager::instance.get(); ui && listening_) {
        ui->showDialog.removeAll(this);
        ui->closeDialog.removeAll(this);
    }
    listening_ = false;
}

// Raising MainMenu comes back into this method, which then returns at the id check. The menu is
// opened before the page turns because ShowPage animates only while this object is active.
void BookInterfaceController::DialogShown(DialogIDs id) {
    if (id != DialogIDs::ChooseLevel) return;
    // The list is a page of the menu's book.
    if (UIManager* ui = UIManager::instance.get(); ui && !ui->IsThisDialogActive(DialogIDs::MainMenu))
        ui->showDialog.raise(DialogIDs::MainMenu);
    ShowPage(static_cast<int>(PageId::LEVELS));
}

// The manager has dropped ChooseLevel from its list by the time this runs, so the leftPage call
// inside ShowPage finds it closed and doesn't raise the event again. The cast picks the int
// overload, which marks the button too.
void BookInterfaceController::DialogClosed(DialogIDs id) {
    if (id == DialogIDs::ChooseLevel && currentPage == PageId::LEVELS) ShowPage(static_cast<int>(PageId::MAIN));
}

void BookInterfaceController::onDisable() {
    // A change cut short by the menu closing would leave the blocker up.
    if (IsBusy()) {
        stopTransitions();
        // currentPage is already the target, so the book jumps to the end of the turn: cut short
        // on the way from main to shop, it settles with page 1 up.
        settlePages(BookPosition(currentPage));
    }
    if (engine::GameObject* holder = bookHolder.get()) holder->setActive(false);
    if (MainMenuScreen* menu = mainMenuScreen.get()) menu->HidePreview(false); // the preview goes with the book
}

bool BookInterfaceController::IsBusy() const {
    const engine::GameObject* blocker = bookBlocker.get();
    // Reads the blocker's own flag rather than its state in the hierarchy, so a turn still counts
    // as running while a parent is being switched off. Without a blocker the answer is false.
    return blocker && blocker->activeSelf();
}

void BookInterfaceController::setPageShown(const std::vector<engine::Handle<engine::GameObject>>& pages, int k, bool shown) {
    // An index past the list or an empty handle is passed over, so a book with fewer pages can
    // still run every row.
    if (k >= 0 && static_cast<size_t>(k) < pages.size())
        if (engine::GameObject* page = pages[static_cast<size_t>(k)].get()) page->setActive(shown);
}

void BookInterfaceController::movedToPage(PageId id) {
    if (WorldToUIRaycastMapper* mapper = WorldToUIRaycastMapper::instance.get()) mapper->MovedToPage(id);
}

void BookInterfaceController::ShowPage(PageId id) {
    if (id == currentPage) {
        engine::Log::info("BookInterfaceController", "Already on correct page");
        return;
    }
    // Kept because leftPage needs the old page after currentPage has been overwritten.
    const PageId left = currentPage;
    // While the object is inactive no turn is started: the record, the mapper and the level list
    // follow, and the page objects stay as they are.
    if (!gameObject()->activeInHierarchy()) {
        currentPage = id;
        movedToPage(id);
        leftPage(left);
        return;
    }
    // Taken before currentPage changes. Shop to settings gives 1 and 3, which picks
    // FromShopToSettings; its handle is kept so that stopTransitions can end it.
    const int from = BookPosition(currentPage), to = BookPosition(id);
    for (const Transition& t : androidTransitions())
        if (t.from == from && t.to == to) transitions_.push_back(startRoutine(RunTransition(t, bookInterfaces), t.routine));
    currentPage = id;
    movedToPage(id);
    leftPage(left);
}

// Turning away from the levels page closes the level list's id.
void BookInterfaceController::leftPage(PageId left) {
    // Callers set currentPage first: the raise below reaches DialogClosed, which would turn to the
    // main page if the levels page were still recorded.
    if (left != PageId::LEVELS || currentPage == PageId::LEVELS) return;
    // When the closing of the list itself caused the turn, the id is no longer active and isn't
    // closed a second time.
    if (UIManager* ui = UIManager::instance.get(); ui && ui->IsThisDialogActive(DialogIDs::ChooseLevel))
        ui->closeDialog.raise(DialogIDs::ChooseLevel);
}

// The number serves both as PageId value and as button index. The button is marked even when the
// page was already the right one.
void BookInterfaceController::ShowPage(int id) {
    ShowPage(static_cast<PageId>(id));
    SelectButton(id);
}

// Unlike ShowPage, this neither informs the raycast mapper nor touches the level list's dialog id.
void BookInterfaceController::ShowPageSteam(PageId id) {
    if (id == currentPage) {
        engine::Log::info("BookInterfaceController", "Already on correct page");
        return;
    }
    // Positions in bookInterfacesSteam: main 0, then the three Steam pages.
    auto position = [](PageId p) { return p == PageId::MAIN ? 0 : std::max(0, static_cast<int>(p) - 2); };
    // The subtraction turns an enum value of 4 into position 2, and values of 2 or less end at 0.
    const int from = position(currentPage), to = position(id);
    for (const Transition& t : steamTransitions())
        if (t.from == from && t.to == to) transitions_.push_back(startRoutine(RunTransition(t, bookInterfacesSteam), t.routine));
    currentPage = id;
}

// Both parameters are copies, so the run keeps its own steps and page handles across its waits.
engine::Routine BookInterfaceController::RunTransition(Transition transition,
                                                       std::vector<engine::Handle<engine::GameObject>> pages) {
    // The blocker is also what IsBusy reads. It comes down on the last line only, so whoever stops
    // a run early has to lower it.
    if (engine::GameObject* blocker = bookBlocker.get()) blocker->setActive(true);
    for (const Step& step : transition.steps) {
        engine::GameObject* page =
            step.page >= 0 && static_cast<size_t>(step.page) < pages.size() ? pages[static_cast<size_t>(step.page)].get() : nullptr;
        switch (step.kind) {
        // The only step that suspends the run; everything between two waits happens in one go, so
        // a hide and the show after it fall in the same frame.
        case Kind::Wait: co_await engine::WaitSeconds{step.seconds}; break;
        case Kind::FadeOut: startRoutine(FadePage(engine::Handle<engine::GameObject>(page), false)); break;
        case Kind::FadeIn: startRoutine(FadePage(engine::Handle<engine::GameObject>(page), true)); break;
        case Kind::Show: setPageShown(pages, step.page, true); break;
        case Kind::Hide: setPageShown(pages, step.page, false); break;
        case Kind::LevelsEntry:
        case Kind::LevelsExit: {
            // The levels section's own animation, or a page fade without one.
            const bool entry = step.kind == Kind::LevelsEntry;
            MainMenuScreen* menu = mainMenuScreen.get();
            if (menu && menu->levelSectionAnimator) {
                if (entry) menu->FadeInLevels();
                else menu->FadeOutLevels();
            } else if (pages.size() > 2) {
                startRoutine(FadePage(pages[2], entry));
            }
            break;
        }
        }
    }
    // A fade started by the last steps isn't waited for, so it can still be running when the
    // blocker goes.
    if (engine::GameObject* blocker = bookBlocker.get()) blocker->setActive(false);
}

// Moves t up or down between 0 and kFadeSeconds and writes the quotient as alpha: with frames of a
// tenth of kFadeSeconds, a fade in gives 0.1, 0.2 and so on to 1. A fade out counts from full,
// whatever alpha the group has at the time.
engine::Routine BookInterfaceController::FadePage(engine::Handle<engine::GameObject> page, bool in) {
    float t = in ? 0.0f : kFadeSeconds;
    for (;;) {
        // Looked up again each frame, since the page may be gone after a wait; the fade then just
        // ends.
        engine::CanvasGroup* group = groupOf(page.get());
        if (!group) co_return;
        if (in) {
            t += engine::Time::deltaTime();
            if (t >= kFadeSeconds) {
                group->alpha = 1;
                co_return;
            }
        } else {
            t -= engine::Time::deltaTime();
            if (t <= 0) {
                group->alpha = 0;
                co_return;
            }
        }
        group->alpha = t / kFadeSeconds;
        co_await engine::NextFrame{};
    }
}

// Dispatches on the clicked object's name, so the strings must match the scene. The leaderboard
// and achievements buttons of the first group open the game services and leave page and marks
// alone.
void BookInterfaceController::ObjectClicked(std::string name) {
    if (name == "MainPlayButton") ShowPage(0);
    else if (name == "MainShopButton") ShowPage(1);
    else if (name == "MainLevelsButton") ShowPage(2);
    else if (name == "MainLeaderboardButton") {
        if (GameServicesController* services = GameServicesController::instance.get()) services->ShowLeaderboard();
    } else if (name == "MainAchievementsButton") {
        if (GameServicesController* services = GameServicesController::instance.get()) services->ShowAchievements();
    }
    else if (name == "MainLevelsButtonSteam") {
        ShowPageSteam(PageId::LevelsSteam);
        SelectButtonSteam(1);
    } else if (name == "MainLeaderboardButtonSteam") {
        ShowPageSteam(PageId::LeaderboardSteam);
        SelectButtonSteam(2);
    } else if (name == "MainSettingsButtonSteam") {
        ShowPageSteam(PageId::SettingsSteam);
        // Steam button indices aren't page positions: settings is page 3 but button 4, because
        // achievements takes button 3 without having a page.
        SelectButtonSteam(4);
    } else if (name == "MainAchievementsButtonSteam") {
        SelectButtonSteam(3);
    } else {
        engine::Log::info("BookInterfaceController", "block: clicked " + name);
    }
}

// Stopped runs never reach their last line, so the caller follows with settlePages to lower the
// blocker. Finished runs may still be in the list and are cleared with the rest.
void BookInterfaceController::stopTransitions() {
    for (const engine::RoutineHandle& h : transitions_) stopRoutine(h);
    transitions_.clear();
}

// Page `position` up at full opacity, the others hidden, no blocker.
void BookInterfaceController::settlePages(int position) {
    if (engine::GameObject* blocker = bookBlocker.get()) blocker->setActive(false);
    for (size_t k = 0; k < bookInterfaces.size(); ++k) {
        engine::GameObject* page = bookInterfaces[k].get();
        if (!page) continue;
        const bool up = static_cast<int>(k) == position;
        page->setActive(up);
        // A fade cut off midway leaves a partial alpha, so it is written here along with the
        // active flag.
        if (engine::CanvasGroup* group = groupOf(page)) group->alpha = up ? 1.0f : 0.0f;
    }
}

void BookInterfaceController::ForceMainScreen() {
    // A change still running would undo this when its waits end.
    stopTransitions();
    settlePages(0);
    const PageId left = currentPage;
    currentPage = PageId::MAIN;
    movedToPage(PageId::MAIN);
    // If this closes the level list, DialogClosed already sees the main page and does nothing.
    leftPage(left);
}

// Index 0, the main page, brings up the level preview; any other index hides it. With three
// buttons and index 1 the marks become false, true, false.
void BookInterfaceController::SelectButton(int index) {
    if (MainMenuScreen* menu = mainMenuScreen.get()) {
        if (index == 0) menu->ShowPreview(false);
        else menu->HidePreview(false);
    }
    auto mark = [](const std::vector<engine::Handle<engine::GameObject>>& list, size_t k, bool on) {
        if (k >= list.size()) return;
        if (engine::GameObject* go = list[k].get())
            if (auto* animator = go->getComponent<engine::Animator>()) animator->setBool("Selected", on);
    };
    // The first list sets the count; the bounds check in mark lets the 4:3 list be shorter.
    for (size_t k = 0; k < selectionButtons.size(); ++k) {
        mark(selectionButtons, k, static_cast<int>(k) == index);
        mark(selectionButtons43, k, static_cast<int>(k) == index);
    }
}

// selectionButtonsSteam sets the count for all four lists, so entries beyond its length in the
// others aren't touched.
void BookInterfaceController::SelectButtonSteam(int index) {
    for (size_t k = 0; k < selectionButtonsSteam.size(); ++k)
        for (const auto* list : {&selectionButtonsSteam, &selectionButtons43Steam, &selectionButtonsPro, &selectionButtons43Pro})
            if (k < list->size())
                if (engine::GameObject* go = (*list)[k].get())
                    if (auto* animator = go->getComponent<engine::Animator>())
                        animator->setBool("Selected", static_cast<int>(k) == index);
}

void BookInterfaceController::PlayButtonClicked() { startRoutine(LevelEntry(), "LevelEntry"); }

// The camera's animation gets 1 s, then the masks fade over 0.4 s; at t = 0.1 their alpha is 1 -
// 0.1 / 0.4 = 0.75.
engine::Routine BookInterfaceController::LevelEntry() {
    if (engine::GameObject* cam = bookCamera.get())
        if (auto* animator = cam->getComponent<engine::Animator>()) animator->setEnabled(true);
    co_await engine::WaitSeconds{1.0f};
    float t = 0;
    while (t < 0.4f) {
        for (auto& m : masks)
            if (engine::CanvasGroup* g = m.get()) g->alpha = 1 - t / 0.4f;
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop ends once t reaches 0.4, with the last written alpha still above 0, so the end
    // value is set here.
    for (auto& m : masks)
        if (engine::CanvasGroup* g = m.get()) g->alpha = 0;
    if (engine::GameObject* cam = bookCamera.get()) cam->setActive(false);
    if (UIManager* ui = UIManager::instance.get()) {
        // The menu closes first, so the HUD isn't added to a list that still holds it. No wait
        // stands between the two, as closing the menu disables this controller.
        ui->closeDialog.raise(DialogIDs::MainMenu);
        ui->showDialog.raise(DialogIDs::GamePlayMenu);
    }
}

void BookInterfaceController::MoreGames() {
    if (UIManager* ui = UIManager::instance.get()) ui->showDialog.raise(DialogIDs::MoreGamesDialog);
}

void BookInterfaceController::SetBookForAspect() {
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Leaving here keeps the holder's place and doesn't set alreadySet.
    if (aspect > maxAspect) {
        engine::Log::info("BookInterfaceController", "Aspect 2.16 or bigger-no changes");
        return;
    }
    if (engine::GameObject* holder = bookHolder.get()) {
        engine::Vec3 p = holder->transform().localPosition();
        // A linear fit: the wider the screen, the smaller x. At 16:9 it gives 8.6449 - 7.0987,
        // about 1.546; at 4:3 about 3.321.
        p.x = 8.6449f - 3.9930263f * aspect;
        holder->transform().setLocalPosition(p);
    }
    isSquareScreen = false;
    alreadySet = true;
    SelectButton(0);
}

void BookInterfaceController::setPageOffsets(float o) {
    if (bookInterfaces.empty()) return;
    engine::GameObject* page = bookInterfaces[0].get();
    auto* rect = page ? page->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Offsets (-o, o) at the lower-left and at the upper-right corner.
    rect->sizeDelta = {0, 0};
    // With both corners shifted alike the page moves without changing size: o = 10 puts it at
    // (-10, 10).
    rect->anchoredPosition = {-o, o};
}

// Either way a running inset is stopped first, so two never write the offsets at once. True slides
// the main page to offset 0; false puts a square screen back to iPadOffset at once.
void BookInterfaceController::SetPlaySection(bool scaled) {
    if (scaled) {
        stopRoutine(inset_);
        inset_ = startRoutine(InsetAnimation(), "InsetAnimation");
        return;
    }
    stopRoutine(inset_);
    inset_ = {};
    if (isSquareScreen) setPageOffsets(static_cast<float>(iPadOffset));
}

engine::Routine BookInterfaceController::InsetAnimation() {
    float t = 0;
    while (t < 0.3f) {
        // Falls evenly to 0 over 0.3 s: with an iPadOffset of 30, t = 0.1 gives 30 - 10 = 20.
        if (isSquareScreen) setPageOffsets(static_cast<float>(iPadOffset) - t * static_cast<float>(iPadOffset) / 0.3f);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The last step in the loop stops short of 0, so the exact end is set here, on screens that
    // aren't square too.
    setPageOffsets(0);
}

} // namespace game
