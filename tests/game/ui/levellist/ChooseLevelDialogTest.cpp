// The level list: its strip of buttons, looks by state, pictures,
// selection, play, rebuilds and scroll position.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/level/LevelOrder.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/levellist/ChooseLevelButton.h"
#include "game/ui/levellist/ChooseLevelDialog.h"
#include "game/ui/levellist/LevelButtonHolder.h"
#include "game/ui/levellist/ScrollControllLevels.h"

#include <gtest/gtest.h>

namespace {

using game::ChooseLevelDialog;
using level_test::State;

// Five rooms to a letter: index 0 is A1, 4 is A5, 5 is B1 and 11 is C2. The letters run out after
// 130 rooms.
std::vector<std::string> rooms(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::string(1, static_cast<char>('A' + i / 5)) + std::to_string(i % 5 + 1));
    return out;
}

// A test calls build once to get a level order and a list over it. The list reads the order when
// its object is activated, so states are changed on the order first and reshow then hides and
// shows the list. The flag levelsDidChange is static and shared by all lists; a show rebuilds the
// buttons when it is set.
class LevelListTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    // A level order of `n` rooms with the given states (Locked after them),
    // and the list built over it.
    void build(int n, const std::vector<State>& states) {
        order = add<game::LevelOrder>("LevelOrder");
        order->SetDefaultLevels(level_test::makeLevels(rooms(n)));
        frames(1);
        // The states have to be in place before the list is first shown, because the buttons'
        // looks are chosen from them.
        setStates(states);
        engine::GameObject* templates = world().createObject("Templates");
        // Whatever hangs under an inactive parent is inactive too, so the templates themselves are
        // neither shown nor pressed.
        templates->setActive(false);
        engine::GameObject* buttonT = world().createObject("ButtonT", templates);
        buttonT->addComponent<engine::RectTransform>();
        buttonT->addComponent<engine::Button>();
        buttonT->addComponent<game::ButtonAction>();
        buttonT->addComponent<game::ChooseLevelButton>();
        engine::GameObject* listObject = world().createObject("List");
        // Kept inactive until every reference is set, because activating it is what builds the
        // strip.
        listObject->setActive(false);
        list = listObject->addComponent<ChooseLevelDialog>();
        // The position in buttonStates decides the meaning: 0 is locked, 1 completed or finished,
        // 2 skipped and 3 active.
        for (int k = 0; k < 4; ++k) {
            engine::GameObject* look = world().createObject("Look" + std::to_string(k), templates);
            look->addComponent<engine::RectTransform>();
            auto* holder = look->addComponent<game::LevelButtonHolder>();
            engine::GameObject* slot = world().createObject("Slot", look);
            slot->addComponent<engine::RectTransform>();
            // Pictures are placed under this mask, and a test finds them again by the path
            // Slot/Mask.
            holder->maskTransform = world().createObject("Mask", slot);
            holder->levelButtonNameText = world().createObject("Number", look)->addComponent<engine::UiText>();
            list->buttonStates.emplace_back(look);
        }
        engine::GameObject* pictures = world().createObject("Pictures", templates);
        // Indices 0 to 50 include 46, the highest picture the index test expects. The orange has
        // three different channels, so a picture turned grey can be told from an untouched one.
        for (int i = 0; i < 51; ++i)
            world().createObject("P" + std::to_string(i), pictures)->addComponent<engine::UiImage>()->color = {1, 0.5f, 0, 1};
        list->worldsImageHolder = pictures;
        list->levelButtonTemplate = buttonT;
        list->levelsDivider = world().createObject("DividerT", templates);
        list->buttonsHolder = world().createObject("Holder");
        bar = world().createObject("Bar")->addComponent<engine::Scrollbar>();
        list->scrollBar = bar;
        listObject->setActive(true);
        frames(2);
    }
    void setStates(const std::vector<State>& states) {
        // Levels beyond the given states become Locked, and states beyond the last level are
        // ignored.
        for (size_t i = 0; i < order->finalLevels.size(); ++i)
            order->finalLevels[i]->levelState = i < states.size() ? states[i] : State::Locked;
    }
    // The index counts from 0, while the button's name and number count from 1: index 0 is Level 1
    // button.
    engine::GameObject* button(int i) { return list->levelButtons[static_cast<size_t>(i)]->gameObject(); }
    // The look is found through its LevelButtonHolder, as it is a separate copy placed below the
    // button.
    engine::GameObject* lookOf(int i) { return button(i)->getComponentInChildren<game::LevelButtonHolder>()->gameObject(); }
    // Turning the object off and on again counts as a new show, and the two frames let the list
    // finish its work.
    void reshow() {
        list->gameObject()->setActive(false);
        list->gameObject()->setActive(true);
        frames(2);
    }

    game::LevelOrder* order = nullptr;
    ChooseLevelDialog* list = nullptr;
    engine::Scrollbar* bar = nullptr;
};

