#pragma once
// Loads the game's sound clips into one pool keyed by clip name (the last
// part of its content address): the interface clips listed in uiSoundClips
// once at start, the level's sound effects (labels: level name and
// "FXSounds") and the world's music (labels: world name and "Music") at each
// level load, each load replacing the clips of its kind. It tells the level
// loader when the interface clips and the level's sound effects are in,
// also when a clip or the look-up fails (logged). A later request of the
// same kind supersedes a running one. It keeps the clips; it plays none.
//
// The first manager becomes `instance` and survives scene loads; a later one
// destroys its object when it wakes.

#include "game/level/LevelStatics.h"

#include "engine/content/AudioClip.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/ContentRef.h"
#include "game/level/SingleLevel.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

class SoundManager : public engine::Behaviour {
public:
    enum class SoundType { Music = 0, LevelSounds = 1, UISounds = 2 };

    struct PooledClip {
        engine::AudioClip clip;
        SoundType type = SoundType::LevelSounds;
        engine::AsyncOperation<engine::AudioClip> load; // released with the entry
    };

    static inline engine::Handle<SoundManager>& instance = levelStatics.soundManager;

    std::vector<engine::ContentRef> uiSoundClips; // the interface clips
    std::map<std::string, PooledClip> mySoundPool;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void LoadUISoundsFromDisk();
    void LoadSoundsForLevel(const std::string& levelName);
    void LoadMusicForWorld(SingleLevel::Worlds world);

    bool IsPooled(const std::string& clipName) const { return mySoundPool.count(clipName) > 0; }
    float GetSoundLength(const std::string& clipName) const; // 0 when not pooled

private:
    engine::Routine LoadUISounds();
    engine::Routine LoadSounds(std::vector<std::string> labels, SoundType type, uint64_t generation);
    void Pool(const engine::AsyncOperation<engine::AudioClip>& load, SoundType type);
    void ReleaseKind(SoundType type);
    uint64_t& GenerationOf(SoundType type);

    bool destroyThis_ = false;
    uint64_t levelSoundsGeneration_ = 0;
    uint64_t musicGeneration_ = 0;
    uint64_t uiSoundsGeneration_ = 0;
};

} // namespace game
