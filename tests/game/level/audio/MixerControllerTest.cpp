// The mixer chooser: the snapshot table on every row, the level-done moment
// with its timed unblock, the advert mute, and the shipped mixer holding all
// ten snapshots.
#include "support/LevelTestUtil.h"

#include "engine/audio/AudioSystem.h"
#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundManager.h"

using namespace level_test;
using game::MixerChoice;
using game::MixerInputs;
using S = game::MixerSnapshot;

// Checks the choice of mixer snapshot twice over: first as a pure function of five switches, then
// through a MixerController on the shipped content. The table test goes through all 32 inputs and
// needs exactly one row to match each, so a gap or an overlap in the rows fails as well as a wrong
// result. The controller tests change the static musicOn and soundOn switches or call the
// controller's event methods, then read the mixer's current snapshot by name. A switch set
// directly does not move the mixer; it takes effect at the next call that chooses again.
TEST(MixerSnapshotTable, EveryRowPicksItsSnapshotAndBlendTime) {
    // music, sound, level done, its sounds, gameplay; every "any" cell is tried both ways.
    struct Row {
        int music, sound, levelDone, doneSounds, gameplay; // -1: any
        S snapshot;
        float seconds;
    };
    // A -1 cell doubles the inputs a row stands for: the first row covers 2, the SoundOff row 4
    // and the last row 8. In order the rows cover 2, 2, 2, 2, 4, 2, 2, 4, 4 and 8, which makes 32.
    const std::vector<Row> rows = {
        {1, 1, 0, -1, 1, S::Standard, 0.3f},
        {1, 1, 0, -1, 0, S::AllOnGameplayOff, 0.3f},
        {1, 1, 1, 1, -1, S::AllOnLevelDone, 0.1f},
        {1, 1, 1, 0, -1, S::AllOnLevelDoneMusic, 0.3f},
        {1, 0, 0, -1, -1, S::SoundOff, 0.3f},
        {1, 0, 1, 1, -1, S::MusicOnLevelDone, 0.1f},
        {1, 0, 1, 0, -1, S::MusicOnLevelDoneMusic, 0.1f},
        {0, 1, -1, -1, 1, S::MusicOff, 0.3f},
        {0, 1, -1, -1, 0, S::SoundOnGameplayOff, 0.3f},
        {0, 0, -1, -1, -1, S::AllOff, 0.3f},
    };
    int covered = 0;
    for (int bits = 0; bits < 32; ++bits) {
        // Bit 0 is music and bit 4 is gameplay, in the order of the Row fields. For bits = 5 music
        // and level done are on and the rest off, which picks MusicOnLevelDoneMusic over 0.1 s.
        const int v[5] = {bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1, (bits >> 4) & 1};
        // Filled by position, so the fields of MixerInputs have to keep the same order as the
        // row's cells.
        const MixerInputs in{v[0] == 1, v[1] == 1, v[2] == 1, v[3] == 1, v[4] == 1};
        int matches = 0;
        for (const Row& r : rows) {
            const int cells[5] = {r.music, r.sound, r.levelDone, r.doneSounds, r.gameplay};
            bool match = true;
            for (int i = 0; i < 5; ++i) match = match && (cells[i] < 0 || cells[i] == v[i]);
            if (!match) continue;
            ++matches;
            EXPECT_EQ(game::ChooseMixerSnapshot(in), (MixerChoice{r.snapshot, r.seconds})) << "inputs " << bits;
        }
        EXPECT_EQ(matches, 1) << "inputs " << bits; // the rows cover every input once
        covered += matches;
    }
    EXPECT_EQ(covered, 32);
}

// Uses the shipped content because the snapshots and groups under test are defined there; the path
// has to be set before the engine starts.
class MixerControllerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        shippedContent = fs::path(DESKBOUND_SOURCE_DIR) / "content";
        startEngine();
        mixer = add<game::MixerController>("Mixer");
    }
    engine::AudioMixer& audioMixer() { return engine::AudioSystem::of(engine->loop()).mixer(); }
    std::string current() { return audioMixer().currentSnapshot(); }
    float musicDb() { return audioMixer().groupVolumeDb(audioMixer().findGroup("Music")); }

    game::MixerController* mixer = nullptr;
};

TEST_F(MixerControllerTest, TheShippedMixerHoldsEverySnapshotAndABadNameIsLogged) {
    EXPECT_TRUE(mixer->ValidateSnapshots());
    engine::LogCapture log;
    mixer->allOffSnapshot = "Nothing";
    EXPECT_FALSE(mixer->ValidateSnapshots());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no snapshot \"Nothing\""));
    // With both switches off the table picks AllOff, the very snapshot whose name was just
    // spoiled.
    game::SoundManager::musicOn = false;
    game::SoundManager::soundOn = false;
    mixer->MoveToSnapshot(); // skipped, the mixer stays where it was
    EXPECT_EQ(current(), "Normal");
}