TEST_F(LevelListTest, TwelveLevelsMakeAZigZagStripWithADividerBeforeLevelsSixAndEleven) {
    build(12, {State::Completed, State::Skipped, State::FinalSkipped, State::FinalFinished, State::Active});
    ASSERT_EQ(list->ButtonCount(), 12);
    // A divider comes after each full group of five that has a level following it, so 12 levels
    // give (12 - 1) / 5 = 2.
    EXPECT_EQ(list->dividers.size(), 2u);
    // The children are read in their order on the strip, and one without a ChooseLevelButton is
    // written down as a divider.
    std::vector<std::string> strip;
    for (engine::GameObject* child : list->buttonsHolder->children())
        strip.push_back(child->getComponent<game::ChooseLevelButton>() ? child->name() : "|");
    EXPECT_EQ(strip, (std::vector<std::string>{"Level 1 button", "Level 2 button", "Level 3 button", "Level 4 button",
                                               "Level 5 button", "|", "Level 6 button", "Level 7 button", "Level 8 button",
                                               "Level 9 button", "Level 10 button", "|", "Level 11 button",
                                               "Level 12 button"}));
    for (int i = 0; i < 12; ++i) {
        const auto* rect = lookOf(i)->getComponent<engine::RectTransform>();
        // Odd indices, which are the even level numbers, sit 320 lower, and that makes the zigzag.
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, i % 2 == 1 ? -320.0f : 0.0f) << "button " << i + 1;
        EXPECT_EQ(lookOf(i)->getComponent<game::LevelButtonHolder>()->levelButtonNameText->text, std::to_string(i + 1));
    }
}

TEST_F(LevelListTest, EachStateGetsItsLookInteractabilityAndButtonSound) {
    // Six states for seven levels: the last one is Locked by default, so that case is covered
    // along with the explicit one.
    build(7, {State::Locked, State::Active, State::Skipped, State::FinalSkipped, State::Completed, State::FinalFinished});
    struct Case {
        int index;
        const char* look;
        bool interactable;
        game::ButtonAction::ButtonType sound;
    };
    using T = game::ButtonAction::ButtonType;
    const Case cases[] = {{0, "Look0(Clone)", false, T::Negative}, {1, "Look3(Clone)", true, T::Click_Enter},
                          {2, "Look2(Clone)", true, T::Click_Enter}, {3, "Look2(Clone)", true, T::Click_Enter},
                          {4, "Look1(Clone)", true, T::Click_Enter}, {5, "Look1(Clone)", true, T::Click_Enter},
                          {6, "Look0(Clone)", false, T::Negative}};
    for (const Case& c : cases) {
        // A copy carries its template's name with (Clone) added, so the name tells which look was
        // used.
        EXPECT_EQ(lookOf(c.index)->name(), c.look) << "level " << c.index;
        EXPECT_EQ(button(c.index)->getComponent<engine::Button>()->interactable, c.interactable) << "level " << c.index;
        EXPECT_EQ(button(c.index)->getComponent<game::ButtonAction>()->buttonType, c.sound) << "level " << c.index;
    }
    // Pictures sit under the look's mask, grey for a locked level.
    const auto* lockedPicture = lookOf(0)->findChild("Slot/Mask")->child(0)->getComponent<engine::UiImage>();
    const auto* openPicture = lookOf(4)->findChild("Slot/Mask")->child(0)->getComponent<engine::UiImage>();
    // The casts below read through these pointers, so a missing picture has to end the test here.
    ASSERT_NE(lockedPicture, nullptr);
    ASSERT_NE(openPicture, nullptr);
    EXPECT_FLOAT_EQ(lockedPicture->color.r, lockedPicture->color.g) << "grey";
    EXPECT_FLOAT_EQ(lockedPicture->color.g, lockedPicture->color.b);
    // Equal channels alone would let pure white pass as grey.
    EXPECT_LT(lockedPicture->color.r, 1);
    EXPECT_EQ(openPicture->color, (engine::Color{1, 0.5f, 0, 1})) << "an open level keeps its picture's colours";
}

TEST(LevelListPictures, WorldsPickTheirPictureAndRoomsGToOTheirRoomsPicture) {
    struct Case {
        int world;
        const char* name;
        int picture;
    };
    // Room H3 gives 13 in world 7 but only the world's own 3 in world 3, so the room's name counts
    // in some worlds and not in others. Q3 is outside G to O and falls back to world 7, and M6
    // falls back to 19. World 20 has no picture and gives -1.
    const Case cases[] = {{7, "Room H3", 13}, {7, "Room Q3", 7}, {3, "Room H3", 3}, {20, "Room A1", -1},
                          {6, "Room G1", 6},  {14, "Room O5", 35}, {18, "Room N1", 46}, {19, "Room M6", 19}};
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLevelDialog::PictureIndex(c.world, c.name), c.picture) << c.world << " " << c.name;
}

