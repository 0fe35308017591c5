#pragma once
// Moves the audio mixer to the snapshot that fits the sound and music
// switches and the game's state (gameplay on screen, a level-done moment,
// that moment's own sounds), by the rule of ChooseMixerSnapshot. The ten
// snapshot names are checked against the mixer when it wakes; a missing one
// is logged and its transitions are skipped. An advert mutes both switches
// for its length without touching the stored settings.
//
// The first one woken is `instance`; it must wake before the sound manager.

#include "game/level/audio/AudioStatics.h"
#include "game/level/audio/MixerSnapshotTable.h"

#include "engine/core/Behaviour.h"

#include <array>
#include <string>

namespace game {

class MixerController : public engine::Behaviour {
public:
    static inline engine::Handle<MixerController>& instance = audioStatics.mixerController;

    std::string standardSnapshot = "Standard";
    std::string musicOffSnapshot = "MusicOff";
    std::string soundOffSnapshot = "SoundOff";
    std::string allOffSnapshot = "AllOff";
    std::string allOnGameplayOff = "AllOnGameplayOff";
    std::string soundOnGameplayOff = "SoundOnGameplayOff";
    std::string allOnLevelDone = "AllOnLevelDone";
    std::string musicOnLevelDone = "MusicOnLevelDone";
    std::string allOnLevelDoneMusic = "AllOnLevelDoneMusic";
    std::string musicOnLevelDoneMusic = "MusicOnLevelDoneMusic";

    void awake() override;
    void onDestroy() override;

    void MoveToSnapshot();
    void GamePlayStarted();
    void GamePlayEnded();
    void LevelDoneActive(bool active);
    void LevelDoneSoundsEnded();
    void BlockMusicForSeconds(float seconds);
    void UnblockMusic();
    void UnblockMusicComic();
    void BlockSoundsForAds();
    void UnblockSoundsForAds();
    void SoundSettingsChanged();

    const std::string& SnapshotName(MixerSnapshot snapshot) const;
    MixerInputs Inputs() const;
    // Every snapshot name the mixer lacks was logged; false when one is.
    bool ValidateSnapshots() const;

private:
    bool gameplayStarted_ = false;
    bool levelDoneActive_ = false;
    bool levelDoneSoundsActive_ = false;
    bool soundStateBeforeAds_ = false;
    bool musicStateBeforeAds_ = false;
};

} // namespace game
