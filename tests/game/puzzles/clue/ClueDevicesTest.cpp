// The clue devices: the counter shows the number of the nearer map point and
// keeps it off the map, its rolling sound follows the speed; the remote
// clicks only on a release over the pressed button; a dragged lens stops at
// the edge of its area (smaller on 4:3) with its magnified picture moving
// against it, and a pinned lens is reported. None finishes.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/clue/DragLens.h"
#include "game/puzzles/clue/DragLensClue.h"
#include "game/puzzles/clue/GeigerCounter.h"
#include "game/puzzles/clue/RemoteDisplays.h"
#include "engine/render/Screen.h"
#include "game/room/zoom/ZoomZoneController.h"

using namespace lock_test;

namespace {

// An index, not a mask: objects take it as it is, while the counter's mapLayer needs the bit 1 <<
// 10.
constexpr int kMapLayer = 10;

class ClueDevicesTest : public LockRig {
protected:
    // A point needs both the map layer and a collider, whose size sets how far from its centre the
    // point still counts as map.
    engine::GameObject* mapPoint(const std::string& name, engine::Vec3 at, engine::Vec2 size) {
        engine::GameObject* o = child(name, root, at);
        o->setLayer(kMapLayer);
        o->addComponent<engine::BoxCollider2D>()->setSize(size);
        return o;
    }
    // A counter below the map at (0, -3) with six number objects, where the index in the list is
    // the number shown. All are hidden at first, so any number a test reads was switched on by the
    // device.
    game::GeigerCounter* geiger() {
        auto* g = root->addComponent<game::GeigerCounter>();
        g->gajger = child("Counter", root, {0, -3, 0});
        g->mapLayer = 1 << kMapLayer;
        for (int k = 0; k < 6; ++k) g->displayNumbers.emplace_back(child("Number" + std::to_string(k), g->gajger.get()));
        for (auto& n : g->displayNumbers) n->setActive(false);
        return g;
    }
    // Gives the first active number, or -1 while none is shown.
    static int shown(const game::GeigerCounter& g) {
        for (size_t k = 0; k < g.displayNumbers.size(); ++k)
            if (g.displayNumbers[k]->activeSelf()) return static_cast<int>(k);
        return -1;
    }
};

TEST_F(ClueDevicesTest, TheCounterShowsTheNearerPointsNumberAndKeepsItOffTheMap) {
    game::GeigerCounter* g = geiger();
    // Point 0 reaches from -2 to 2 and so covers points 1 and 2 completely; there the distance to
    // the centres has to decide. At 0.9 point 1 is 0.1 away and point 0 is 0.9 away. Point 3
    // stands apart, which leaves (3, 3) outside every collider.
    g->mapPositions = {mapPoint("Point0", {0, 0, 0}, {4, 4}), mapPoint("Point1", {1, 0, 0}, {1, 1}),
                       mapPoint("Point2", {-1, 0, 0}, {1, 1}), mapPoint("Point3", {5, 5, 0}, {1, 1})};
    open(g);
    struct Step { engine::Vec2 at; int number; } steps[] = {
        {{0.2f, 0.1f}, 5},  // only point 0 is near enough to win
        {{0.9f, 0}, 3},     // inside points 0 and 1: the nearer, 1
        {{-1.1f, 0}, 0},    // point 2
        {{3, 3}, 0},        // off the map: the number stays
        {{5, 5}, 2},        // point 3
    };
    press(nullptr);
    for (const Step& s : steps) {
        hold(s.at);
        frames(1);
        EXPECT_EQ(shown(*g), s.number) << "at " << s.at.x << ", " << s.at.y;
    }
    EXPECT_EQ(completed, 0);
}

TEST_F(ClueDevicesTest, TheRollingSoundFollowsTheCountersSpeedUpToItsCap) {
    game::GeigerCounter* g = geiger();
    // The source has to be in the pool before the device opens, because the loop is started then.
    sounds->mySoundPool[game::SoundItem::Wheel_Rock_Loop].audioSource = add<engine::AudioSource>("Loop", sounds->gameObject());
    engine::AudioSource* loop = sounds->mySoundPool[game::SoundItem::Wheel_Rock_Loop].audioSource.get();
    open(g);
    EXPECT_TRUE(loop->loop) << "the loop starts with the device";
    press(nullptr);
    // This hold is at the counter's own place and sets the point the next move is measured from,
    // so that move is 0.46 long and gives half the top volume.
    hold({0, -3});
    hold({0.46f, -3});
    EXPECT_NEAR(loop->volume, 0.2f, 1e-4f);
    // A jump of 9.54 in one hold is about twenty times the move before, yet the volume just
    // doubles to its cap of 0.4.
    hold({10, -3});
    EXPECT_NEAR(loop->volume, 0.4f, 1e-4f);
    release(false);
    EXPECT_FLOAT_EQ(loop->volume, 0);
}

TEST_F(ClueDevicesTest, TheRemoteClicksOnlyOnAReleaseOverThePressedButton) {
    auto* remote = root->addComponent<game::RemoteDisplays>();
    for (auto* field : {&remote->textDaljinski17, &remote->textDaljinski24, &remote->textKlima17, &remote->textKlima24,
                        &remote->coldPressedState, &remote->heatPressedState})
        *field = child("Text", root);
    // Both displays start with 24 shown and 17 hidden, so the two taps on the cold button below
    // must swap all four texts.
    remote->textDaljinski17->setActive(false);
    remote->textKlima17->setActive(false);
    remote->cold = child("Cold", root);
    remote->cold->addComponent<engine::BoxCollider2D>();
    remote->heat = child("Heat", root);
    remote->heat->addComponent<engine::BoxCollider2D>();
    remote->coldPressedState->setActive(false);
    open(remote);
    press(remote->cold.get());
    EXPECT_TRUE(remote->coldPressedState->activeSelf());
    // The release lands on the other button. The pressed look must go, but no text changes and no
    // sound is fired, so the two sounds counted at the end belong to the two full taps.
    controller->Released({}, false, hitOn(remote->heat.get())); // let go beside it
    EXPECT_FALSE(remote->coldPressedState->activeSelf());
    EXPECT_FALSE(remote->textKlima17->activeSelf());
    EXPECT_EQ(count("piecePress"), 0);
    tap(remote->cold.get());
    tap(remote->cold.get());
    EXPECT_TRUE(remote->textKlima17->activeSelf() && remote->textDaljinski17->activeSelf());
    EXPECT_FALSE(remote->textKlima24->activeSelf() || remote->textDaljinski24->activeSelf());
    EXPECT_EQ(count("piecePress"), 2);
}

// The area is centred on the root at (1, 1) and reaches 2 in x and 1 in y, times 0.75 in the 4:3
// layout. The far drag therefore stops at (3, 0) in the wide layout and at (2.5, 0.25) in 4:3.
TEST_F(ClueDevicesTest, ADraggedLensStopsAtTheEdgeOfItsAreaWithItsPictureAgainstIt) {
    for (bool fourThree : {false, true}) {
        SCOPED_TRACE(fourThree ? "4:3" : "wide");
        restart();
        engine::Screen::setSize(fourThree ? 1024 : 1920, fourThree ? 768 : 1080);
        add<game::ZoomZoneController>("Zones");
        frames(1);
        ASSERT_EQ(game::ZoomZoneController::instance->isFourThree(), fourThree);
        // Moved off the origin so that limits measured from the world's centre instead of the
        // root's would fail.
        root->transform().setPosition({1, 1, 0});
        auto* clue = root->addComponent<game::DragLensClue>();
        clue->maxX = 2;
        clue->maxY = 1;
        clue->zoomedInObject = child("Zoomed", root);
        engine::GameObject* lens = child("Lens", root, {0, 0, -0.5f});
        lens->addComponent<engine::BoxCollider2D>();
        lens->addComponent<game::DragLens>();
        open(clue);
        // The lens is taken at its exact centre, so from here on its position equals the finger's
        // as long as that is inside the area.
        press(lens, {1, 1});
        hold({1.5f, 1.25f});
        EXPECT_NEAR(lens->transform().position().x, 1.5f, 1e-4f);
        hold({20, -20});
        release(true, {20, -20});
        const float scale = fourThree ? 0.75f : 1;
        const engine::Vec3 p = lens->transform().position();
        EXPECT_NEAR(p.x, 1 + 2 * scale, 1e-4f);
        EXPECT_NEAR(p.y, 1 - 1 * scale, 1e-4f);
        EXPECT_NEAR(p.z, -0.5f, 1e-4f) << "the lens keeps its depth";
        // This 0.75 is the picture's own ratio and applies in both layouts: a lens at 3 puts the
        // picture at -2.25, one at 2.5 puts it at -1.875.
        EXPECT_NEAR(clue->zoomedInObject->transform().position().x, -p.x * 0.75f, 1e-4f);
        hold({0, 0}); // still taken after the release: one unit left of where it was taken
        // 0 is inside the area in both layouts, whose left edges are at -1 and -0.5, so no limit
        // affects this value.
        EXPECT_NEAR(lens->transform().position().x, 0, 1e-4f);
    }
    // The size is global, and the last pass leaves it at 4:3.
    engine::Screen::setSize(1920, 1080);
}

TEST_F(ClueDevicesTest, ALensWithNoAreaIsReported) {
    engine::LogCapture log;
    // maxX and maxY keep their defaults here, which is what leaves the lens without an area.
    open(root->addComponent<game::DragLensClue>());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "the lens cannot move"));
}

} // namespace