TEST_F(MixerControllerTest, TheMixerBlendsToTheChosenSnapshotOverItsTime) {
    mixer->GamePlayStarted();
    EXPECT_EQ(current(), "Standard");
    game::SoundManager::musicOn = false;
    mixer->SoundSettingsChanged();
    EXPECT_EQ(current(), "MusicOff");
    // 0.3 s, linear in decibels: half way after 0.15 s.
    frames(9);
    // Half way from 0 to -80 dB. One frame moves the level by about 4.4 dB, so the tolerance of 3
    // is less than a frame.
    EXPECT_NEAR(musicDb(), -40, 3);
    // 19 frames in total, one more than the 18 that 0.3 s takes.
    frames(10);
    EXPECT_NEAR(musicDb(), -80, 1e-3);
    // Music is still off, so only the gameplay cell changes and the choice moves between the two
    // music-off rows.
    mixer->GamePlayEnded();
    EXPECT_EQ(current(), "SoundOnGameplayOff");
}

TEST_F(MixerControllerTest, ALevelDoneMomentBlocksTheMusicUntilItsSoundsEnd) {
    mixer->GamePlayStarted();
    mixer->LevelDoneActive(true);
    EXPECT_EQ(current(), "AllOnLevelDone");
    mixer->LevelDoneSoundsEnded();
    // The level-done moment goes on; only its sounds are over, which lets the music back in.
    EXPECT_EQ(current(), "AllOnLevelDoneMusic");
    mixer->LevelDoneActive(false);
    EXPECT_EQ(current(), "Standard");

    // Two blocks 2 s apart: the moment's sounds end 3.5 s after the second.
    mixer->BlockMusicForSeconds(3.5f);
    seconds(2);
    mixer->BlockMusicForSeconds(3.5f);
    // 5.4 s after the first block. Its own 3.5 s ran out long before, so the second block must
    // have replaced that timer; the end comes at 2 + 3.5 = 5.5 s.
    seconds(3.4);
    EXPECT_EQ(current(), "AllOnLevelDone");
    seconds(0.2);
    EXPECT_EQ(current(), "AllOnLevelDoneMusic");
    mixer->UnblockMusicComic();
    EXPECT_EQ(current(), "Standard");

    // With sound effects off a block does not start the moment, but still unblocks.
    game::SoundManager::soundOn = false;
    mixer->BlockMusicForSeconds(1);
    // Still the old snapshot although sound is now off, as this block chooses nothing. The timed
    // unblock is what chooses again and arrives at SoundOff.
    EXPECT_EQ(current(), "Standard");
    seconds(1.1);
    EXPECT_EQ(current(), "SoundOff");
}

TEST_F(MixerControllerTest, AnAdvertMutesEverythingAndPutsTheSwitchesBack) {
    engine::SettingsStore& settings = store();
    // Put in the store by hand, so that the later check can tell whether the mute removed it.
    settings.setString(game::SoundManager::kMusicKey, "sss");
    mixer->GamePlayStarted();
    // One switch is off before the advert, so putting them back can't be confused with turning
    // both on.
    game::SoundManager::soundOn = false;
    mixer->LevelDoneActive(true);
    EXPECT_EQ(current(), "MusicOnLevelDone");
    mixer->BlockSoundsForAds();
    EXPECT_EQ(current(), "AllOff");
    EXPECT_FALSE(game::SoundManager::musicOn);
    EXPECT_TRUE(settings.hasKey(game::SoundManager::kMusicKey)); // the stored switch is untouched
    mixer->UnblockSoundsForAds();
    EXPECT_TRUE(game::SoundManager::musicOn);
    EXPECT_FALSE(game::SoundManager::soundOn);
    // The level-done moment has to survive the advert too, or this would be SoundOff.
    EXPECT_EQ(current(), "MusicOnLevelDone");
}

TEST_F(MixerControllerTest, SoundSettingsMoveTheMixerThroughTheSoundManager) {
    auto* sounds = add<game::SoundManager>("Sounds");
    mixer->GamePlayStarted();
    // The test sets no link between the manager and the mixer; the setter must reach the
    // controller by itself and move it at once.
    sounds->SetMusic(false);
    EXPECT_EQ(current(), "MusicOff");
    sounds->SetSound(false);
    EXPECT_EQ(current(), "AllOff");
    sounds->SetMusic(true);
    sounds->SetSound(true);
    EXPECT_EQ(current(), "Standard");
}
