/*
 * Keeps three flags about the game's state and sends each change down one path: Inputs joins the
 * flags with the two switches, ChooseMixerSnapshot picks from them, and SnapshotName gives the
 * name handed to the mixer. The mixer moves only through MoveToSnapshot, so code that writes the
 * switches directly must follow up with SoundSettingsChanged or MoveToSnapshot.
 */
#include "game/level/audio/MixerController.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace game {

namespace {
constexpr const char* kTag = "MixerController";
} // namespace

void MixerController::awake() {
    if (!instance) instance = this;
    ValidateSnapshots();
}

void MixerController::onDestroy() {
    // A later controller that did not get the slot must leave it alone when it goes.
    if (instance.get() == this) instance = nullptr;
}

const std::string& MixerController::SnapshotName(MixerSnapshot snapshot) const {
    // The order must match the enumerators of MixerSnapshot, whose value is the index below.
    const std::array<const std::string*, kMixerSnapshotCount> names{
        &standardSnapshot, &musicOffSnapshot,    &soundOffSnapshot,    &allOffSnapshot,
        &allOnGameplayOff, &soundOnGameplayOff,  &allOnLevelDone,      &musicOnLevelDone,
        &allOnLevelDoneMusic, &musicOnLevelDoneMusic,
    };
    return *names[static_cast<size_t>(snapshot)];
}

MixerInputs MixerController::Inputs() const {
    return {audioStatics.musicOn, audioStatics.soundOn, levelDoneActive_, levelDoneSoundsActive_, gameplayStarted_};
}

bool MixerController::ValidateSnapshots() const {
    engine::AudioSystem* audio = engine::AudioSystem::current();
    if (!audio) return false;
    bool all = true;
    for (int i = 0; i < kMixerSnapshotCount; ++i) {
        const std::string& name = SnapshotName(static_cast<MixerSnapshot>(i));
        if (audio->mixer().hasSnapshot(name)) continue;
        engine::Log::error(kTag, "the mixer has no snapshot \"" + name + "\"; moving to it does nothing");
        all = false;
    }
    return all;
}

void MixerController::MoveToSnapshot() {
    engine::AudioSystem* audio = engine::AudioSystem::current();
    if (!audio) return;
    const MixerChoice choice = ChooseMixerSnapshot(Inputs());
    audio->mixer().transitionToSnapshot(SnapshotName(choice.snapshot), choice.seconds);
}

void MixerController::GamePlayStarted() {
    gameplayStarted_ = true;
    MoveToSnapshot();
}

void MixerController::GamePlayEnded() {
    gameplayStarted_ = false;
    MoveToSnapshot();
}

void MixerController::LevelDoneActive(bool active) {
    // Passing false leaves the sounds flag as it is; the table does not read that flag while no
    // level-done moment is active.
    if (active) levelDoneSoundsActive_ = true;
    levelDoneActive_ = active;
    MoveToSnapshot();
}

void MixerController::LevelDoneSoundsEnded() {
    levelDoneSoundsActive_ = false;
    MoveToSnapshot();
}

void MixerController::BlockMusicForSeconds(float seconds) {
    if (audioStatics.soundOn) LevelDoneActive(true);
    // Dropping the waiting call lets the latest length count: 3 seconds asked at 0 and again at 2
    // end at 5, not at 3.
    cancelInvoke("UnblockMusic");
    invoke("UnblockMusic", seconds);
}

void MixerController::UnblockMusic() {
    // levelDoneActive_ stays set here, so the choice moves on to the level-done music snapshot and
    // not back to the gameplay one.
    levelDoneSoundsActive_ = false;
    MoveToSnapshot();
}

void MixerController::UnblockMusicComic() {
    levelDoneActive_ = false;
    levelDoneSoundsActive_ = false;
    MoveToSnapshot();
}

void MixerController::BlockSoundsForAds() {
    // Block and unblock must come in pairs, since a second block would save the muted switches
    // over the real ones.
    soundStateBeforeAds_ = audioStatics.soundOn;
    musicStateBeforeAds_ = audioStatics.musicOn;
    audioStatics.soundOn = false;
    audioStatics.musicOn = false;
    MoveToSnapshot();
}

void MixerController::UnblockSoundsForAds() {
    audioStatics.soundOn = soundStateBeforeAds_;
    audioStatics.musicOn = musicStateBeforeAds_;
    MoveToSnapshot();
}

void MixerController::SoundSettingsChanged() { MoveToSnapshot(); }

} // namespace game
