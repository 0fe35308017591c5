// The rules of the placed puzzles of the letters family, each opened in its room.
#include "game/puzzles/letters/LetterDisplaysPlayer.h"
#include "game/puzzles/polyomino/PolyominoPlayer.h"
#include "game/puzzles/stacks/StackedBlocksPlayer.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/letters/LetterDisplaysMinigame.h"
#include <optional>

using namespace room_puzzle_test;

namespace {

// The tests call a player's helpers, such as key, unqualified. A helper declared separately in two
// of these bases would be ambiguous here and need its class name.
class PlacedLettersRulesTest : public LetterDisplaysPlayer, public PolyominoPlayer, public StackedBlocksPlayer {};

TEST_F(PlacedLettersRulesTest, LetterEntryKeepsItsRulesOnEnterAndTheFifthLetter) {
    engine::GameObject* o = openPlaced("LetterDisplaysMinigame");
    ASSERT_TRUE(o);
    auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
    game::LetterKey* answer = key(entry, false, entry.answerID);
    // Any letter but the answer will do: answer 0 gives key 1, and answer 4, say, gives key 0.
    game::LetterKey* other = key(entry, false, entry.answerID == 0 ? 1 : 0);
    game::LetterKey* enter = key(entry, true);
    ASSERT_TRUE(answer && other && enter);
    const size_t last = entry.displays.size() - 1;

    // enter with nothing typed does nothing
    tap(enter->gameObject());
    // The flag is set while a wrong word shows, so false means the empty entry was not tested as a
    // word.
    EXPECT_FALSE(entry.blockWaitReset);

    // the pressed look shows between press and release
    press(xy(answer->gameObject()));
    EXPECT_TRUE(answer->pressedState->activeSelf());
    release(xy(answer->gameObject()));
    EXPECT_FALSE(answer->pressedState->activeSelf());
    // The press and release above typed the first letter, so this starts at 1 and stops short of
    // the last display. With five displays it types into 1, 2 and 3.
    for (size_t k = 1; k < last; ++k) tap(answer->gameObject());
    tap(other->gameObject()); // the last display
    EXPECT_EQ(entry.displays[last]->currentID, other->ID);
    tap(answer->gameObject()); // one past the last: it overwrites it
    EXPECT_EQ(entry.displays[last]->currentID, entry.answerID);
    // The index stays on the last display instead of running past the end of the list.
    EXPECT_EQ(entry.currentLetterIndex, static_cast<int>(last));
    for (const auto& h : entry.displays) EXPECT_TRUE(h->gameObject()->activeSelf());
    tap(enter->gameObject());
    EXPECT_TRUE(entry.solved());
}

TEST_F(PlacedLettersRulesTest, LetterEntryRefusesInputWhileAWrongWordShowsAndASkipThenStaysGood) {
    engine::GameObject* o = openPlaced("LetterDisplaysMinigame");
    ASSERT_TRUE(o);
    auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
    game::LetterKey* answer = key(entry, false, entry.answerID);
    game::LetterKey* enter = key(entry, true);
    // too few letters: tested, and wrong
    tap(answer->gameObject());
    tap(enter->gameObject());
    // The rest of the test needs the wrong word still showing, so it stops here if the word was
    // not refused.
    ASSERT_TRUE(entry.blockWaitReset);
    press(xy(answer->gameObject()));
    EXPECT_FALSE(answer->pressedState->activeSelf()) << "a press during the wrong word showed the key";
    release(xy(answer->gameObject()));
    // -1 marks an empty display. Display 1 would have taken the next letter, so the refused press
    // typed nothing.
    EXPECT_EQ(entry.displays[1]->currentID, -1);
    // a skip before the reset: finished, and the letters keep the good colour
    game::MinigameController::instance->Skip();
    // Long enough for a reset still pending from the wrong word to have run; enterAWrongWord finds
    // the displays cleared after 0.6 s.
    wait(0.8);
    EXPECT_TRUE(entry.solved());
    const auto* letter = entry.displays[0]->allLetters.at(static_cast<size_t>(entry.answerID))->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(letter->color.r, entry.goodColor.r);
    EXPECT_EQ(letter->color.g, entry.goodColor.g);
}

TEST_F(PlacedLettersRulesTest, LetterEntryWithoutTheAnswersLetterIsReported) {
    engine::GameObject* o = openPlaced("LetterDisplaysMinigame");
    ASSERT_TRUE(o);
    auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
    EXPECT_EQ(entry.Unsolvable(), "");
    // Changed only after the authored data has passed as solvable, so the message that follows
    // comes from this id alone.
    entry.answerID = 40;
    EXPECT_NE(entry.Unsolvable().find("has no letter 40"), std::string::npos) << entry.Unsolvable();
}

} // namespace
