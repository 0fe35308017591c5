// The start scene's sounds on the silent backend: the room's music loop and the
// start chime play from the first frames, their positions follow game time,
// and a button press layers the click.
#include "support/OnboardingTestUtil.h"
#include "app/ShippedGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/level/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

engine::AudioSource* sourceAt(app::GameApp& game, const char* path) {
    engine::GameObject* go = game.engine().world().find(path);
    return go ? go->getComponent<engine::AudioSource>() : nullptr;
}

} // namespace

TEST(StartSceneAudioTest, TheMusicAndTheChimePlayAndAButtonClicks) {
    app_test::ShippedGame shipped;
    app::GameApp& game = shipped.game;
    ASSERT_TRUE(game.start());
    engine::AudioSystem& audio = engine::AudioSystem::of(game.engine().loop());
    EXPECT_STREQ(audio.backendName(), "silent");

    // A first start goes straight into Room A1: its music plays on the level's player.
    engine::AudioSource* music = sourceAt(game, "Audio/LevelMusic");
    engine::AudioSource* chime = sourceAt(game, "Audio/StartChime");
    engine::AudioSource* click = sourceAt(game, "Audio/ButtonClick");
    ASSERT_TRUE(music && chime && click);
    for (int i = 0; i < 3000 && (music->framesMixed() == 0 || chime->framesMixed() == 0); ++i) {
        game.frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_GT(music->framesMixed(), 0);
    EXPECT_NEAR(music->clipLength(), 4.0f, 0.01f);
    EXPECT_NEAR(audio.mixer().groupVolumeDb(audio.mixer().findGroup("Music")), 0, 1e-6f); // the mixer asset is in

    // One second of game time (60 headless frames) is one second of music.
    const int64_t at = music->timeSamples();
    for (int i = 0; i < 60; ++i) game.frame();
    const int64_t loopFrames = static_cast<int64_t>(music->clipLength() * engine::AudioSystem::kSampleRate + 0.5f);
    EXPECT_EQ(music->timeSamples(), (at + engine::AudioSystem::kSampleRate) % loopFrames);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(chime->isPlaying()); // 0.8 s, played once
    EXPECT_EQ(chime->framesMixed(), static_cast<int64_t>(0.8 * engine::AudioSystem::kSampleRate));

    // The buttons of the start scene play the click on top of what they do;
    // the dialogs they close and open play their close and open sounds.
    test_support::skipOnboarding(); // the first room opens with it; the HUD comes after
    for (int i = 0; i < 5; ++i) game.frame();
    engine::GameObject* button = game.engine().world().find("HomeButton");
    if (!button) button = game.engine().world().find("PlayButton");
    ASSERT_TRUE(button);
    const size_t voices = audio.voices().voiceCount();
    button->getComponent<engine::Button>()->press();
    // The click is a voice of its own; the close and open sounds play on the
    // dialog sounds' pooled sources, which reuse their voice once they have
    // played (the game screen's own open sound may have played already).
    EXPECT_GE(audio.voices().voiceCount(), voices + 1);
    ASSERT_TRUE(game::SoundManager::instance);
    int dialogSounds = 0;
    for (engine::AudioSource* s : game::SoundManager::instance->gameObject()->getComponentsInChildren<engine::AudioSource>(true))
        if ((s->gameObject()->name() == "DialogOpen" || s->gameObject()->name() == "DialogClose") && s->isPlaying())
            ++dialogSounds;
    EXPECT_EQ(dialogSounds, 2);
    game.frame();
}
