// The rules of the placed puzzles of the typewriter family, each opened in its room.
#include "game/puzzles/typewriter/TypewriterPlayer.h"

#include "game/puzzles/typewriter/TypewriterMinigame.h"
#include <cmath>
#include <functional>
#include <set>

using namespace room_puzzle_test;

namespace {

using TypewriterMinigame = game::TypewriterMinigame;

class PlacedTypewriterRulesTest : public TypewriterPlayer {};

// One long session in which each step starts from the state the last one left: the needles first,
// then the carriage, then a letter. Keys 0 to 4 tilt needles to the left side, keys 5 to 9 tilt
// the same needles to the right.
TEST_F(PlacedTypewriterRulesTest, TypewriterKeysChooseOneNeedlePerSideAndTheCarriageSettlesOnASlot) {
    engine::GameObject* o = open(placedOf("TypewriterMinigame"));
    ASSERT_TRUE(o);
    TypewriterMinigame& tw = typewriterOf(o);

    // the key already down on its side does nothing
    tap(key(tw, 1));
    wait(0.2);
    tap(key(tw, 1));
    EXPECT_EQ(tw.leftKazaljkaID(), 1);
    // A left key tilts its needle to +40 degrees and a right key to -40, so the sign tells which
    // side holds it.
    EXPECT_NEAR(tilt(tw, 1), 40, 0.5);
    // a second key on the same side puts the first needle back upright
    tap(key(tw, 3));
    wait(0.2);
    EXPECT_EQ(tw.leftKazaljkaID(), 3);
    EXPECT_NEAR(tilt(tw, 1), 0, 0.5);
    EXPECT_NEAR(tilt(tw, 3), 40, 0.5);
    // the other side's key of the same needle moves it over; no letter is written
    tap(key(tw, 5 + 3));
    wait(0.2);
    EXPECT_EQ(tw.leftKazaljkaID(), -1);
    EXPECT_EQ(tw.rightKazaljkaID(), 3);
    EXPECT_NEAR(tilt(tw, 3), -40, 0.5);
    EXPECT_FALSE(tw.writing());
    for (int id : tw.lettersID()) EXPECT_EQ(id, -1);
    tap(key(tw, 5 + 3)); // already down: ignored, and it stays down
    EXPECT_EQ(tw.rightKazaljkaID(), 3);

    // the carriage stops at its reach and settles on the nearest slot
    engine::GameObject* carriage = tw.mainKazaljka->gameObject();
    const float own = o->transform().position().x;
    struct Drag { float by; int slot; float x; };
    // The order matters, since each drag starts where the carriage last settled: 20 runs into the
    // right end at slot 4, -20 into the left end at slot 0, and 2.3 from slot 0 comes nearest to
    // slot 2.
    for (const Drag& d : {Drag{20, 4, own + 0.5f}, Drag{-20, 0, own - 4.02f}, Drag{2.3f, 2, 0}}) {
        SCOPED_TRACE("drag by " + std::to_string(d.by));
        const Vec2 from = xy(carriage);
        press(from);
        moveTo(from + Vec2{d.by, 0});
        // The third drag stops short of both ends, so there is no limit position to compare with
        // and its x is left unread.
        if (d.slot != 2) {
            EXPECT_NEAR(carriage->transform().position().x, d.x, 0.01);
        }
        release(from + Vec2{d.by, 0});
        // Short enough to be still inside the settle; the further 0.2 seconds below let it end
        // before the slot is read.
        wait(0.1);
        EXPECT_TRUE(tw.isAnimationActive) << "the settle holds the back button";
        // only a press on the carriage is taken while it settles
        tap(key(tw, 2));
        EXPECT_EQ(tw.leftKazaljkaID(), -1);
        wait(0.2);
        EXPECT_EQ(tw.mainKazaljka->ID, d.slot);
        EXPECT_NEAR(carriage->transform().localPosition().x, tw.points.at(static_cast<size_t>(d.slot)), 1e-4);
    }
    // a right letter in a later slot stays while the earlier slots are empty
    type(tw, tw.finalLettersList.at(2));
    EXPECT_EQ(tw.lettersID()[2], tw.finalLettersList.at(2));
    EXPECT_EQ(tw.lettersID()[0], -1);
    EXPECT_GT(heardCount("KazaljkaPress"), 0);
    EXPECT_GT(heardCount("KazaljkaRelease"), 0);
}

TEST_F(PlacedTypewriterRulesTest, TheSolvedTypewriterStaysClosedAndASkipShowsTheWord) {
    const Placed p = placedOf("TypewriterMinigame");
    engine::GameObject* o = open(p);
    ASSERT_TRUE(o);
    TypewriterMinigame& tw = typewriterOf(o);
    EXPECT_EQ(solveTypewriter(o), "");
    // Gives the needles time to swing back after the last letter; their return must neither undo
    // the solved state nor fire the reaction a second time.
    wait(1.0);
    EXPECT_TRUE(tw.solved()) << "the returning needles reopened the finished typewriter";
    EXPECT_EQ(heardCount(p.name + "Opened"), 1);

    restart();
    o = open(p);
    ASSERT_TRUE(o);
    game::MinigameController::instance->Skip();
    wait(0.5);
    // The puzzle is looked up again because the room was restarted and reopened since tw was
    // taken.
    TypewriterMinigame& skipped = typewriterOf(o);
    for (size_t s = 0; s < 5; ++s) {
        engine::GameObject* slot = skipped.lettersGroup.at(s).get();
        // A slot holds one child per letter, indexed by the letter's number, and a letter shows
        // when its sprite's alpha is 1.
        const auto* shown = slot->child(static_cast<size_t>(skipped.finalLettersList.at(s)))->getComponent<engine::SpriteRenderer>();
        EXPECT_EQ(shown->color.a, 1.0f) << "slot " << s << " does not show its letter after a skip";
    }
}

TEST_F(PlacedTypewriterRulesTest, ClosingTheTypewriterWhileALetterIsWrittenLosesNeitherInputNorTheWord) {
    const Placed p = placedOf("TypewriterMinigame");
    engine::GameObject* o = open(p);
    ASSERT_TRUE(o);
    TypewriterMinigame& tw = typewriterOf(o);
    // Presses both keys of a letter, closes the close-up while the letter is still being checked,
    // and opens it again. The check on writing() proves that the close really fell inside that
    // time.
    auto writeAndClose = [&](int letter) {
        const auto [l, r] = needlesOf(letter);
        tap(key(tw, l));
        tap(key(tw, 5 + r));
        wait(0.2); // the tilt is over, the letter is being checked
        EXPECT_TRUE(tw.writing());
        zones->CloseButtonZoomZoneClicked();
        wait(1.0);
        EXPECT_FALSE(o->activeInHierarchy()) << "the close-up did not close";
        openCloseUp(p.trigger);
    };

    // a wrong letter cut short is dropped, and the keys and needles are back
    writeAndClose((tw.finalLettersList.at(0) + 1) % 20);
    EXPECT_FALSE(tw.writing()) << "input stays closed after the close";
    EXPECT_FALSE(tw.isAnimationActive) << "the back button stays held";
    EXPECT_EQ(tw.leftKazaljkaID(), -1);
    EXPECT_EQ(tw.rightKazaljkaID(), -1);
    for (int n = 0; n < 5; ++n) EXPECT_NEAR(tilt(tw, n), 0, 0.01) << "needle " << n;
    for (int id : tw.lettersID()) EXPECT_EQ(id, -1);
    // The dropped letter did not move the carriage on, so the word can be typed from its first
    // slot below.
    EXPECT_EQ(tw.mainKazaljka->ID, 0);

    // the last letter's check cut short: the word stands, so opening finishes
    for (size_t s = 0; s + 1 < tw.finalLettersList.size(); ++s) type(tw, tw.finalLettersList[s]);
    writeAndClose(tw.finalLettersList.back());
    wait(0.5);
    game::TaskCondition* condition = conditionFor(p.name);
    ASSERT_TRUE(condition);
    EXPECT_TRUE(condition->completed) << "the written word did not finish the typewriter";
}

TEST_F(PlacedTypewriterRulesTest, TypewriterDataThatDoesNotFitTheWordIsReported) {
    engine::GameObject* o = open(placedOf("TypewriterMinigame"));
    ASSERT_TRUE(o);
    TypewriterMinigame& tw = typewriterOf(o);
    EXPECT_EQ(tw.Unsolvable(), "");
    struct Case {
        const char* what;
        std::function<void(TypewriterMinigame&)> spoil;
        const char* reported;
    };
    // Each case breaks one list and names a piece of text that the report has to contain, so the
    // wording around it may change.
    const Case cases[] = {
        {"a short word", [](TypewriterMinigame& t) { t.finalLettersList.pop_back(); }, "the word has 4 letters"},
        {"a letter past T", [](TypewriterMinigame& t) { t.finalLettersList[1] = 20; }, "letter 20"},
        {"keys in the wrong rows", [](TypewriterMinigame& t) { std::swap(t.buttons[0], t.buttons[5]); }, "key 0"},
        {"a missing light", [](TypewriterMinigame& t) { t.lettersLight.pop_back(); }, "letter light 19"},
        {"a missing needle", [](TypewriterMinigame& t) { t.kazaljke[4] = nullptr; }, "needle 4"},
        {"four slots", [](TypewriterMinigame& t) { t.lettersGroup.pop_back(); }, "4 letter slots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils the lists of a new component instead of those of the opened puzzle, so
        // the damage does not add up from case to case.
        TypewriterMinigame copy;
        copy.mainKazaljka = tw.mainKazaljka;
        copy.buttons = tw.buttons;
        copy.kazaljke = tw.kazaljke;
        copy.lettersLight = tw.lettersLight;
        copy.lettersGroup = tw.lettersGroup;
        copy.finalLettersList = tw.finalLettersList;
        c.spoil(copy);
        EXPECT_NE(copy.Unsolvable().find(c.reported), std::string::npos) << copy.Unsolvable();
    }
}

TEST_F(PlacedTypewriterRulesTest, LetterPairsNumberEachOrderedPairOfNeedlesOnce) {
    struct Case { int left, right, letter; };
    // Pairs with the left needle below the right come first, in order: 0 1 is 0, 0 4 is 3, 1 2 is
    // 4, up to 3 4 as 9. The reversed pairs follow from 10 to 19. The same needle twice, or one
    // past 4, gives -1.
    for (const Case& c : {Case{0, 1, 0}, Case{0, 4, 3}, Case{1, 2, 4}, Case{2, 4, 8}, Case{3, 4, 9}, Case{1, 0, 10},
                          Case{4, 3, 19}, Case{2, 2, -1}, Case{5, 0, -1}})
        EXPECT_EQ(TypewriterMinigame::LetterOf(c.left, c.right), c.letter) << c.left << " " << c.right;
    std::set<int> letters;
    for (int l = 0; l < 5; ++l)
        for (int r = 0; r < 5; ++r)
            if (l != r) letters.insert(TypewriterMinigame::LetterOf(l, r));
    // Five needles give 5 * 5 - 5 = 20 ordered pairs, and two pairs sharing a number would shrink
    // the set.
    EXPECT_EQ(letters.size(), 20u);
}

} // namespace
