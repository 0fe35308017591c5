/*
 * Covers where clips come from and where their values go. The first test writes a small catalogue
 * to a temporary directory and reads clips and controllers through it; the second plays one clip
 * that mixes valid targets with missing ones. In both, bad input has to end in a log entry while
 * the good parts go on working.
 */
#include "AnimationTestUtil.h"

#include "engine/animation/Animation.h"
#include "engine/animation/CatalogueAnimations.h"
#include "engine/content/Catalogue.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/UiImage.h"
#include "support/TempDir.h"

#include <fstream>

using namespace animtest;

namespace {

// The parent directory is made first, since a stream does not create one. The temporary stream
// closes at the end of its statement, so the text is on disk before the catalogue reads it.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace

TEST_F(AnimationFixture, CatalogueEntriesResolveAndBadOnesAreLogged) {
    test_support::TempDir content("anim-content");
    // Four ways to fail beside one good entry: Broken holds cut-off JSON, Gone is listed but its
    // file is never written, Picture has the wrong type, and Nowhere is not listed at all.
    write(content / "catalogue.json", R"({"entries": [
        {"address": "Clip", "file": "animations/clip.json", "type": "json"},
        {"address": "Broken", "file": "animations/broken.json", "type": "json"},
        {"address": "Gone", "file": "animations/gone.json", "type": "json"},
        {"address": "Picture", "type": "sprite", "size": [4, 4]}]})");
    write(content / "animations/clip.json", R"({"length": 3, "loop": true})");
    write(content / "animations/broken.json", "{ \"length\": ");
    Catalogue catalogue(content.path());
    ASSERT_TRUE(catalogue.initialize());
    // Replaces the source that the fixture's docs installed; their destructor clears it again when
    // the test ends.
    AnimationSource::set(catalogueAnimations(catalogue));

    LogCapture logs;
    auto clip = AnimationSource::clip("Clip");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->duration(), 3.0f);
    EXPECT_TRUE(clip->isLooping());
    EXPECT_EQ(AnimationSource::clip("Clip"), clip); // read once, shared
    const struct {
        const char* address;
        const char* logged;
    } bad[] = {{"Broken", "not valid JSON"}, {"Gone", "Gone"}, {"Picture", "not a json document"},
               {"Nowhere", "not in the catalogue"}};
    for (const auto& b : bad) {
        EXPECT_FALSE(AnimationSource::clip(b.address)) << b.address;
        EXPECT_FALSE(AnimationSource::controller(b.address)) << b.address;
        EXPECT_TRUE(logs.contains(LogLevel::Error, b.logged)) << b.address;
    }
}

TEST_F(AnimationFixture, UiGraphicsAndComponentFieldsAreKeyedAndMissingTargetsSkipped) {
    LogCapture logs;
    // The last three curves have no target: no such child, no such axis, and a probe member that
    // registerProbe does not register as a field.
    docs.add("clips/Fade", R"({"length": 1, "curves": [
        {"path": "Icon", "property": "color.a",
         "curve": {"keys": [{"time": 0, "value": 1, "outTangent": -1}, {"time": 1, "value": 0, "inTangent": -1}]}},
        {"component": "EventProbe", "property": "level",
         "curve": {"keys": [{"time": 0, "value": 2}, {"time": 1, "value": 2}]}},
        {"path": "NoSuchChild", "property": "localPosition.x", "curve": {"keys": [{"time": 0, "value": 9}]}},
        {"property": "localPosition.w", "curve": {"keys": [{"time": 0, "value": 9}]}},
        {"component": "EventProbe", "property": "calls", "curve": {"keys": [{"time": 0, "value": 9}]}}],
        "sprites": [{"path": "Icon", "keys": [{"time": 0, "sprite": ""}, {"time": 0.5, "sprite": "Sprites/Lit"}]}]})");
    GameObject* root = world().createObject("Panel");
    auto* probe = root->addComponent<EventProbe>();
    GameObject* icon = world().createObject("Icon", root);
    auto* image = icon->addComponent<UiImage>();
    image->sprite = "Sprites/Unlit";
    auto* anim = root->addComponent<Animation>();
    anim->setClip(AnimationSource::clip("clips/Fade"));
    anim->play();
    // A quarter of a second: alpha is 1 - 0.25 = 0.75. Two more frames reach the sprite key at 0.5
    // exactly.
    frames(2);
    EXPECT_FLOAT_EQ(image->color.a, 0.75f);
    EXPECT_TRUE(image->sprite.empty());
    EXPECT_FLOAT_EQ(probe->level, 2.0f);
    frames(2);
    EXPECT_EQ(image->sprite, "Sprites/Lit");
    // The stray curves all carry 9, so a value of 0 shows that none of them was written here.
    EXPECT_FLOAT_EQ(root->transform().localPosition().x, 0.0f);
    for (const char* text : {"NoSuchChild", "localPosition.w", "EventProbe.calls"})
        EXPECT_TRUE(logs.contains(LogLevel::Warning, text)) << text;
}
