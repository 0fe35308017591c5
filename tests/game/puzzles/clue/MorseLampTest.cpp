// The Morse lamp: a text's lamp reactions follow the dot, dash, space and end
// schedule (checked as the times between them), only letters, digits and
// spaces are sent, an empty text gives the end signal alone, each repetition
// begins with both lamps off, a restart sends from the beginning, and
// negative delays are reported.
#include "../locks/LockRig.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/puzzles/clue/MorseLamp.h"

#include <utility>

using namespace lock_test;
using game::MorseLamp;

namespace {

constexpr double kFrame = 1.0 / 60;

class MorseLampTest : public LockRig {
protected:
    void build(const std::string& message, float dot = 0.2f, float dash = 0.6f, float space = 1.0f,
               float end = 0.5f) {
        timed.clear();
        bus->hint.add([this](std::string id, game::CompletionType) {
            timed.emplace_back(id, engine::Time::time());
        });
        lamp = child("Morse", root)->addComponent<MorseLamp>();
        lamp->morseMessage = message;
        lamp->dotDelay = dot;
        lamp->dashDelay = dash;
        lamp->spaceDelay = space;
        lamp->endMessageDelay = end;
        root->setActive(true);
        frames(1); // starts
    }
    // The ids of the first repetition, without the lamps-off that open the next.
    std::vector<std::string> firstRound() const {
        std::vector<std::string> ids;
        for (const auto& [id, at] : timed) {
            if (id == "MorseCodeStarted" && ids.size() > 2) {
                ids.resize(ids.size() - 2);
                break;
            }
            ids.push_back(id);
        }
        return ids;
    }

    MorseLamp* lamp = nullptr;
    std::vector<std::pair<std::string, double>> timed;
};

TEST_F(MorseLampTest, ATextFollowsTheDotDashSpaceAndEndSchedule) {
    build("A B");
    seconds(8);
    // id and seconds since the previous id, from the start of the text.
    const std::vector<std::pair<std::string, double>> expected = {
        {"RedOff", 0},   {"YellowOff", 0},  {"MorseCodeStarted", 0},
        {"YellowOn", 0.4}, {"YellowOff", 0.2}, {"YellowOn", 0.2}, {"YellowOff", 0.6},     // A
        {"YellowOn", 0.2 + 1.0 + 1.0}, {"YellowOff", 0.6},                              // space, B
        {"YellowOn", 0.2}, {"YellowOff", 0.2}, {"YellowOn", 0.2}, {"YellowOff", 0.2},
        {"YellowOn", 0.2}, {"YellowOff", 0.2},
        {"RedOn", 0.2 + 1.0}, {"RedOff", 0.5},                                           // end signal
        {"RedOff", 0.2},  {"YellowOff", 0},  {"MorseCodeStarted", 0},                    // again
    };
    ASSERT_GE(timed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(timed[i].first, expected[i].first);
        if (i > 0) {
            EXPECT_NEAR(timed[i].second - timed[i - 1].second, expected[i].second, 1.5 * kFrame);
        }
    }
}

TEST_F(MorseLampTest, OnlyLettersDigitsAndSpacesAreSent) {
    const std::vector<std::string> begin = {"RedOff", "YellowOff", "MorseCodeStarted"};
    auto with = [&](std::vector<std::string> body) {
        std::vector<std::string> ids = begin;
        ids.insert(ids.end(), body.begin(), body.end());
        ids.insert(ids.end(), {"RedOn", "RedOff"});
        return ids;
    };
    struct Case {
        const char* message;
        std::vector<std::string> round;
    };
    const Case cases[] = {
        {"e", with({"YellowOn", "YellowOff"})},
        {"E!?,", with({"YellowOn", "YellowOff"})},
        {"", with({})},
        {"...", with({})},
        {"5", with({"YellowOn", "YellowOff", "YellowOn", "YellowOff", "YellowOn", "YellowOff", "YellowOn",
                    "YellowOff", "YellowOn", "YellowOff"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        restart();
        build(c.message, 0.05f, 0.1f, 0.1f, 0.1f);
        seconds(4);
        EXPECT_EQ(firstRound(), c.round);
    }
    EXPECT_EQ(MorseLamp::CodeOf('q'), "--.-");
    EXPECT_EQ(MorseLamp::CodeOf('0'), "-----");
    EXPECT_EQ(MorseLamp::CodeOf('9'), "----.");
}

TEST_F(MorseLampTest, TwoSpacesGiveTwoPausesAfterTheCharactersOwn) {
    build("E  E", 0.1f, 0.3f, 0.5f, 0.1f);
    seconds(3);
    ASSERT_GE(timed.size(), 7u);
    // YellowOff of the first E, then the second E's YellowOn.
    EXPECT_EQ(timed[4].first, "YellowOff");
    EXPECT_EQ(timed[5].first, "YellowOn");
    EXPECT_NEAR(timed[5].second - timed[4].second, 0.1 + 0.5 + 0.5 + 0.5, 1.5 * kFrame);
}

TEST_F(MorseLampTest, ARestartSendsFromTheBeginningWithBothLampsOff) {
    build("TTT", 0.1f, 0.3f, 0.2f, 0.1f);
    seconds(0.5);
    ASSERT_EQ(timed.back().first, "YellowOn");
    timed.clear();
    lamp->PlayMorseCodeMessage("E");
    seconds(1.2);
    const std::vector<std::string> round = {"RedOff", "YellowOff", "MorseCodeStarted", "YellowOn",
                                            "YellowOff", "RedOn", "RedOff"};
    EXPECT_EQ(firstRound(), round);
}

TEST_F(MorseLampTest, NegativeDelaysAreReportedAndSentAsZero) {
    engine::LogCapture log;
    build("E", -1.0f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock/Morse: dotDelay is negative"));
    seconds(2);
    EXPECT_GT(timed.size(), 7u) << "the text still repeats";
}

} // namespace
