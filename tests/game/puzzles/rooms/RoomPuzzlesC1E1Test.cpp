// The clock face and the typewriter of Room C1 and the radio of Room E1,
// played in their shipped rooms: each close-up opened from its room object;
// the typewriter refused a wrong letter, solved by keys worked out from its
// word and skipped; the clock's rings turned without end; the radio's dial
// and letter flashes watched frame by frame.
#include "RoomPuzzleTable.h"

#include "game/puzzles/clue/StationRadio.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/rotation/ClockRingsMinigame.h"
#include "game/puzzles/rotation/WindowRing.h"
#include "game/puzzles/typewriter/TypewriterMinigame.h"

#include <cmath>
#include <functional>
#include <set>

using namespace room_puzzle_test;

namespace {

constexpr char kPieceRelease[] = "pieceRelease";
using game::TypewriterMinigame;

class RoomPuzzlesC1E1Test : public RoomPuzzleTable<RoomPuzzlesC1E1Test> {
public:
    static const Design kDesigns[];

    // --- the typewriter -------------------------------------------------------------------

    static TypewriterMinigame& typewriterOf(engine::GameObject* o) { return *o->getComponent<TypewriterMinigame>(); }
    static engine::GameObject* key(const TypewriterMinigame& tw, int index) {
        return tw.buttons.at(static_cast<size_t>(index))->gameObject();
    }
    static float tilt(const TypewriterMinigame& tw, int needle) {
        const float z = game::puzzle::zAngle(*tw.kazaljke.at(static_cast<size_t>(needle)).get());
        return z > 180 ? z - 360 : z;
    }
    // The left and right needle that make `letter`.
    static std::pair<int, int> needlesOf(int letter) {
        for (int l = 0; l < 5; ++l)
            for (int r = 0; r < 5; ++r)
                if (TypewriterMinigame::LetterOf(l, r) == letter) return {l, r};
        return {-1, -1};
    }
    void type(TypewriterMinigame& tw, int letter) {
        const auto [l, r] = needlesOf(letter);
        tap(key(tw, l));
        tap(key(tw, 5 + r));
        wait(1.0);
    }
    std::string solveTypewriter(engine::GameObject* o) {
        TypewriterMinigame& tw = typewriterOf(o);
        for (size_t s = 0; s < tw.finalLettersList.size(); ++s) {
            if (tw.mainKazaljka->ID != static_cast<int>(s)) return "the carriage is not at slot " + std::to_string(s);
            type(tw, tw.finalLettersList[s]);
        }
        return {};
    }
    std::string typeAWrongFirstLetter(engine::GameObject* o) {
        TypewriterMinigame& tw = typewriterOf(o);
        const auto [l, r] = needlesOf((tw.finalLettersList.at(0) + 1) % 20);
        tap(key(tw, l));
        tap(key(tw, 5 + r));
        wait(0.15);
        if (!tw.writing()) return "input stayed open while the letter was written";
        if (tw.lettersID()[0] < 0) return "no letter was written";
        wait(1.0);
        if (tw.writing()) return "input stayed closed";
        for (int id : tw.lettersID())
            if (id != -1) return "the wrong letter did not clear the line";
        return tw.mainKazaljka->ID == 0 ? "" : "the carriage is not back at slot 0";
    }
    static Pictures none(engine::GameObject*) { return {nullptr, nullptr}; }

