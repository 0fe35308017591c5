#pragma once
// Plays every sound of the game by SoundItem. The pool holds one audio source
// per identifier, on its own child object named after the clip and routed to
// the mixer group named after its kind: the interface clips of uiSoundClips
// (once, at start), the level's sound effects (labels: level name and
// "FXSounds") and the world's music (labels: world name and "Music"), each
// level load releasing the clips of its kind first. A clip whose name is no
// identifier, or whose identifier is pooled already, is released at once.
// The loads always tell the level loader when the interface clips and the
// level's effects are in, also when a clip or the look-up fails (logged).
//
// Every play, stop, fade and volume call on an identifier that is not pooled
// does nothing. One source per identifier: playing it again restarts it.
//
// Two music players cross-fade: the menu's and the level's, whose clip is
// found by the level name without "Room ", else by up to ten random keys
// (a letter A to J and a digit 1 to 5), else the menu's clip. ExitedLevel
// cancels the fades, delayed stops and a music look-up; the pool loads go on.
//
// The sound, music and vibration switches live in the settings store as
// presence keys ("SoundOn", "MusicOn", "VibrationOn"); the first start
// writes them on (vibration off) and "EasyModeOn" 0. The mixer chooser picks
// its snapshot again after every change of sound or music.
//
// The first manager becomes `instance` and survives scene loads; a later one
// destroys its object when it wakes. The names of the pooled sounds it
// started, oldest first (the last kPlayedSoundsKept), are in PlayedSounds.

#include "game/level/LevelStatics.h"
#include "game/level/audio/AudioStatics.h"
#include "game/level/audio/ReactionSound.h"
#include "game/level/audio/SoundItem.h"

#include "engine/audio/AudioClipHandle.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AudioClip.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/ContentRef.h"
#include "game/level/SingleLevel.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SoundManager : public engine::Behaviour {
public:
    enum class SoundType { Music = 0, LevelSounds = 1, UISounds = 2 };

    struct AudioSourceWithProperty {
        engine::Handle<engine::AudioSource> audioSource;
        SoundType type = SoundType::LevelSounds;
        engine::AudioClipHandle clip; // released with the entry
    };

    static constexpr const char* kSetUpKey = "SetUpSoundFirstTime";
    static constexpr const char* kMusicKey = "MusicOn";
    static constexpr const char* kSoundKey = "SoundOn";
    static constexpr const char* kVibrationKey = "VibrationOn";
    static constexpr const char* kEasyModeKey = "EasyModeOn";
    static constexpr const char* kPresent = "sss";

    static inline engine::Handle<SoundManager>& instance = levelStatics.soundManager;
    static inline bool& soundOn = audioStatics.soundOn;
    static inline bool& musicOn = audioStatics.musicOn;
    static constexpr size_t kPlayedSoundsKept = 256;
    static const std::vector<std::string>& PlayedSounds() { return audioStatics.playedSounds; }
    static void ClearPlayedSounds() { audioStatics.playedSounds.clear(); }

    std::vector<engine::ContentRef> uiSoundClips; // the interface clips
    engine::Handle<engine::AudioSource> menuMusicSource;
    engine::Handle<engine::AudioSource> worldMusicSource;
    std::map<SoundItem, AudioSourceWithProperty> mySoundPool;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void LoadUISoundsFromDisk();
    void LoadSoundsForLevel(const std::string& levelName);
    void LoadMusicForWorld(SingleLevel::Worlds world);

    void PlaySound(SoundItem item);
    void PlaySound(SoundItem item, bool loop, float volume, float startTime);
    void StopSound(SoundItem item);
    void FadeInSound(SoundItem item, float length, bool loop, float volume);
    void FadeInSound(SoundItem item, float length, float volume);
    void FadeOutSound(SoundItem item, float length);
    void FadeOutSoundAfter(SoundItem item, float length, float delay);
    void StopSoundAfter(SoundItem item, float delay);
    void ChangeVolume(SoundItem item, float volume);
    float GetSoundLength(SoundItem item) const; // 0 when not pooled
    engine::AudioSource* GetSoundFromID(SoundItem item) const;
    void StopAllSounds();
    void PlayCollectSound();
    // A name that is no identifier is logged and skipped.
    void PlayReactionSound(const ReactionSound& entry);
    void StopReactionSound(const ReactionSound& entry);

    // By clip name, for callers holding names from data.
    bool IsPooled(std::string_view clipName) const;
    float GetSoundLength(std::string_view clipName) const;

    void MainMenuStarted();
    void EnteredLevel(const std::shared_ptr<SingleLevel>& level);
    void ExitedLevel();
    bool IsInMainMenu() const { return isInMainMenu_; }

    void SetSound(bool on);
    void SetMusic(bool on);
    void SetVibration(bool on);

private:
    engine::Routine LoadUISounds(uint64_t generation);
    engine::Routine LoadSounds(std::vector<std::string> labels, SoundType type, uint64_t generation);
    engine::Routine PlayMusicForWorld(std::string address);
    engine::Routine TryMusicKey(std::string key);
    void Pool(engine::AsyncOperation<engine::AudioClip> load, SoundType type);
    void ReleaseKind(SoundType type);
    void ReleaseWorldMusic();
    uint64_t& GenerationOf(SoundType type);
    engine::AudioSource* Pooled(SoundItem item) const;
    static void RecordPlayed(SoundItem item);
    void RunPlayback(engine::Routine routine);
    void CancelPlayback();
    void CrossFade(const engine::Handle<engine::AudioSource>& from, const engine::Handle<engine::AudioSource>& to);
    void ReadSettings();
    static void SetSwitch(bool& flag, const char* key, bool on);

    bool destroyThis_ = false;
    int indexCollect_ = 0;
    bool isInMainMenu_ = false;
    std::weak_ptr<SingleLevel> lastEnteredWorld_;
    engine::AudioClipHandle worldMusicHandle_;
    std::vector<engine::RoutineHandle> playback_; // fades, delayed stops, the music look-up
    uint64_t levelSoundsGeneration_ = 0;
    uint64_t musicGeneration_ = 0;
    uint64_t uiSoundsGeneration_ = 0;
};

} // namespace game
