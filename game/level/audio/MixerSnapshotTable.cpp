/*
 * Maps the five inputs to a snapshot and a blend time by testing music first, then sound, then the
 * level-done flags.
 */
#include "game/level/audio/MixerSnapshotTable.h"

namespace game {

namespace {
constexpr float kQuick = 0.1f;
constexpr float kNormal = 0.3f;
} // namespace

MixerChoice ChooseMixerSnapshot(const MixerInputs& in) {
    using S = MixerSnapshot;
    if (!in.musicOn) {
        if (!in.soundOn) return {S::AllOff, kNormal};
        return {in.gameplayStarted ? S::MusicOff : S::SoundOnGameplayOff, kNormal};
    }
    if (in.soundOn) {
        if (!in.levelDoneActive) return {in.gameplayStarted ? S::Standard : S::AllOnGameplayOff, kNormal};
        return in.levelDoneSoundsActive ? MixerChoice{S::AllOnLevelDone, kQuick}
                                        : MixerChoice{S::AllOnLevelDoneMusic, kNormal};
    }
    // With sound off gameplayStarted is not read. Music on and a level-done moment whose sounds
    // have ended give MusicOnLevelDoneMusic in 0.1 seconds.
    if (!in.levelDoneActive) return {S::SoundOff, kNormal};
    return {in.levelDoneSoundsActive ? S::MusicOnLevelDone : S::MusicOnLevelDoneMusic, kQuick};
}

} // namespace game