    Placed placedOf(const std::string& design) {
        for (const Placed& p : placedPuzzles([&](const std::string& t) { return t == design; })) return p;
        ADD_FAILURE() << design << " is placed in no room";
        return {};
    }
};

const RoomPuzzlesC1E1Test::Design RoomPuzzlesC1E1Test::kDesigns[] = {
    {"TypewriterMinigame", &RoomPuzzlesC1E1Test::solveTypewriter, &RoomPuzzlesC1E1Test::typeAWrongFirstLetter,
     fixed<kPieceRelease>},
};

TEST_F(RoomPuzzlesC1E1Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesC1E1Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesC1E1Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) {
    expectEachDesignPlaced();
    for (const char* design : {"ClockRingsMinigame", "StationRadio"}) EXPECT_FALSE(placedOf(design).trigger.empty()) << design;
}

TEST_F(RoomPuzzlesC1E1Test, TypewriterKeysChooseOneNeedlePerSideAndTheCarriageSettlesOnASlot) {
    engine::GameObject* o = open(placedOf("TypewriterMinigame"));
    ASSERT_TRUE(o);
    TypewriterMinigame& tw = typewriterOf(o);

    // the key already down on its side does nothing
    tap(key(tw, 1));
    wait(0.2);
    tap(key(tw, 1));
    EXPECT_EQ(tw.leftKazaljkaID(), 1);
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
    for (const Drag& d : {Drag{20, 4, own + 0.5f}, Drag{-20, 0, own - 4.02f}, Drag{2.3f, 2, 0}}) {
        SCOPED_TRACE("drag by " + std::to_string(d.by));
        const Vec2 from = xy(carriage);
        press(from);
        moveTo(from + Vec2{d.by, 0});
        if (d.slot != 2) {
            EXPECT_NEAR(carriage->transform().position().x, d.x, 0.01);
        }
        release(from + Vec2{d.by, 0});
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

TEST_F(RoomPuzzlesC1E1Test, TheSolvedTypewriterStaysClosedAndASkipShowsTheWord) {
    const Placed p = placedOf("TypewriterMinigame");
    engine::GameObject* o = open(p);
    ASSERT_TRUE(o);
    TypewriterMinigame& tw = typewriterOf(o);
    EXPECT_EQ(solveTypewriter(o), "");
    wait(1.0);
    EXPECT_TRUE(tw.solved()) << "the returning needles reopened the finished typewriter";
    EXPECT_EQ(heardCount(p.name + "Opened"), 1);

    restart();
    o = open(p);
    ASSERT_TRUE(o);
    game::MinigameController::instance->Skip();
    wait(0.5);
    TypewriterMinigame& skipped = typewriterOf(o);
    for (size_t s = 0; s < 5; ++s) {
        engine::GameObject* slot = skipped.lettersGroup.at(s).get();
        const auto* shown = slot->child(static_cast<size_t>(skipped.finalLettersList.at(s)))->getComponent<engine::SpriteRenderer>();
        EXPECT_EQ(shown->color.a, 1.0f) << "slot " << s << " does not show its letter after a skip";
    }
}

TEST_F(RoomPuzzlesC1E1Test, ClosingTheTypewriterWhileALetterIsWrittenLosesNeitherInputNorTheWord) {
    const Placed p = placedOf("TypewriterMinigame");
    engine::GameObject* o = open(p);
    ASSERT_TRUE(o);
    TypewriterMinigame& tw = typewriterOf(o);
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
    EXPECT_EQ(tw.mainKazaljka->ID, 0);

    // the last letter's check cut short: the word stands, so opening finishes
    for (size_t s = 0; s + 1 < tw.finalLettersList.size(); ++s) type(tw, tw.finalLettersList[s]);
    writeAndClose(tw.finalLettersList.back());
    wait(0.5);
    game::TaskCondition* condition = conditionFor(p.name);
    ASSERT_TRUE(condition);
    EXPECT_TRUE(condition->completed) << "the written word did not finish the typewriter";
}

TEST_F(RoomPuzzlesC1E1Test, TypewriterDataThatDoesNotFitTheWordIsReported) {
    engine::GameObject* o = open(placedOf("TypewriterMinigame"));
    ASSERT_TRUE(o);
    TypewriterMinigame& tw = typewriterOf(o);
    EXPECT_EQ(tw.Unsolvable(), "");
    struct Case {
        const char* what;
        std::function<void(TypewriterMinigame&)> spoil;
        const char* reported;
    };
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

TEST_F(RoomPuzzlesC1E1Test, LetterPairsNumberEachOrderedPairOfNeedlesOnce) {
    struct Case { int left, right, letter; };
    for (const Case& c : {Case{0, 1, 0}, Case{0, 4, 3}, Case{1, 2, 4}, Case{2, 4, 8}, Case{3, 4, 9}, Case{1, 0, 10},
                          Case{4, 3, 19}, Case{2, 2, -1}, Case{5, 0, -1}})
        EXPECT_EQ(TypewriterMinigame::LetterOf(c.left, c.right), c.letter) << c.left << " " << c.right;
    std::set<int> letters;
    for (int l = 0; l < 5; ++l)
        for (int r = 0; r < 5; ++r)
            if (l != r) letters.insert(TypewriterMinigame::LetterOf(l, r));
    EXPECT_EQ(letters.size(), 20u);
}

TEST_F(RoomPuzzlesC1E1Test, ClockRingsTurnWithoutEndAndOnlyLookingOrASkipDoesTheClock) {
    const Placed p = placedOf("ClockRingsMinigame");
    engine::GameObject* o = open(p);
    ASSERT_TRUE(o);
    auto& face = *o->getComponent<game::ClockRingsMinigame>();
    EXPECT_EQ(heardCount(p.name + "Opened"), 1) << "looking at the clock does its task";
    game::TaskCondition* finish = conditionFor(p.name);
    ASSERT_TRUE(finish);
    for (const auto& ring : face.krugovi) {
        engine::GameObject* r = ring->gameObject();
        const float before = game::puzzle::zAngle(*r);
        for (int round = 0; round < 3; ++round) turn(xy(r), 0.8f, 90, 180);
        EXPECT_NEAR(std::fabs(game::puzzle::shorterTurn(before, game::puzzle::zAngle(*r))), 180, 3) << r->name();
    }
    wait(0.5);
    EXPECT_FALSE(face.solved()) << "turning finished the clock";
    EXPECT_FALSE(finish->completed) << "the rings count as a finish";
    EXPECT_TRUE(o->activeInHierarchy());
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_TRUE(face.solved());
    EXPECT_FALSE(o->activeInHierarchy()) << "the skipped clock stays shown";
    EXPECT_EQ(heardCount(p.name + "Opened"), 1) << "the task is done once";
}

TEST_F(RoomPuzzlesC1E1Test, RadioTurnsItsDialAndFlashesLettersOnlyOnceSwitchedOn) {
    const Placed p = placedOf("StationRadio");
    engine::GameObject* o = open(p);
    ASSERT_TRUE(o);
    auto& radio = *o->getComponent<game::StationRadio>();
    engine::GameObject* button = nullptr;
    engine::GameObject* power = nullptr;
    for (auto* b : o->getComponentsInChildren<game::StationRadioButton>()) button = b->gameObject();
    if (game::InteractableCollection* c = controller->FindCollection("RadioPower")) power = c->gameObject();
    ASSERT_TRUE(button && power);
    auto shownPicture = [&] {
        for (size_t k = 0; k < radio.skale.size(); ++k)
            if (radio.skale[k]->activeSelf()) return static_cast<int>(k);
        return -1;
    };
    auto shownLetter = [&] {
        for (size_t k = 0; k < radio.letters.size(); ++k)
            if (radio.letters[k]->activeSelf()) return static_cast<int>(k);
        return -1;
    };
    // The letters shown over `seconds`, one run per unbroken showing (a
    // letter flashed twice in a row shows unbroken, for twice the frames).
    struct Run { int letter; int frames; };
    auto watch = [&](double seconds) {
        std::vector<Run> runs;
        int last = -1;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            step();
            const int now = shownLetter();
            if (now != -1 && now == last) ++runs.back().frames;
            else if (now != -1) runs.push_back({now, 1});
            last = now;
        }
        return runs;
    };
    auto lettersOf = [](const std::vector<Run>& runs) {
        std::vector<int> out;
        for (const Run& r : runs) out.push_back(r.letter);
        return out;
    };
    const int flashFrames = static_cast<int>(game::StationRadio::kLetterSeconds * 60 + 0.5f);

    // switched off: the button only turns the dial, showing the old counter's picture
    for (int expected : {1, 2, 3}) {
        tap(button);
        EXPECT_EQ(shownPicture(), expected);
    }
    EXPECT_EQ(radio.currentPos(), 4);
    EXPECT_TRUE(watch(3).empty()) << "letters before the radio works";

    // switched on at counter 4: the clue in order, again and again
    tap(power);
    std::vector<int> clue(radio.letters.size());
    for (size_t k = 0; k < clue.size(); ++k) clue[k] = static_cast<int>(k);
    std::vector<int> seen = lettersOf(watch(0.3 * static_cast<double>(clue.size()) + 2.2));
    seen.resize(std::min(seen.size(), clue.size()));
    EXPECT_EQ(seen, clue);

    // the other stations: random letters, never index 3, never twice in a row
    tap(button);
    EXPECT_EQ(radio.currentPos(), 0);
    const std::vector<Run> random = watch(12);
    ASSERT_GT(random.size(), clue.size());
    for (const Run& r : random) {
        EXPECT_NE(r.letter, game::StationRadio::kNeverRandom);
        EXPECT_LE(r.frames, flashFrames + 1) << "letter " << r.letter << " flashed twice in a row";
    }

    // closing hides the letters and stops them; opening starts them again
    zones->CloseButtonZoomZoneClicked();
    wait(1.0);
    EXPECT_FALSE(radio.playing());
    EXPECT_EQ(shownLetter(), -1);
    openCloseUp(p.trigger);
    EXPECT_TRUE(radio.playing());
    EXPECT_FALSE(watch(3).empty());
}

TEST_F(RoomPuzzlesC1E1Test, ARadioShortOfPicturesOrLettersIsReportedAndTurnsWithoutThem) {
    const Placed p = placedOf("StationRadio");
    engine::GameObject* o = open(p);
    ASSERT_TRUE(o);
    auto& radio = *o->getComponent<game::StationRadio>();
    radio.skale.resize(3);
    radio.letters.resize(1);
    engine::LogCapture log;
    radio.awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Radio: it has 3 dial pictures, not 5"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Radio: it has 1 letters"));
    engine::GameObject* button = o->getComponentInChildren<game::StationRadioButton>()->gameObject();
    radio.RadioCanWork(true);
    for (int t = 0; t < 6; ++t) {
        tap(button); // stations past the pictures show none
        if (radio.currentPos() == game::StationRadio::kClueStation) continue; // the clue spells it
        for (int f = 0; f < 30; ++f) {
            step();
            EXPECT_FALSE(radio.letters[0]->activeSelf()) << "a lone letter cannot flash without repeating";
        }
    }
    EXPECT_EQ(radio.currentPos(), 2);
}

} // namespace
