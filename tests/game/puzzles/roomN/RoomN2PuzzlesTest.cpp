// Room N2's puzzles: cog quarter turns with upright animals and taps refused
// while a cog turns; the book selection that follows the click release, the
// judgement 0.5 s after an exchange and a close-up shut mid-exchange; display
// toggles; red chips sent to the last free field along their hops, the
// reset, a full track; the delayed skip and data reported at wake.
#include "RoomNRig.h"

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/roomN/BookshelfMinigame.h"
#include "game/puzzles/roomN/CogsMinigame.h"
#include "game/puzzles/roomN/DisplayMinigame.h"
#include "game/puzzles/roomN/RedChipsMinigame.h"
#include "game/puzzles/roomN/UprightAnimal.h"

#include <cmath>
#include <functional>

using namespace lock_test;
using room_n_test::ReportCase;

namespace {

// std::fmod keeps the sign of its first argument, so -90 comes back as -90 and needs 360 added to
// read 270. The tests call this as wrapped(z + 0.5) - 0.5, which moves the seam from 0 to -0.5: an
// angle of 359.9 becomes 0.4 and then -0.1, close to 0, where the plain value would miss the
// tolerance by almost a full turn.
float wrapped(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// Each builder puts one puzzle component on the rig's root, adds its pieces as children with the
// collider a tap needs, and fills the piece list in argument order. Index k in a test is therefore
// the same piece in the argument, in the child's name and in the puzzle's list. The tests pass the
// result to open() before they touch a piece.
class RoomN2PuzzlesTest : public room_n_test::RoomNRig {
public:
    // Each pair is a cog's starting quarter and its solution quarter. The object is rotated to
    // match the start, 90 degrees per quarter, so {3, 0} starts at 270 degrees and is one turn
    // from right. Index and angle must agree here, because the tests check both against the same
    // count of turns.
    game::CogsMinigame* cogs(std::vector<std::pair<int, int>> quarters) {
        auto* c = root->addComponent<game::CogsMinigame>();
        for (size_t k = 0; k < quarters.size(); ++k) {
            engine::GameObject* o = child("Cog" + std::to_string(k), root, {2.0f * static_cast<float>(k), 0, 0});
            o->addComponent<engine::CircleCollider2D>();
            o->transform().setLocalEulerAngles({0, 0, 90.0f * static_cast<float>(quarters[k].first)});
            auto* cog = o->addComponent<game::AnimalCog>();
            cog->currentIndex = quarters[k].first;
            cog->solutionIndex = quarters[k].second;
            // The animal sits off the cog's centre, so the turn carries it round while its own
            // rotation has to be undone to stay upright.
            engine::GameObject* animal = child("Animal", o, {0.3f, 0, 0});
            animal->addComponent<game::UprightAnimal>();
            c->allBlocks.emplace_back(cog);
        }
        return c;
    }
    engine::GameObject* cog(const game::CogsMinigame& c, size_t k) const { return c.allBlocks[k]->gameObject(); }

    // places[k] is where book k starts, and its flag is k, so the shelf is solved when every book
    // stands on the place of its own index. {1, 0, 2} has books 0 and 1 swapped and book 2 right.
    // The x coordinate equals the place number, which lets the tests read a place from the
    // position.
    game::BookshelfMinigame* shelf(std::vector<int> places) {
        auto* s = root->addComponent<game::BookshelfMinigame>();
        for (size_t k = 0; k < places.size(); ++k) {
            engine::GameObject* o = child("Book" + std::to_string(k), root, {static_cast<float>(places[k]), 0, 0});
            o->addComponent<engine::BoxCollider2D>();
            o->addComponent<engine::SpriteRenderer>()->sortingOrder = 3;
            auto* book = o->addComponent<game::ShelfBook>();
            book->currentPosition = places[k];
            book->flagID = static_cast<int>(k);
            book->selectedLook = child("Selected", o);
            book->selectedLook->setActive(false);
            s->allBlocks.emplace_back(book);
        }
        return s;
    }
    engine::GameObject* book(const game::BookshelfMinigame& s, size_t k) const { return s.allBlocks[k]->gameObject(); }

    // Each pair is the field's starting state and its solution state. The renderer starts as the
    // opposite of the first, since a selected field is one whose sprite is hidden.
    game::DisplayMinigame* display(std::vector<std::pair<bool, bool>> states) {
        auto* d = root->addComponent<game::DisplayMinigame>();
        for (size_t k = 0; k < states.size(); ++k) {
            engine::GameObject* o = child("Field" + std::to_string(k), root, {static_cast<float>(k), 0, 0});
            o->addComponent<engine::BoxCollider2D>();
            o->addComponent<engine::SpriteRenderer>()->setEnabled(!states[k].first);
            auto* f = o->addComponent<game::DisplayField>();
            f->fieldSeleceted = states[k].first;
            f->solutionState = states[k].second;
            d->allBlocks.emplace_back(f);
        }
        return d;
    }
    // A track of `arcs.size()` fields one unit apart from x 0, chips numbered by `ids` resting at y -2.
    game::RedChipsMinigame* track(std::vector<game::ArcMode> arcs, std::vector<int> ids) {
        auto* t = root->addComponent<game::RedChipsMinigame>();
        t->normalObj = child("Normal", root);
        t->skipObj = child("Skip", root);
        t->skipObj->setActive(false);
        // The entry is one unit above the line and left of the slide's end, so a chip's x tells
        // the stages apart: -2 at the entry, -1 after the slide, then 0 and up on the fields.
        t->startPos = child("Entry", root, {-2, 1, 0});
        t->endPos = child("SlideEnd", root, {-1, 0, 0});
        t->resetBtn = child("Pressed", root);
        t->resetBtn->setActive(false);
        child("ButtonReset", root, {5, -2, 0})->addComponent<engine::BoxCollider2D>();
        for (size_t k = 0; k < arcs.size(); ++k) {
            auto* f = child("Field" + std::to_string(k), root, {static_cast<float>(k), 0, 0})->addComponent<game::ChipField>();
            f->arcMode = arcs[k];
            f->arcHeight = 1;
            // With the curve flat at 1 and arcHeight 1, a chip halfway through a hop should be
            // exactly one unit above or below the line, which gives the y checks plain numbers.
            f->arcCurve = engine::AnimationCurve::linear(0, 1, 1, 1); // a full unit off the line throughout
            t->allFields.emplace_back(f);
        }
        for (size_t k = 0; k < ids.size(); ++k) {
            engine::GameObject* o = child("Chip" + std::to_string(k), root, {static_cast<float>(k), -2, 0});
            o->addComponent<engine::CircleCollider2D>();
            auto* chip = o->addComponent<game::RedChip>();
            chip->chipdID = ids[k];
            chip->startPosition = child("Rest" + std::to_string(k), root, {static_cast<float>(k), -2, 0});
            t->allChips.emplace_back(chip);
        }
        return t;
    }
    engine::GameObject* chip(const game::RedChipsMinigame& t, size_t k) const { return t.allChips[k]->gameObject(); }
    engine::GameObject* resetButton() const { return root->findChild("ButtonReset"); }
};

TEST_F(RoomN2PuzzlesTest, ACogTurnsAQuarterWithItsAnimalsUprightAndIgnoresTapsWhileItTurns) {
    auto* c = cogs({{0, 2}, {0, 1}});
    open(c);
    engine::GameObject* animal = cog(*c, 0)->child(0);
    // Four turns bring the cog round to its start, so t % 4 runs 1, 2, 3, 0 and the last pass
    // covers the wrap from quarter 3 to quarter 0.
    for (int t = 1; t <= 4; ++t) {
        tap(cog(*c, 0));
        EXPECT_TRUE(c->turning());
        EXPECT_TRUE(c->isAnimationActive);
        // Long enough for the turn to be under way, short enough that it has not ended. The second
        // tap must land in that window, or it would start another turn and break the index check.
        frames(5);
        tap(cog(*c, 0)); // refused: the cog turns
        EXPECT_NEAR(wrapped(animal->transform().eulerAngles().z + 0.5f) - 0.5f, 0, 0.5f) << "upright mid-turn";
        seconds(0.25);
        EXPECT_FALSE(c->turning());
        EXPECT_EQ(c->allBlocks[0]->currentIndex, t % 4);
        EXPECT_NEAR(wrapped(cog(*c, 0)->transform().localEulerAngles().z + 0.5f) - 0.5f, 90.0f * static_cast<float>(t % 4), 0.01f);
        EXPECT_NEAR(wrapped(animal->transform().eulerAngles().z + 0.5f) - 0.5f, 0, 0.01f) << "upright at rest";
        // Cog 0 passes its solution quarter 2 here while cog 1 still stands on 0 and needs 1, so a
        // judgement that looked only at the cog just turned would finish wrongly.
        if (t == 2) {
            EXPECT_EQ(completed, 0) << "cog 0 on its quarter, but the puzzle wants every cog right";
        }
    }
    // Eight taps were made, two in each pass, and the refused half must leave no trace in the
    // count.
    EXPECT_EQ(count("pieceRelease"), 4) << "a release refused during a turn fires nothing";
    seconds(0.3);
    EXPECT_FALSE(c->isAnimationActive) << "the back button is free 0.3 s after the last release";
    EXPECT_EQ(completed, 0);
}

TEST_F(RoomN2PuzzlesTest, TheCogsAreSolvedAtTheEndOfTheTurnThatPutsTheLastRightAndASkipFinishesLater) {
    // Cog 0 is one turn from its solution across the wrap, 3 to 0, and cog 1 is already right, so
    // a single tap solves the puzzle.
    auto* c = cogs({{3, 0}, {1, 1}});
    open(c);
    tap(cog(*c, 0));
    frames(3);
    EXPECT_EQ(completed, 0) << "judged when the turn ends";
    seconds(0.25);
    EXPECT_EQ(completed, 1);
    tap(cog(*c, 1));
    seconds(0.3);
    EXPECT_EQ(c->allBlocks[1]->currentIndex, 1) << "a finished puzzle turns nothing";

    restart();
    // The puzzle is built anew after restart(), and the count of finishes starts from 0 again, as
    // the check after the skip relies on. Quarter 1 with solution 0 would need three turns, so a
    // finish here can come only from the skip.
    c = cogs({{1, 0}});
    open(c);
    hub->Skip();
    seconds(0.4);
    EXPECT_EQ(completed, 0) << "a skip finishes 0.5 s later";
    tap(cog(*c, 0));
    seconds(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(c->allBlocks[0]->currentIndex, 1) << "the skip turns no cog, nor does a tap after it";
}

TEST_F(RoomN2PuzzlesTest, TheBookSelectionFollowsTheClickReleaseAndTwoBooksChangePlaces) {
    auto* s = shelf({1, 0, 2});
    open(s);
    tap(book(*s, 2));
    EXPECT_EQ(s->selectedBook(), s->allBlocks[2].get());
    EXPECT_TRUE(s->allBlocks[2]->selectedLook->activeSelf());
    tap(book(*s, 2)); // a second click on the selected book only deselects it
    EXPECT_EQ(s->selectedBook(), nullptr);
    EXPECT_FALSE(s->allBlocks[2]->selectedLook->activeSelf());
    EXPECT_FALSE(s->isAnimationActive) << "nothing was exchanged";

    // press on book 0 and release the click over book 1: book 1 is selected
    press(book(*s, 0));
    // The release goes straight to the controller with a hit on another book, so press and release
    // disagree. A selection that followed the press would give book 0 instead.
    controller->Released({}, true, hitOn(book(*s, 1)));
    EXPECT_EQ(s->selectedBook(), s->allBlocks[1].get());
    // The press takes away only the look: book 1 stays selected underneath, which is why the
    // release on book 0 that follows exchanges the two.
    press(book(*s, 0));
    EXPECT_FALSE(s->allBlocks[1]->selectedLook->activeSelf()) << "a press removes the selected look";
    release(true);
    // The places change at the release itself, while the books are still travelling; the colliders
    // and the x positions catch up later.
    EXPECT_EQ(s->allBlocks[0]->currentPosition, 0);
    EXPECT_EQ(s->allBlocks[1]->currentPosition, 1);
    EXPECT_TRUE(s->isAnimationActive);
    EXPECT_FALSE(book(*s, 0)->getComponent<engine::Collider2D>()->enabled()) << "no collider while it moves";
    // The movement is over by 0.42 s but the judgement is not due until 0.5 s, so the checks fall
    // between the two. The further 0.1 s brings the clock to 0.52 s, just past it.
    seconds(0.42);
    EXPECT_NEAR(book(*s, 0)->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(book(*s, 1)->transform().position().x, 1, 1e-4f);
    EXPECT_TRUE(book(*s, 0)->getComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(completed, 0) << "judged 0.5 s after the exchange";
    seconds(0.1);
    EXPECT_EQ(completed, 1);
    // Four releases on books: two on book 2, one over book 1 and one on book 0. The deselecting
    // release counts like the others.
    EXPECT_EQ(count("pieceRelease"), 4);
}

TEST_F(RoomN2PuzzlesTest, ABookshelfShutDuringAnExchangeSetsTheBooksOnTheirPlacesAndStillJudgesIt) {
    auto* s = shelf({1, 0});
    open(s);
    tap(book(*s, 0));
    tap(book(*s, 1));
    // Stops partway through the exchange, before the books arrive and well before the judgement,
    // so the shutdown has both to settle.
    frames(4);
    root->setActive(false);
    EXPECT_NEAR(book(*s, 0)->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(book(*s, 1)->transform().position().x, 1, 1e-4f);
    EXPECT_TRUE(book(*s, 0)->getComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(book(*s, 1)->getComponent<engine::Collider2D>()->enabled());
    root->setActive(true);
    hub->SetMinigame(marker);
    // Two frames are far less than the 0.5 s delay, so the finish must come from the opening
    // itself and not from a delay that starts over.
    frames(2);
    EXPECT_EQ(completed, 1) << "the solve the shut close-up held is told once it opens";
}

TEST_F(RoomN2PuzzlesTest, ASkipBeforeAPendingJudgementFinishesOnce) {
    auto* s = shelf({1, 0});
    open(s);
    tap(book(*s, 0));
    tap(book(*s, 1)); // the exchange that solves it, judged 0.5 s later
    hub->Skip();
    // The skip's own finish and the judgement of the exchange both fall due inside this second, so
    // a puzzle that failed to guard against finishing twice would count 2.
    seconds(1);
    EXPECT_EQ(completed, 1) << "the judgement after the skip finishes nothing again";

    restart();
    auto* c = cogs({{3, 0}});
    open(c);
    tap(cog(*c, 0)); // the turn that solves it ends after the skip
    hub->Skip();
    seconds(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(RoomN2PuzzlesTest, DisplayFieldsToggleAndTheDisplayIsJudgedAfterEachToggle) {
    auto* d = display({{false, true}, {false, true}});
    open(d);
    engine::GameObject* first = d->allBlocks[0]->gameObject();
    tap(first);
    tap(first);
    EXPECT_FALSE(d->allBlocks[0]->fieldSeleceted) << "toggled twice, back in its first state";
    EXPECT_TRUE(first->getComponent<engine::SpriteRenderer>()->enabled()) << "shown while not selected";
    // The root has a release but no field under it. The count below is 3 because this tap fires
    // the reaction as the two on the field did, while no state changes.
    tap(root); // no field: only the reaction
    EXPECT_EQ(count("pieceRelease"), 3);
    tap(first);
    EXPECT_FALSE(first->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_EQ(completed, 0) << "the second field is still wrong";
    tap(d->allBlocks[1]->gameObject());
    // No time passes between the tap and this check, so a display is judged at once, unlike a
    // shelf or a skip.
    EXPECT_EQ(completed, 1);

    restart();
    d = display({{true, true}, {false, false}});
    open(d);
    frames(3);
    EXPECT_EQ(completed, 0) << "a display laid out solved waits for a click";
    engine::GameObject* second = d->allBlocks[1]->gameObject();
    // The first tap spoils the laid-out solution by selecting a field that should stay unselected,
    // and the second restores it.
    tap(second);
    tap(second);
    EXPECT_EQ(completed, 1) << "the click that restores the solution solves it";
}

TEST_F(RoomN2PuzzlesTest, ASentChipSlidesInAndHopsToTheLastFreeFieldWhilePressesAreRefused) {
    auto* t = track({game::ArcMode::None, game::ArcMode::Up, game::ArcMode::Down, game::ArcMode::None,
                     game::ArcMode::None},
                    {0, 1, 2, 3, 4});
    open(t);
    // Chip 4 goes first because a chip takes the last free field, here field 4. Sending 4, 3, 2,
    // 1, 0 puts each number on the field of the same index.
    tap(chip(*t, 4));
    EXPECT_EQ(count("pieceRelease"), 1);
    EXPECT_TRUE(t->isAnyChipMoving());
    EXPECT_NEAR(chip(*t, 4)->transform().position().x, -2, 0.1f) << "placed at the entry";
    // The waits in this test follow one clock: the slide takes 0.2 s, a None hop 0.25 s and a
    // curved hop 0.4 s. Field 0 is reached at 0.45 s, field 1 at 0.85 s, field 2 at 1.25 s, and
    // fields 3 and 4 at 1.5 and 1.75 s. The checks at 0.325, 0.65 and 1.05 s fall mid-hop, and the
    // last wait ends at 1.95 s, after the chip has settled.
    seconds(0.2);
    EXPECT_NEAR(chip(*t, 4)->transform().position().x, -1, 0.1f) << "slid to the slide's end";
    seconds(0.125); // halfway through the straight hop onto field 0
    EXPECT_NEAR(chip(*t, 4)->transform().position().y, 0, 1e-3f) << "a None hop keeps to the line";
    seconds(0.125 + 0.2); // halfway through the Up hop onto field 1
    EXPECT_NEAR(chip(*t, 4)->transform().position().y, 1, 0.05f) << "an Up hop rises by the curve";
    tap(chip(*t, 3)); // refused, reaction and all
    tap(resetButton());
    EXPECT_EQ(count("pieceRelease"), 1);
    EXPECT_FALSE(t->allChips[3]->isOnField());
    seconds(0.4); // halfway through the Down hop onto field 2
    EXPECT_NEAR(chip(*t, 4)->transform().position().y, -1, 0.05f) << "a Down hop sinks";
    seconds(0.9);
    EXPECT_FALSE(t->isAnyChipMoving());
    EXPECT_EQ(t->allFields[4]->currentChip.get(), t->allChips[4].get()) << "one slide and five hops: the fifth field";
    EXPECT_NEAR(chip(*t, 4)->transform().position().x, 4, 1e-4f);

    tap(chip(*t, 3));
    seconds(2);
    EXPECT_EQ(t->allFields[3]->currentChip.get(), t->allChips[3].get()) << "the next ends on the fourth";
    tap(chip(*t, 3)); // a chip on the track stays there
    EXPECT_FALSE(t->isAnyChipMoving());
    // The count is checked before each send, so a finish with any field still empty would fail
    // here.
    for (size_t k : {2u, 1u, 0u}) {
        EXPECT_EQ(completed, 0);
        tap(chip(*t, k));
        seconds(2);
    }
    EXPECT_EQ(completed, 1) << "a full track with the right numbers finishes at the last hop";
}

TEST_F(RoomN2PuzzlesTest, TheResetSendsEveryChipBackAndAFullTrackSendsNothing) {
    // Chip 0 lands on field 1 and chip 1 on field 0, so the track is full but wrong and the puzzle
    // stays open for the reset. The third chip exists only to be sent when no field is left.
    auto* t = track({game::ArcMode::None, game::ArcMode::None}, {0, 1, 1});
    open(t);
    tap(chip(*t, 0));
    seconds(1);
    tap(chip(*t, 1));
    seconds(1);
    EXPECT_EQ(completed, 0) << "wrong order";
    engine::LogCapture log;
    tap(chip(*t, 2));
    EXPECT_FALSE(t->isAnyChipMoving());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "No available field found!"));
    // The reset is split into press and release because its look changes at one and goes back at
    // the other. It works only while no chip moves, hence the full second after each send above.
    press(resetButton());
    EXPECT_TRUE(t->resetBtn->activeSelf()) << "the pressed look from the press";
    release(true);
    EXPECT_FALSE(t->resetBtn->activeSelf()) << "until the release";
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_FALSE(t->allChips[k]->isOnField());
        EXPECT_FALSE(t->allFields[k]->currentChip.get());
        EXPECT_NEAR(chip(*t, k)->transform().position().y, -2, 1e-4f) << "back at its rest";
    }
}

TEST_F(RoomN2PuzzlesTest, AChipTravellingAsTheCloseUpShutsLandsOnItsFieldAndASkipShowsTheSolvedPicture) {
    auto* t = track({game::ArcMode::Up}, {0});
    open(t);
    tap(chip(*t, 0));
    frames(5);
    // Shut while the chip is on its way: it must be put on its target field at once, since no
    // further frame will carry it there.
    root->setActive(false);
    EXPECT_FALSE(t->isAnyChipMoving()) << "the chip would lock every press for good";
    EXPECT_EQ(t->allFields[0]->currentChip.get(), t->allChips[0].get());
    root->setActive(true);
    hub->SetMinigame(marker);
    frames(2);
    EXPECT_EQ(completed, 1);

    restart();
    t = track({game::ArcMode::Up}, {0});
    open(t);
    hub->Skip();
    // The pictures swap as soon as the skip is made, while the finish still waits its 0.5 s.
    EXPECT_FALSE(t->normalObj->activeSelf());
    EXPECT_TRUE(t->skipObj->activeSelf());
    seconds(0.4);
    EXPECT_EQ(completed, 0);
    seconds(0.2);
    EXPECT_EQ(completed, 1) << "finished 0.5 s after the skip";
}

TEST_F(RoomN2PuzzlesTest, DataThatCannotBeSolvedIsReportedAtWake) {
    // Each case breaks one rule of the data. Solution quarter 4 does not exist, places {0, 5}
    // leave flag 1 without a place and place 5 without a flag, and chip numbers {1, 1} leave field
    // 0 without a chip. The builders return different puzzle types, which the table holds through
    // their common controller base.
    const ReportCase<RoomN2PuzzlesTest> cases[] = {
        {"a cog's quarter beyond 3", [](RoomN2PuzzlesTest& t) { return t.cogs({{0, 4}}); }, "not 0 to 3"},
        {"two books on one place", [](RoomN2PuzzlesTest& t) { return t.shelf({1, 1}); }, "two books"},
        {"a place no flag names", [](RoomN2PuzzlesTest& t) { return t.shelf({0, 5}); }, "flags"},
        {"a display without fields", [](RoomN2PuzzlesTest& t) { return t.display({}); }, "no fields"},
        {"two chips numbered for one field",
         [](RoomN2PuzzlesTest& t) { return t.track({game::ArcMode::None, game::ArcMode::None}, {1, 1}); },
         "field 0 has 0 chips"},
    };
    expectReportedAtWake<RoomN2PuzzlesTest>(*this, cases);
}

} // namespace
