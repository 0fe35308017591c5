// Sounds that content makes without code of its own: sounds asked for by
// animation events, a close-up's own sound while it is shown, and the
// distance fall-off of a room object's audio source.
#include "SoundTestUtil.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/level/audio/AnimationSounds.h"
#include "game/level/audio/Fake3dAudioSource.h"
#include "game/level/audio/PlayStopSoundZZ.h"

using namespace sound_test;

// Drives sounds through components placed on objects, with no game code between: AnimationSounds,
// PlayStopSoundZZ and Fake3dAudioSource. The first two name a sound by text and reach the pooled
// source of the sound manager that SetUp makes and loads with level A1, so the tests look at that
// source to see the effect. The third sets the volume of an AudioSource on its own object from the
// camera distance. Time moves only by seconds and frames, which lets a test stop just before and
// just after a delay.
class AnimationDrivenSoundsTest : public SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        sounds = makeManager();
        loadLevel(*sounds, "A1");
    }
    bool isPlaying(SoundItem item) { return pooled(*sounds, item).isPlaying(); }

    SoundManager* sounds = nullptr;
};

TEST_F(AnimationDrivenSoundsTest, AnimationEventsPlayStopAndFadeTheFirstEntryOfTheirId) {
    auto* animated = add<game::AnimationSounds>("Lid");
    animated->animSounds = {
        {.animSoundID = "open", .soundItem = "A1_Book", .soundVolume = 0.5f, .delay = 0.2f, .fadeLength = 0.4f},
        {.animSoundID = "open", .soundItem = "A1_Coin"}, // the same id again: never used
        {.animSoundID = "loop", .soundItem = "A1_Coin", .loopSound = true},
    };

    animated->PlaySound("open");
    seconds(0.15);
    EXPECT_FALSE(isPlaying(SoundItem::A1_Book)) << "it waits its delay";
    seconds(0.1);
    EXPECT_TRUE(isPlaying(SoundItem::A1_Book));
    EXPECT_FLOAT_EQ(pooled(*sounds, SoundItem::A1_Book).volume, 0.5f);
    EXPECT_FALSE(isPlaying(SoundItem::A1_Coin));

    animated->FadeOutSound("open");
    // The fade-out waits the entry's delay as well: 0.2 s of waiting and 0.2 s of the 0.4 s fade
    // bring the volume from 0.5 to 0.25.
    seconds(0.2 + 0.2);
    EXPECT_NEAR(pooled(*sounds, SoundItem::A1_Book).volume, 0.25f, 0.03f) << "half way through the fade";
    // 0.65 s after the call the 0.6 s of wait and fade are over. The clip lasts 1.5 s, so it is
    // the fade that ends it and not its own end.
    seconds(0.25);
    EXPECT_FALSE(isPlaying(SoundItem::A1_Book));

    animated->FadeInSound("loop");
    // Checked without stepping a frame: an entry that gives no delay starts within the call.
    EXPECT_TRUE(isPlaying(SoundItem::A1_Coin));
    EXPECT_TRUE(pooled(*sounds, SoundItem::A1_Coin).loop);
    animated->StopSound("loop");
    EXPECT_FALSE(isPlaying(SoundItem::A1_Coin));

    // A pending call ends with the object; an unknown id is logged.
    animated->PlaySound("open");
    animated->gameObject()->setActive(false);
    // Longer than the entry's 0.2 s delay, so a call that outlived the object would have played by
    // now.
    seconds(0.3);
    EXPECT_FALSE(isPlaying(SoundItem::A1_Book));
    engine::LogCapture log;
    animated->gameObject()->setActive(true);
    animated->PlaySound("close");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "anim sound not found"));
}

TEST_F(AnimationDrivenSoundsTest, ACloseUpPlaysItsSoundOnlyWhileItIsShown) {
    engine::GameObject* zone = world().createObject("CloseUp");
    // Hidden before the component is added, so its fields are filled in before it is first shown.
    zone->setActive(false);
    auto* ambient = zone->addComponent<game::PlayStopSoundZZ>();
    ambient->soundIDZZ = "A1_Coin";
    ambient->loopSound = true;
    ambient->delay = 0.5f;

    zone->setActive(true);
    // 0.45 s is short of the 0.5 s delay, and the next 0.1 s passes it.
    seconds(0.45);
    EXPECT_FALSE(isPlaying(SoundItem::A1_Coin));
    seconds(0.1);
    EXPECT_TRUE(isPlaying(SoundItem::A1_Coin));
    EXPECT_TRUE(pooled(*sounds, SoundItem::A1_Coin).loop);
    zone->setActive(false);
    // No frame has run since the object was hidden, so the stop has to happen in the deactivation
    // itself.
    EXPECT_FALSE(isPlaying(SoundItem::A1_Coin)) << "a looped sound does not outlive its close-up";

    // Hidden again before its delay: the sound never starts.
    zone->setActive(true);
    seconds(0.2);
    zone->setActive(false);
    // Takes the time well past the 0.5 s at which the cancelled start was due.
    seconds(1);
    EXPECT_FALSE(isPlaying(SoundItem::A1_Coin));
}

TEST_F(AnimationDrivenSoundsTest, DistanceFromTheCameraFadesASourceOut) {
    auto* cameraObject = world().createObject("Main Camera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->orthographicSize = 5;
    engine::GameObject* fountain = world().createObject("Fountain");
    auto* source = fountain->addComponent<engine::AudioSource>();
    auto* falloff = fountain->addComponent<game::Fake3dAudioSource>();
    falloff->mainVolume = 0.8f;
    frames(1);

    // Scaled distance: world distance times (5 + 4).
    const std::vector<std::pair<float, float>> cases = {
        {0, 0.8f}, {1.0f, 0.8f}, {20 / 9.0f, 0.4f}, {3.0f, 0.8f * (1 - (27 - 10) / 20.0f)}, {3.4f, 0}, {10, 0},
    };
    for (const auto& [distance, volume] : cases) {
        // 0.6 and 0.8 are the sides of a right triangle with a longest side of 1, so the offset in
        // the plane is exactly the listed distance. The depth of -3 is no part of it.
        fountain->transform().setPosition({distance * 0.6f, distance * 0.8f, -3});
        frames(1);
        EXPECT_NEAR(source->volume, volume, 1e-4f) << distance;
    }

    // With one limit for both, x = 1 scales to 9 and stays full, while x = 2 scales to 18 and is
    // silent.
    falloff->closestDistance = falloff->maxDistance = 10;
    fountain->transform().setPosition({1, 0, 0});
    frames(1);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    fountain->transform().setPosition({2, 0, 0});
    frames(1);
    EXPECT_FLOAT_EQ(source->volume, 0.0f) << "equal distances: no line, no division by zero";
}
