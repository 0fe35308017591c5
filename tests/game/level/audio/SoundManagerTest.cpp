// The sound manager on the silent backend and the fake clock: pooling by
// label and its release at the next load, play/stop/fade/volume by
// identifier, the pickup cycle, reaction sounds, the music cross-fade between
// menu and level with its fallback keys, and the sound settings.
#include "SoundTestUtil.h"

#include "game/level/audio/VibrationController.h"

using namespace level_test;
using namespace sound_test;
using game::SoundItem;
using game::SoundManager;

// Drives the sound manager through its life: makeManager pools the interface sounds, loadLevel
// swaps the level's sounds, and play, stop and fade calls then act on the single source each
// identifier has. The tests look at the sources and the loaded clips, and step time by frames,
// since fades move once a frame. Music uses two sources of its own, one for the menu and one for
// the world, with EnteredLevel and ExitedLevel fading between them. The switches for sound, music
// and vibration are static and stored, so their test restarts the engine. The identifier values
// are checked first because their numbers must not move.
TEST_F(SoundManagerTest, TheIdentifierListKeepsItsValues) {
    // Values run from 0 to 903, so the count is one more than PuzzleRight.
    EXPECT_EQ(game::kSoundItemCount, 904);
    const std::vector<std::pair<SoundItem, int>> named = {
        {SoundItem::ButtonArrow, 0},        {SoundItem::ButtonLocked, 1},  {SoundItem::Pickup_Gameplay_1, 38},
        {SoundItem::Pickup_Gameplay_2, 39}, {SoundItem::Pickup_Gameplay_3, 40}, {SoundItem::ZoomZoneOpen, 50},
        {SoundItem::Comic_Env_MusicEnv, 55}, {SoundItem::A1_Book, 144}, {SoundItem::Click_Anywhere_Sallowmere, 361},
        {SoundItem::StoryAudio_72_4, 896}, {SoundItem::PuzzlePress, 897}, {SoundItem::PuzzleRight, 903},
    };
    for (const auto& [item, value] : named) {
        EXPECT_EQ(static_cast<int>(item), value);
        EXPECT_EQ(game::soundItemFromName(game::soundItemName(item)), item);
    }
    EXPECT_FALSE(game::soundItemFromName("a1_book")); // case counts
    EXPECT_FALSE(game::soundItemFromName("A1"));
    // 904 is the first value past the list and has no name; the look-up must cope with it and not
    // read beyond its table.
    EXPECT_EQ(game::soundItemName(static_cast<SoundItem>(904)), "");
}

