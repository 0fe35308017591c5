// The rules of the placed puzzles of the clue family, each opened in its room.
#include "game/puzzles/typewriter/TypewriterPlayer.h"

#include "game/puzzles/clue/StationRadio.h"
#include <cmath>
#include <functional>
#include <set>

using namespace room_puzzle_test;

namespace {

class PlacedClueRulesTest : public TypewriterPlayer {};

TEST_F(PlacedClueRulesTest, RadioTurnsItsDialAndFlashesLettersOnlyOnceSwitchedOn) {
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

TEST_F(PlacedClueRulesTest, ARadioShortOfPicturesOrLettersIsReportedAndTurnsWithoutThem) {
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

// The radio and the clock rings are no mini-games of a player, yet a room object opens each.
TEST_F(PlacedClueRulesTest, TheRadioAndTheClockRingsAreFoundWithTheirTriggers) {
    for (const char* design : {"ClockRingsMinigame", "StationRadio"}) EXPECT_FALSE(placedOf(design).trigger.empty()) << design;
}

} // namespace
