// The sound reaction kinds through the sound manager, and music loads cut
// short by leaving the level.
#include "SoundTestUtil.h"

#include "engine/content/Catalogue.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionLog.h"
#include "game/level/reactions/ReactionObject.h"

using namespace sound_test;
using game::ReactionEvent;
using game::ReactionOutcome;
using game::ReactionType;

// Sends reactions by id over a ReactionController to a ReactionObject and checks what its sound
// entries do to the sources of a sound manager with level A1 loaded. answering makes the object,
// raise fires an id, and the result is read from the pooled source and from the last entry of
// ReactionLog. That log is shared by the whole program, so it is cleared before and after a test.
// The last test needs no reactions: it enters and leaves a level to see that its music clip is let
// go.
class ReactionSoundsTest : public SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        game::ReactionLog::Clear();
        bus = add<game::ReactionController>("Reactions");
        sounds = makeManager();
        loadLevel(*sounds, "A1");
    }
    void TearDown() override {
        game::ReactionLog::Clear();
        SoundManagerTest::TearDown();
    }
    game::ReactionObject* answering(std::vector<ReactionEvent> entries) {
        auto* o = add<game::ReactionObject>("Box");
        // The entries go in before InitializeListeners, which is the call that makes the object
        // answer to their ids.
        o->reactionEvents = std::move(entries);
        o->InitializeListeners();
        return o;
    }
    void raise(const std::string& id) { bus->InvokeReaction(id, game::CompletionType::Normal); }
    bool isPlaying(SoundItem item) { return pooled(*sounds, item).isPlaying(); }
    // Reads the last entry without checking for one, so call it only after a raised reaction has
    // been logged.
    game::ReactionOutcome lastOutcome() const { return game::ReactionLog::entries().back().outcome; }

    game::ReactionController* bus = nullptr;
    SoundManager* sounds = nullptr;
};

TEST_F(ReactionSoundsTest, SoundEntriesPlayAndStopTheirSoundAfterTheDelay) {
    ReactionEvent play;
    play.reactionId = "Play";
    play.reactionType = ReactionType::PlaySound;
    play.soundItem = "A1_Book";
    play.soundVolume = 0.4f;
    play.loopSound = true;
    play.delay = 0.3f;
    // A copy keeps the same sound item, so the stop acts on the source that the play entry
    // started.
    ReactionEvent stop = play;
    stop.reactionId = "Stop";
    stop.reactionType = ReactionType::StopSound;
    stop.fadeOutSound = true;
    stop.fadeOutSoundLength = 0.5f;
    stop.delay = 0;
    // Both entries sit on one object, and the raised id alone decides which of them acts.
    answering({play, stop});

    raise("Play");
    seconds(0.25);
    EXPECT_FALSE(isPlaying(SoundItem::A1_Book));
    seconds(0.1);
    EXPECT_TRUE(isPlaying(SoundItem::A1_Book));
    EXPECT_FLOAT_EQ(pooled(*sounds, SoundItem::A1_Book).volume, 0.4f);
    EXPECT_TRUE(pooled(*sounds, SoundItem::A1_Book).loop);
    EXPECT_EQ(SoundManager::PlayedSounds().back(), "A1_Book");

    raise("Stop");
    seconds(0.3);
    EXPECT_TRUE(isPlaying(SoundItem::A1_Book)) << "fading out";
    // 0.3 s into a fade of 0.5 s the volume is down to 0.4 * 0.2 / 0.5 = 0.16.
    EXPECT_LT(pooled(*sounds, SoundItem::A1_Book).volume, 0.25f);
    seconds(0.3);
    EXPECT_FALSE(isPlaying(SoundItem::A1_Book));
    EXPECT_EQ(lastOutcome(), ReactionOutcome::Acted);
}

TEST_F(ReactionSoundsTest, ARandomPickStaysInTheEntryAndAnEmptyListPlaysNothing) {
    ReactionEvent random;
    random.reactionId = "Random";
    random.reactionType = ReactionType::PlaySound;
    random.soundItem = "A1_Book";
    random.playRandomSounds = true;
    // A list of one makes the random pick predictable, and it differs from soundItem so that the
    // pick can be seen.
    random.randomSounds = {"A1_Coin"};
    // This copy still has a valid soundItem, so a skip shows that an empty list does not fall back
    // to it.
    ReactionEvent empty = random;
    empty.reactionId = "Empty";
    empty.randomSounds.clear();
    ReactionEvent unknown = random;
    unknown.reactionId = "Unknown";
    // With the random pick off, soundItem itself is used, and its name belongs to no sound.
    unknown.playRandomSounds = false;
    unknown.soundItem = "Door_Squeak";
    game::ReactionObject* box = answering({random, empty, unknown});

    raise("Random");
    EXPECT_TRUE(isPlaying(SoundItem::A1_Coin));
    EXPECT_FALSE(isPlaying(SoundItem::A1_Book));
    EXPECT_EQ(box->reactionEvents[0].soundItem, "A1_Coin") << "the pick stays in the entry";
    // Changed in place, without calling InitializeListeners again: the object acts on the entry as
    // it stands when the id is raised.
    box->reactionEvents[0].reactionType = ReactionType::StopSound;
    raise("Random");
    EXPECT_FALSE(isPlaying(SoundItem::A1_Coin)) << "the same entry as a stop stops the picked sound";

    engine::LogCapture log;
    // Neither of the two skipped reactions may add to the list of played sounds, so its size is
    // compared at the end.
    const size_t played = SoundManager::PlayedSounds().size();
    raise("Empty");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no sounds to pick from"));
    EXPECT_EQ(lastOutcome(), ReactionOutcome::Skipped);
    raise("Unknown");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"Door_Squeak\" names no sound"));
    EXPECT_EQ(lastOutcome(), ReactionOutcome::Skipped);
    EXPECT_EQ(SoundManager::PlayedSounds().size(), played);
}

TEST_F(ReactionSoundsTest, LeavingWhileTheLevelMusicLoadsKeepsNoReferenceToIt) {
    engine::Catalogue& content = engine->content();
    // Repeated so that a reference kept from one round would still be counted in the next.
    for (int attempt = 0; attempt < 3; ++attempt) {
        sounds->EnteredLevel(makeLevel("A1"));
        frames(1); // the look-up is in; the clip is on its way
        sounds->ExitedLevel();
        seconds(0.5);
        // Leaving must give up the clip even though it had not arrived yet; the count goes back to
        // zero once the load has run its course.
        until([&] { return content.referenceCount("Music/RoomA1") == 0; });
    }
    EXPECT_FALSE(sounds->worldMusicSource->clipHandle());
}