TEST_F(SoundManagerTest, PoolsByLabelAndReleasesAKindAtTheNextLoad) {
    engine::LogCapture log;
    SoundManager* sounds = makeManager();
    // Gives the interface sounds time to be pooled before a level is loaded.
    frames(10);
    EXPECT_TRUE(sounds->IsPooled("ButtonArrow"));
    loadLevel(*sounds, "A1");
    engine::AudioSystem& audio = engine::AudioSystem::of(engine->loop());

    // One source per identifier on a child named after the clip, routed by kind.
    engine::AudioSource& book = pooled(*sounds, SoundItem::A1_Book);
    EXPECT_EQ(book.gameObject()->name(), "A1_Book");
    EXPECT_EQ(book.gameObject()->parent(), sounds->gameObject());
    EXPECT_EQ(book.outputAudioMixerGroup, "LevelSounds");
    EXPECT_FALSE(book.isPlaying());
    EXPECT_FLOAT_EQ(sounds->GetSoundLength(SoundItem::A1_Book), 1.5f); // the first copy stays
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "A1_Book is pooled already"));
    EXPECT_EQ(pooled(*sounds, SoundItem::Comic_Env_MusicEnv).outputAudioMixerGroup, "Music");
    EXPECT_EQ(pooled(*sounds, SoundItem::ButtonArrow).outputAudioMixerGroup, "UISounds");

    // A clip that names no sound and one that does not decode are left out,
    // and neither holds its samples.
    EXPECT_FALSE(sounds->IsPooled("Door_Squeak"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "failed to load clip at path: Sounds/A1/Broken"));
    const std::vector<std::string> kinds = {"ButtonArrow", "Pickup_Gameplay_1", "Pickup_Gameplay_2",
                                            "Pickup_Gameplay_3", "A1_Book", "A1_Coin", "Comic_Env_MusicEnv"};
    for (const std::string& name : kinds) EXPECT_TRUE(sounds->IsPooled(name)) << name;
    // The exact size also catches a clip that was pooled though it should have been left out.
    EXPECT_EQ(sounds->mySoundPool.size(), kinds.size());
    // Seven pooled clips and the menu music make 8. A refused clip, or the second copy of A1_Book,
    // would raise the number if its samples were still held.
    const size_t held = audio.clips().loadedCount();
    EXPECT_EQ(held, kinds.size() + 1); // and the menu music

    // The next level releases the level's sources and clips; interface
    // sounds stay, the world's music comes again.
    const engine::AudioClipHandle bookClip = book.clipHandle();
    // Left playing on purpose, so the release has to deal with a source that is in use.
    book.play();
    loadLevel(*sounds, "A2");
    EXPECT_FALSE(sounds->IsPooled("A1_Book"));
    EXPECT_FALSE(sounds->IsPooled("A1_Coin"));
    EXPECT_EQ(audio.clips().get(bookClip), nullptr);
    EXPECT_EQ(world().find("Sounds/A1_Book"), nullptr);
    EXPECT_TRUE(sounds->IsPooled("A2_Box"));
    EXPECT_TRUE(sounds->IsPooled("ButtonArrow"));
    EXPECT_TRUE(sounds->IsPooled("Comic_Env_MusicEnv"));
    // Four interface sounds, A2_Box, the world's music and the menu music: 7 clips.
    EXPECT_EQ(audio.clips().loadedCount(), 4u + 1 + 1 + 1);
}

