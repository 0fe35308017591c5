/*
 * Follows a skeleton address from its source to a usable component, first as a plain file path
 * named in a scene, then through a catalogue. SkeletonSource holds its resolver and cache in
 * static state, so the tests set the resolver they need and undo it at the end. Failures are
 * checked twice: as a null or invalid result, and as a log line that names the address or file.
 */
#include "SkeletonTestData.h"

#include "support/TempDir.h"

#include "engine/content/Catalogue.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/skeleton/CatalogueSkeletons.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonSource.h"
#include "engine/skeleton/SkeletonTypes.h"

#include <fstream>

using namespace engine;
using namespace skeletontest;

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line reads it.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

} // namespace

// A scene names skeletons by address; without a resolver the address is a
// file. A bad file is one error line naming it, and the rest still loads.
TEST(SkeletonSourceTest, SceneSkeletonsLoadTheirDescriptionAndBadOnesFallBack) {
    // The loader builds components from the type names in the JSON, so the types are registered
    // before the scene is built.
    registerRenderTypes();
    registerSkeletonTypes();
    SkeletonSource::set({});
    test_support::TempDir dir;
    const std::string good = (dir.path() / "cat.json").string(), bad = (dir.path() / "broken.json").string();
    write(good, kSkeletonJson);
    // This is valid JSON with a negative duration, so it gets past Json::parse and is turned down
    // by the skeleton's own checks.
    write(bad, R"({"bones": [{"name": "root"}], "animations": {"idle": {"duration": -1}}})");
    const Json scene = Json::parse(R"({"name": "Room", "objects": [
      {"name": "Cat", "components": [{"type": "SkeletonAnimation", "fields": {
          "skeletonData": ")" + good + R"(", "animationName": "walk", "loop": false, "timeScale": 2,
          "initialSkin": "Skin", "order": 4}}]},
      {"name": "Broken", "components": [{"type": "SkeletonAnimation", "fields": {"skeletonData": ")" + bad + R"("}}]},
      {"name": "After"}
    ]})");

    FakeClock clock;
    FrameLoop loop(&clock, 1);
    loop.setFixedFrameStep(0.125f);
    LogCapture log;
    auto result = SceneLoader::buildScene(loop.world(), scene, "room.json", {});
    // The broken skeleton is not a scene problem: it goes to the log, and the list of problems
    // stays empty.
    for (const auto& p : result.problems) ADD_FAILURE() << p.text();
    loop.frame();

    auto* cat = loop.world().find("Cat")->getComponent<SkeletonAnimation>();
    ASSERT_TRUE(cat && cat->isValid());
    EXPECT_EQ(cat->sortingOrder, 4);
    EXPECT_EQ(cat->state()->current(0)->name(), "walk");
    // One frame of 0.125 seconds at time scale 2 advances the track by 0.25.
    EXPECT_FLOAT_EQ(cat->state()->current(0)->trackTime, 0.25f) << "time scale 2";
    // Green proves that initialSkin was applied; the default skin's body is blue.
    EXPECT_EQ(cat->findSlot("body")->attachment()->sprite, "art/green");

    auto* broken = loop.world().find("Broken")->getComponent<SkeletonAnimation>();
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->isValid());
    EXPECT_EQ(log.count("broken.json: animations.idle.duration"), 1u);
    EXPECT_TRUE(loop.world().find("After"));

    write(bad, "{ not json");
    // The same path was already resolved for the scene, so the cache is emptied to have the
    // rewritten file read again.
    SkeletonSource::clearCache();
    EXPECT_FALSE(SkeletonSource::resolve(bad));
    EXPECT_TRUE(log.contains("broken.json: not valid JSON"));
    SkeletonSource::clearCache();
}

TEST(SkeletonSourceTest, CatalogueAddressesResolveToTheirFiles) {
    test_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "skeletons");
    write(dir.path() / "skeletons/cat.json", kSkeletonJson);
    // "Skeletons/Gone" is listed but its file is never written, which separates an unreadable file
    // from an address the catalogue lacks.
    write(dir.path() / "catalogue.json", R"({"entries": [
        {"address": "Skeletons/Cat", "file": "skeletons/cat.json", "type": "json"},
        {"address": "Skeletons/Gone", "file": "skeletons/gone.json", "type": "json"}]})");
    Catalogue catalogue(dir.path());
    ASSERT_TRUE(catalogue.initialize());
    SkeletonSource::set(catalogueSkeletons(catalogue));
    LogCapture log;
    auto cat = SkeletonSource::resolve("Skeletons/Cat");
    ASSERT_TRUE(cat);
    EXPECT_TRUE(cat->findAnimation("walk"));
    // Comparing the shared pointers proves that both calls give the same object, not two equal
    // copies.
    EXPECT_EQ(SkeletonSource::resolve("Skeletons/Cat"), cat) << "read once, then shared";
    EXPECT_FALSE(SkeletonSource::resolve("Skeletons/Dog"));
    EXPECT_TRUE(log.contains("'Skeletons/Dog': not in the catalogue"));
    EXPECT_FALSE(SkeletonSource::resolve("Skeletons/Gone"));
    EXPECT_TRUE(log.contains("'Skeletons/Gone': cannot read"));
    // The resolver was made from a local catalogue, so it is taken out before that catalogue is
    // destroyed.
    SkeletonSource::set({});
}