TEST_F(LevelListTest, TheLastActiveLevelIsSelectedAndOnlyUnlockedLevelsCanBeChosen) {
    build(8, {State::Completed, State::Active, State::Completed, State::Active});
    EXPECT_EQ(list->currentlySelected, 3) << "the later Active level wins";
    // The state comes from the caller, and Locked leaves the selection as it was.
    list->LevelClicked(State::Locked, 6);
    EXPECT_EQ(list->currentlySelected, 3);
    // The same choice made through the button's own handler, which has to know its index and
    // state.
    list->levelButtons[0]->ClickedOnLevel();
    EXPECT_EQ(list->currentlySelected, 0);
}

TEST_F(LevelListTest, PlayStartsTheSelectedLevelAfreshOncePerShow) {
    build(6, {State::Completed, State::Completed, State::Active});
    // Level index 2 is Active and therefore selected at first. Choosing 1 shows that play follows
    // the click and not the default.
    list->LevelClicked(State::Completed, 1);
    engine::LogCapture log;
    list->PlayButtonClicked();
    list->PlayButtonClicked();
    EXPECT_EQ(order->startedLevelIndex, 1);
    // The scene has no level manager, so each attempt to start leaves one such line, and counting
    // the lines counts the starts.
    EXPECT_EQ(log.count("no level manager to start level 1"), 1u) << "one start per show";
    reshow();
    list->PlayButtonClicked();
    EXPECT_EQ(log.count("no level manager to start level 1"), 2u);
}

TEST_F(LevelListTest, AShowAfterAChangeRebuildsWithTheNewLooks) {
    build(6, {State::Completed, State::Active});
    // The states are written straight into the order, which does not set the change flag.
    order->finalLevels[1]->levelState = State::Completed;
    order->finalLevels[2]->levelState = State::Active;
    reshow();
    EXPECT_EQ(lookOf(1)->name(), "Look3(Clone)") << "no change announced: the old looks stay";
    // Without this flag a show keeps the buttons it already has. The rebuild clears it again, so
    // one change causes one rebuild.
    ChooseLevelDialog::levelsDidChange = true;
    reshow();
    EXPECT_FALSE(ChooseLevelDialog::levelsDidChange);
    EXPECT_EQ(lookOf(1)->name(), "Look1(Clone)");
    EXPECT_EQ(lookOf(2)->name(), "Look3(Clone)");
    EXPECT_EQ(list->currentlySelected, 2);
    EXPECT_EQ(list->ButtonCount(), 6) << "the old buttons are gone";
    // Counted on the holder as well as on the list, so an old button left on the strip would be
    // noticed. Six levels need (6 - 1) / 5 = 1 divider.
    EXPECT_EQ(list->buttonsHolder->childCount(), 7u) << "six buttons and one divider";
}

TEST_F(LevelListTest, TheScrollBarFollowsTheSelectionInTheListShown) {
    build(30, {});
    // All 30 levels are locked here, so Completed is passed by hand to get index 10 selected.
    list->LevelClicked(State::Completed, 10);
    reshow();
    // The value is the index divided by the last index, so 0 is the first level and 1 the last: 10
    // / 29 is about 0.345.
    EXPECT_NEAR(bar->value, 10.0f / 29.0f, 1e-4);

    // A shorter list than the selection: the selection is clamped to it.
    order->finalLevels.resize(4);
    // The list rebuilds only when told of a change, so the shorter order would otherwise go
    // unnoticed.
    ChooseLevelDialog::levelsDidChange = true;
    reshow();
    // Index 10 is past the end of four levels and becomes the last one, 3, which scrolls to 3 / 3
    // = 1.
    EXPECT_EQ(list->currentlySelected, 3);
    EXPECT_FLOAT_EQ(bar->value, 1);
}

TEST(LevelListScroll, OneLevelOrNoneScrollsToTheStart) {
    // With one level the last index is 0, so a plain division would be 0 / 0; the result has to be
    // 0 instead.
    EXPECT_FLOAT_EQ(ChooseLevelDialog::ScrollValue(0, 1), 0);
    EXPECT_FLOAT_EQ(ChooseLevelDialog::ScrollValue(0, 0), 0);
    // 5 / 2 would be 2.5, which is held to the end of the bar.
    EXPECT_FLOAT_EQ(ChooseLevelDialog::ScrollValue(5, 3), 1);
}

TEST_F(LevelListTest, ArrowGlidesStopAtTheEndOfTheStrip) {
    auto* scroll = add<game::ScrollControllLevels>("Strip");
    auto* track = add<engine::Scrollbar>("Track");
    scroll->scrollBar = track;
    track->setValue(0.95f);
    // A full step from 0.95 would end at 1.05, so the glide has to stop early at 1.
    scroll->step = 0.1f;
    scroll->RightArrow();
    seconds(0.6);
    EXPECT_GT(track->value, 0.95f);
    EXPECT_LE(track->value, 1.0f);
    scroll->LeftArrow();
    seconds(0.6);
    EXPECT_LT(track->value, 0.95f);
    // The lower bound is loose on purpose: it only rules out a glide far longer than one press.
    EXPECT_GT(track->value, 0.6f);
}

} // namespace