TEST_F(SoundManagerTest, PlaysStopsAndRevolumesByIdentifierAndSkipsWhatIsNotPooled) {
    SoundManager* sounds = makeManager();
    loadLevel(*sounds, "A1");
    engine::AudioSource& coin = pooled(*sounds, SoundItem::A1_Coin);

    // After the identifier come the loop flag, the volume and the second to start from, as the
    // checks below show.
    sounds->PlaySound(SoundItem::A1_Coin, true, 0.5f, 0.25f);
    EXPECT_TRUE(coin.isPlaying());
    EXPECT_TRUE(coin.loop);
    EXPECT_FLOAT_EQ(coin.volume, 0.5f);
    EXPECT_NEAR(coin.time(), 0.25f, 1e-4f);
    seconds(0.1);
    // Playing again restarts the one source; the loop flag and volume stay.
    sounds->PlaySound(SoundItem::A1_Coin);
    EXPECT_NEAR(coin.time(), 0.0f, 1e-4f);
    EXPECT_TRUE(coin.loop);
    sounds->ChangeVolume(SoundItem::A1_Coin, 0.8f);
    EXPECT_FLOAT_EQ(coin.volume, 0.8f);
    sounds->StopSound(SoundItem::A1_Coin);
    EXPECT_FALSE(coin.isPlaying());

    sounds->PlaySound(SoundItem::A1_Coin);
    // The loop flag is still set from the first play, so the sound can't run out by itself and
    // only the timed stop can end it.
    sounds->StopSoundAfter(SoundItem::A1_Coin, 0.5f);
    seconds(0.45);
    EXPECT_TRUE(coin.isPlaying());
    seconds(0.1);
    EXPECT_FALSE(coin.isPlaying());

    sounds->PlaySound(SoundItem::A1_Book);
    sounds->PlaySound(SoundItem::ButtonArrow);
    // Ends the level sound and the interface sound alike.
    sounds->StopAllSounds();
    EXPECT_TRUE(playing(*sounds).empty());

    // Not pooled: nothing happens, nothing is said.
    engine::LogCapture log;
    // B1_Spray is a valid identifier, but level A1 brings no clip for it.
    sounds->PlaySound(SoundItem::B1_Spray);
    sounds->FadeInSound(SoundItem::B1_Spray, 1, true, 1);
    sounds->FadeOutSound(SoundItem::B1_Spray, 1);
    sounds->ChangeVolume(SoundItem::B1_Spray, 0.3f);
    EXPECT_EQ(sounds->GetSoundLength(SoundItem::B1_Spray), 0.0f);
    // A caller gets null for a sound that isn't pooled and has to check before using the source.
    EXPECT_EQ(sounds->GetSoundFromID(SoundItem::B1_Spray), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SoundManagerTest, FadesRampPerFrameAndAFadeOutPutsTheVolumeBack) {
    SoundManager* sounds = makeManager();
    loadLevel(*sounds, "A1");
    engine::AudioSource& book = pooled(*sounds, SoundItem::A1_Book);

    // 0.5 s at 60 frames a second: 30 steps of 1/30 of the target.
    sounds->FadeInSound(SoundItem::A1_Book, 0.5f, true, 0.6f);
    EXPECT_TRUE(book.loop);
    EXPECT_TRUE(book.isPlaying());
    // The source plays from the first moment at volume zero, and the ramp does the rest.
    EXPECT_FLOAT_EQ(book.volume, 0.0f);
    for (int frame = 1; frame < 30; ++frame) {
        frames(1);
        // At frame 15 the volume is 0.6 * 15 / 30 = 0.3.
        ASSERT_NEAR(book.volume, 0.6f * static_cast<float>(frame) / 30, 1e-4f) << frame;
    }
    // The loop ends after 29 frames; two more leave room for the last step to land on either side
    // of the 0.5 s mark.
    frames(2);
    EXPECT_FLOAT_EQ(book.volume, 0.6f);

    sounds->FadeOutSound(SoundItem::A1_Book, 0.5f);
    for (int frame = 1; frame < 30; ++frame) {
        frames(1);
        ASSERT_NEAR(book.volume, 0.6f * (1 - static_cast<float>(frame) / 30), 1e-4f) << frame;
    }
    frames(2);
    EXPECT_FALSE(book.isPlaying());
    // The volume is restored after the stop; otherwise a later PlaySound that gives no volume
    // would be silent.
    EXPECT_FLOAT_EQ(book.volume, 0.6f);

    // The delayed fade-out starts from the volume at the end of its wait.
    sounds->PlaySound(SoundItem::A1_Book);
    // The fade length comes first and the wait second: the fade starts 1 s from now and lasts 0.5
    // s.
    sounds->FadeOutSoundAfter(SoundItem::A1_Book, 0.5f, 1.0f);
    seconds(0.5);
    sounds->ChangeVolume(SoundItem::A1_Book, 0.9f);
    seconds(0.5);
    // 15 frames are 0.25 s, half the fade, so 0.9 has come down to 0.45. Had the volume been taken
    // at the call, it would be 0.3.
    frames(15);
    EXPECT_NEAR(book.volume, 0.45f, 0.05f);
    seconds(0.5);
    EXPECT_FALSE(book.isPlaying());
    // What comes back is the changed volume and not the 0.6 from the time of the call.
    EXPECT_FLOAT_EQ(book.volume, 0.9f);
}

TEST_F(SoundManagerTest, PickupSoundsCycleAndReactionSoundsFollowTheirEntry) {
    SoundManager* sounds = makeManager();
    loadLevel(*sounds, "A1");
    const std::vector<SoundItem> cycle = {SoundItem::Pickup_Gameplay_1, SoundItem::Pickup_Gameplay_2,
                                          SoundItem::Pickup_Gameplay_3, SoundItem::Pickup_Gameplay_1};
    for (SoundItem expected : cycle) {
        // Clears the previous pickup sound, so the list below holds only the one just started. The
        // fourth round shows the wrap back to the first.
        sounds->StopAllSounds();
        sounds->PlayCollectSound();
        EXPECT_EQ(playing(*sounds), std::vector<SoundItem>{expected});
    }

    struct Case {
        const char* name;
        game::ReactionSound entry;
        float after;        // seconds later
        bool playingAfter;
        float volumeAfter;
    };
    // Starting 0.5 s into a clip of 1.5 s leaves 1 s to play, more than the longest check below
    // needs.
    game::ReactionSound plain{.soundItem = "A1_Book", .soundVolume = 0.7f, .startSoundFromFrame = 0.5f};
    game::ReactionSound stopAfter = plain;
    stopAfter.disableSoundAfter = 0.3f;
    game::ReactionSound fadeIn = plain;
    fadeIn.fadeInSound = true;
    fadeIn.fadeInSoundLength = 0.5f;
    // The wait of 0.2 s and the fade of 0.2 s end at 0.4 s, before the check at 0.5 s. The stop
    // after 5 s would leave the looped sound playing then, which tells the two apart.
    game::ReactionSound fadeOut = plain;
    fadeOut.loopSound = true;
    fadeOut.fadeOutSound = true;
    fadeOut.fadeOutSoundLength = 0.2f;
    fadeOut.fadeOutSoundAfter = 0.2f;
    fadeOut.disableSoundAfter = 5; // the fade-out wins
    const std::vector<Case> cases = {
        {"plain", plain, 0.2f, true, 0.7f},
        {"stop after", stopAfter, 0.4f, false, 0.7f},
        {"fade in, half way", fadeIn, 0.25f, true, 0.35f},
        {"fade out after", fadeOut, 0.5f, false, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second sound runs alongside, to show that an entry without stopOtherSounds leaves it
        // alone.
        sounds->PlaySound(SoundItem::A1_Coin);
        sounds->PlayReactionSound(c.entry);
        engine::AudioSource& book = pooled(*sounds, SoundItem::A1_Book);
        EXPECT_TRUE(book.isPlaying());
        EXPECT_TRUE(sounds->GetSoundFromID(SoundItem::A1_Coin)->isPlaying()); // others go on
        EXPECT_EQ(book.loop, c.entry.loopSound);
        if (!c.entry.fadeInSound) {
            EXPECT_NEAR(book.time(), 0.5f, 1e-4f);
        }
        seconds(c.after);
        EXPECT_EQ(book.isPlaying(), c.playingAfter);
        EXPECT_NEAR(book.volume, c.volumeAfter, 0.02f);
        sounds->StopAllSounds();
        // Lets a fade or timer of this case run out, such as the 0.25 s left of the fade-in,
        // before the next case starts the same source.
        seconds(0.6);
    }

    game::ReactionSound alone = plain;
    alone.stopOtherSounds = true;
    sounds->PlaySound(SoundItem::A1_Coin);
    sounds->PlayReactionSound(alone);
    EXPECT_EQ(playing(*sounds), std::vector<SoundItem>{SoundItem::A1_Book});
    // Takes the same entry that started the sound and stops the item it names.
    sounds->StopReactionSound(alone);
    EXPECT_TRUE(playing(*sounds).empty());

    engine::LogCapture log;
    sounds->PlayReactionSound({.soundItem = "Door_Squeak"});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Door_Squeak"));
    EXPECT_TRUE(playing(*sounds).empty());
}

TEST_F(SoundManagerTest, MusicCrossFadesBetweenMenuAndLevelPerFrame) {
    SoundManager* sounds = makeManager();
    engine::AudioSource& menu = *sounds->menuMusicSource;
    engine::AudioSource& level = *sounds->worldMusicSource;
    // Time for the menu clip to be loaded before it is asked to play.
    frames(10);

    sounds->MainMenuStarted();
    EXPECT_TRUE(sounds->IsInMainMenu());
    EXPECT_FALSE(menu.isPlaying()); // 0.1 s later
    seconds(0.1);
    // One frame beyond the 0.1 s, so the check doesn't depend on which side of it the last step
    // fell.
    frames(1);
    EXPECT_TRUE(menu.isPlaying());
    seconds(1);
    EXPECT_FLOAT_EQ(menu.volume, 1.0f);

    // "Room A1" asks for "A1". Once its clip is in, the two fade across in
    // 1 s, sampled every frame.
    auto a1 = makeLevel("A1");
    sounds->EnteredLevel(a1);
    EXPECT_FALSE(sounds->IsInMainMenu());
    // The clip loads over several frames and the cross-fade begins when it is in, so frames are
    // counted from here and not from EnteredLevel.
    until([&] { return static_cast<bool>(level.clipHandle()); });
    ASSERT_NEAR(level.clipLength(), 3.0f, 1e-3f);
    for (int frame = 1; frame < 60; ++frame) {
        frames(1);
        const float t = static_cast<float>(frame) / 60;
        // The two volumes add up to 1 in each frame: at frame 15 the menu is at 0.75 and the level
        // at 0.25.
        ASSERT_NEAR(menu.volume, 1 - t, 1e-3f) << frame;
        ASSERT_NEAR(level.volume, t, 1e-3f) << frame;
        // The level music joins 0.1 s late: its volume climbs from frame 1, but the source plays
        // only from frame 6.
        ASSERT_EQ(level.isPlaying(), frame >= 6) << frame;
    }
    frames(2);
    EXPECT_FALSE(menu.isPlaying());
    EXPECT_FLOAT_EQ(menu.volume, 1.0f); // back for the next play
    EXPECT_FLOAT_EQ(level.volume, 1.0f);

    // The same level again keeps its music running.
    const int64_t at = level.timeSamples();
    sounds->EnteredLevel(a1);
    frames(10);
    EXPECT_GT(level.timeSamples(), at);
    EXPECT_TRUE(level.isPlaying());

    // Leaving: back to the menu music, also cut short by a second leave.
    sounds->ExitedLevel();
    EXPECT_TRUE(sounds->IsInMainMenu());
    frames(30);
    // Half a second into the 1 s fade back to the menu.
    EXPECT_NEAR(level.volume, 0.5f, 0.02f);
    EXPECT_TRUE(menu.isPlaying());
    frames(32);
    EXPECT_FALSE(level.isPlaying());

    // After leaving, the same level loads its music again.
    const engine::AudioClipHandle first = level.clipHandle();
    sounds->EnteredLevel(a1);
    frames(1);
    EXPECT_NE(level.clipHandle(), first);
    until([&] { return static_cast<bool>(level.clipHandle()); });
    EXPECT_NEAR(level.clipLength(), 3.0f, 1e-3f);
}

// Content holding no level music at all, so no fallback key can match.
class SoundManagerNoMusicTest : public SoundManagerTest {
protected:
    void SetUp() override {
        // Filled before the base SetUp runs, so the content starts with these clips; the menu
        // music is the only music among them.
        extraClips = {{"Music/Menu", 4.0f, {}}};
        SoundManagerTest::SetUp();
    }
};

TEST_F(SoundManagerNoMusicTest, AMissingLevelMusicAndNoFallbackPlayTheMenuMusic) {
    SoundManager* sounds = makeManager();
    frames(10);
    engine::LogCapture log;
    sounds->EnteredLevel(makeLevel("B3"));
    until([&] { return static_cast<bool>(sounds->worldMusicSource->clipHandle()); });
    // Both sources share one clip here: the world source plays the menu's music as its own.
    EXPECT_EQ(sounds->worldMusicSource->clipHandle(), sounds->menuMusicSource->clipHandle());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no music for B3"));
    // Longer than the 1 s cross-fade, so the music is still running when the switch is over.
    seconds(1.2);
    EXPECT_TRUE(sounds->worldMusicSource->isPlaying());
}

class SoundManagerFallbackTest : public SoundManagerTest {
protected:
    void SetUp() override {
        extraClips = {{"Music/Menu", 4.0f, {}}};
        // Ten letters with five digits make 50 keys, and leaving out C2 makes 49 clips. Each is
        // labelled with its key, so a fallback key from A1 to J5 other than C2 finds one.
        for (char letter = 'A'; letter <= 'J'; ++letter)
            for (char digit = '1'; digit <= '5'; ++digit)
                if (std::string{letter, digit} != "C2") extraClips.push_back({std::string("Music/") + letter + digit, 1.0f, {std::string{letter, digit}}});
        SoundManagerTest::SetUp();
    }
};

TEST_F(SoundManagerFallbackTest, ALevelWithoutItsOwnMusicPlaysAFallbackKey) {
    SoundManager* sounds = makeManager();
    frames(10);
    sounds->EnteredLevel(makeLevel("C2"));
    until([&] { return static_cast<bool>(sounds->worldMusicSource->clipHandle()); });
    ASSERT_TRUE(sounds->worldMusicSource->clipHandle());
    EXPECT_NE(sounds->worldMusicSource->clipHandle(), sounds->menuMusicSource->clipHandle());
    // 1 s is the length of the level clips; the menu music lasts 4 s, so the length tells which of
    // them was loaded.
    EXPECT_NEAR(sounds->worldMusicSource->clipLength(), 1.0f, 1e-3f);
}

TEST_F(SoundManagerTest, SoundMusicAndVibrationSwitchesPersistAcrossStarts) {
    // Switched on beforehand, so that the first start turning it off can be seen.
    game::VibrationController::vibrationOn = true;
    makeManager();
    // The first start writes the keys on and vibration off.
    EXPECT_EQ(store().getString(SoundManager::kSetUpKey), "sss");
    EXPECT_EQ(store().getString(SoundManager::kMusicKey), "sss");
    EXPECT_EQ(store().getString(SoundManager::kSoundKey), "sss");
    EXPECT_EQ(store().getInt(SoundManager::kEasyModeKey, -1), 0);
    // A switch that is off is a key that is absent, so a later start must not take the absence for
    // a first start.
    EXPECT_FALSE(store().hasKey(SoundManager::kVibrationKey));
    EXPECT_FALSE(game::VibrationController::vibrationOn);
    EXPECT_TRUE(SoundManager::musicOn && SoundManager::soundOn);

    struct Case {
        bool music, sound, vibration;
    };
    // Across the three cases each switch is stored both on and off, and no two cases agree on all
    // three.
    for (const Case& c : {Case{false, true, true}, Case{true, false, false}, Case{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.music << c.sound << c.vibration);
        SoundManager::instance->SetMusic(c.music);
        SoundManager::instance->SetSound(c.sound);
        SoundManager::instance->SetVibration(c.vibration);
        EXPECT_EQ(store().hasKey(SoundManager::kMusicKey), c.music);
        store().save();
        restartEngine();
        // After the restart the old loader pointer is dropped and the static game state reset, so
        // the values read below have to come from the saved store and not from memory.
        loader = nullptr;
        game::resetGameState();
        makeManager();
        EXPECT_EQ(SoundManager::musicOn, c.music);
        EXPECT_EQ(SoundManager::soundOn, c.sound);
        EXPECT_EQ(game::VibrationController::vibrationOn, c.vibration);
    }

    // Easy mode is kept as a number, unlike the other switches, and takes effect at the next
    // start.
    store().setInt(SoundManager::kEasyModeKey, 1);
    store().save();
    restartEngine();
    loader = nullptr;
    game::resetGameState();
    makeManager();
    EXPECT_TRUE(game::Constants::easyModeOn);
}

TEST_F(SoundManagerTest, ALaterManagerDestroysItself) {
    SoundManager* first = makeManager();
    auto* second = world().createObject("Second")->addComponent<SoundManager>();
    frames(1);
    EXPECT_EQ(SoundManager::instance.get(), first);
    // The pointer is only compared and never followed, because its object may be gone by now.
    // Either result is accepted as long as the first manager remains the instance.
    EXPECT_TRUE(second == nullptr || world().find("Second") == nullptr);
}
