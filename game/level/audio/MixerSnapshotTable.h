#pragma once
// Which of the ten mixer snapshots is heard, and the blend time to it, from
// the music and sound switches and the three game states. With music off the
// level-done states do not count; with both off everything is silent.

#include <string_view>

namespace game {

enum class MixerSnapshot {
    Standard, MusicOff, SoundOff, AllOff, AllOnGameplayOff, SoundOnGameplayOff,
    AllOnLevelDone, MusicOnLevelDone, AllOnLevelDoneMusic, MusicOnLevelDoneMusic,
};

constexpr int kMixerSnapshotCount = 10;

struct MixerInputs {
    bool musicOn = true;
    bool soundOn = true;
    bool levelDoneActive = false;
    bool levelDoneSoundsActive = false;
    bool gameplayStarted = false;
};

struct MixerChoice {
    MixerSnapshot snapshot = MixerSnapshot::Standard;
    float seconds = 0.3f;
    bool operator==(const MixerChoice&) const = default;
};

MixerChoice ChooseMixerSnapshot(const MixerInputs& in);

} // namespace game
