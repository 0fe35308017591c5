#include "UiTestUtil.h"

#include "engine/ui/PointerHandler.h"

namespace ui_test {
namespace {

// Writes every pointer event it gets as "<object>:<event>"; `takes` says
// which kinds it handles.
class Recorder : public Behaviour, public PointerHandler {
public:
    std::vector<std::string>* log = nullptr;
    std::string takes = "down up click drag enter exit";

    bool note(const char* kind) {
        const bool handled = takes.find(kind) != std::string::npos;
        if (handled) log->push_back(gameObject()->name() + ":" + kind);
        return handled;
    }
    bool onPointerEnter(PointerEventData&) override { return note("enter"); }
    bool onPointerExit(PointerEventData&) override { return note("exit"); }
    bool onPointerDown(PointerEventData&) override { return note("down"); }
    bool onPointerUp(PointerEventData&) override { return note("up"); }
    bool onPointerClick(PointerEventData&) override { return note("click"); }
    bool onBeginDrag(PointerEventData&) override { return note("drag"); }
    bool onDrag(PointerEventData&) override { return takes.find("drag") != std::string::npos; }
    bool onEndDrag(PointerEventData&) override { return note("drag"); }
    bool handlesPointerClick() const override { return takes.find("click") != std::string::npos; }
};

class EventSystemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        events = makeEventSystem();
        canvas = makeCanvas()->gameObject();
        play = button("Play", canvas, {50, 50});
        quit = button("Quit", canvas, {150, 50});
        frames();
    }
    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    Button* play = nullptr;
    Button* quit = nullptr;
};

TEST_F(EventSystemTest, MouseAndTouchClickAButtonThroughTheFrameLoop) {
    int calls = 0;
    play->onClick.add([&] { ++calls; });
    mouseClick({50, 50});
    EXPECT_EQ(takeClicks(), (std::vector<std::string>{"Play"}));
    EXPECT_EQ(calls, 1);

    touch(TouchPhase::Began, {150, 52});
    EXPECT_TRUE(takeClicks().empty()); // a click needs the release
    touch(TouchPhase::Ended, {151, 52});
    EXPECT_EQ(takeClicks(), (std::vector<std::string>{"Quit"}));

    // Press and release inside one frame still click.
    input().injectMouseMove({50, 50});
    input().injectMouseButton(MouseButton::Left, true);
    input().injectMouseButton(MouseButton::Left, false);
    frames();
    EXPECT_EQ(takeClicks(), (std::vector<std::string>{"Play"}));
}

TEST_F(EventSystemTest, PressesAndReleasesInDifferentPlacesDoNotClick) {
    mouseDown({50, 50});
    mouseUp({150, 50}); // released on the other button
    mouseDown({50, 50});
    mouseUp({100, 90}); // released over no UI
    mouseDown({100, 90}); // began over no UI: not the UI's, even when released on a button
    mouseMove({50, 50});
    mouseUp({50, 50});
    touch(TouchPhase::Began, {100, 10});
    touch(TouchPhase::Moved, {150, 50});
    touch(TouchPhase::Ended, {150, 50});
    EXPECT_TRUE(takeClicks().empty());

    // Leaving and coming back onto the same button is a click.
    mouseDown({50, 50});
    mouseMove({100, 90});
    mouseUp({52, 50});
    EXPECT_EQ(takeClicks(), (std::vector<std::string>{"Play"}));
}

TEST_F(EventSystemTest, NonInteractableButtonsAndGroupsTakeNoClicks) {
    play->interactable = false;
    mouseClick({50, 50});
    play->interactable = true;
    auto* group = canvas->addComponent<CanvasGroup>();
    group->interactable = false;
    mouseClick({50, 50});
    play->press();
    EXPECT_TRUE(takeClicks().empty());
    group->interactable = true;
    play->setEnabled(false);
    mouseClick({50, 50});
    EXPECT_TRUE(takeClicks().empty());
    play->setEnabled(true);
    play->press();
    EXPECT_EQ(takeClicks(), (std::vector<std::string>{"Play"}));
}

TEST_F(EventSystemTest, ButtonsDestroyedInTheirOwnClickHandlerDoNotCrash) {
    Handle<Button> deferred(play), immediate(quit);
    play->onClick.add([this] { world().destroy(play->gameObject()); });
    quit->onClick.add([this] { world().destroyImmediate(quit->gameObject()); });
    int later = 0;
    quit->onClick.add([&] { ++later; }); // still runs: the raise is under way
    mouseClick({50, 50});
    frames();
    EXPECT_FALSE(deferred);
    mouseClick({150, 50});
    EXPECT_FALSE(immediate);
    EXPECT_EQ(takeClicks(), (std::vector<std::string>{"Play", "Quit"}));
    EXPECT_EQ(later, 1);
    mouseClick({150, 50}); // nothing there any more
    EXPECT_TRUE(takeClicks().empty());
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAboveTheHit) {
    std::vector<std::string> log;
    GameObject* card = image("Card", canvas, {100, 20}, {60, 30})->gameObject();
    auto* cardHandler = card->addComponent<Recorder>();
    cardHandler->log = &log;
    cardHandler->takes = "down up click enter exit";
    GameObject* icon = image("Icon", card, {15, 15}, {10, 10})->gameObject();
    auto* iconHandler = icon->addComponent<Recorder>();
    iconHandler->log = &log;
    iconHandler->takes = "enter exit"; // hover only: presses pass to the card
    frames();

    mouseMove({85, 20});
    mouseClick({85, 20});
    mouseMove({120, 20});
    mouseMove({100, 80});
    EXPECT_EQ(log, (std::vector<std::string>{"Icon:enter", "Card:enter", "Card:down", "Card:up", "Card:click", "Icon:exit",
                                             "Card:exit"}));

    // A press on the icon released on the card clicks the card: nothing
    // between them takes clicks. Once the icon takes clicks, it does not.
    log.clear();
    mouseDown({85, 20});
    mouseUp({120, 20});
    iconHandler->takes = "click";
    mouseDown({85, 20});
    mouseUp({120, 20});
    mouseDown({120, 20}); // the other way round: the icon would take the click
    mouseUp({85, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"Icon:enter", "Card:enter", "Card:down", "Icon:exit", "Card:up", "Card:click",
                                             "Card:down", "Card:up", "Card:down", "Card:up"}));
}

TEST_F(EventSystemTest, PointerOverUiFollowsTheRayCast) {
    EXPECT_FALSE(events->isPointerOverGameObject()); // no pointer yet
    mouseMove({50, 50});
    EXPECT_TRUE(events->isPointerOverGameObject());
    mouseMove({100, 90});
    EXPECT_FALSE(events->isPointerOverGameObject());
    EXPECT_EQ(EventSystem::current(), events);
}

} // namespace
} // namespace ui_test
