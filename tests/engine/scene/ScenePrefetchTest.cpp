/*
 * Checks that scene files read ahead by ScenePrefetch are used by the next loadScene and that the
 * outcome matches a load without that read. What is held is static state shared by the whole
 * process, so the fixture clears it before and after each test. Each test gets its own small
 * content folder, in which Main includes Dialog, and Label is included both by Dialog and by
 * Main's Panel. The tests start a read, sometimes alter files behind it, and then compare the held
 * count, the built objects and the reported problems.
 */
#include "SceneTestTypes.h"

#include "engine/scene/ScenePrefetch.h"
#include "engine/scene/SceneManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using namespace scenetest;

namespace {

struct PrefetchFixture : SceneFixture {
    // Declared before `scenes`, which takes its path on construction; members are destroyed in
    // reverse, so the folder also outlives the manager.
    test_support::TempDir content{"scene-prefetch"};
    SceneManager scenes{world(), content.path()};

    PrefetchFixture() {
        ScenePrefetch::clear();
        // write() does not create folders, so both levels must exist before the first file is
        // written.
        std::filesystem::create_directories(content / "scenes/ui");
        write("ui/Label.json", R"({"name": "Label", "id": 1})");
        // Label and Dialog both use id 1. Dialog's reference to 1 must still reach Dialog itself,
        // which works only if each include keeps its ids apart.
        write("ui/Dialog.json", R"({"root": {"name": "Dialog", "id": 1, "components": [{"type": "SceneTestComponent",
            "fields": {"target": {"ref": 1}}}], "children": [{"include": "ui/Label.json"}]}})");
        write("Main.json", R"({"name": "Main", "objects": [{"name": "Canvas", "children": [
            {"include": "ui/Dialog.json"}, {"name": "Panel", "children": [{"include": "ui/Label.json"}]}]}]})");
    }
    ~PrefetchFixture() override { ScenePrefetch::clear(); }

    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is complete on disk
        // before the next call. An existing file is replaced.
        std::ofstream(content / ("scenes/" + name)) << text;
    }
    std::filesystem::path scene(const std::string& name) const { return content / ("scenes/" + name); }
    // Each loaded object's path, in hierarchy order.
    std::vector<std::string> objects() {
        std::vector<std::string> out;
        // Looks up just these five paths, so an object with another name, such as Canvas/Caption,
        // is missing from the result.
        for (const char* path : {"Canvas", "Canvas/Dialog", "Canvas/Dialog/Label", "Canvas/Panel", "Canvas/Panel/Label"})
            if (world().find(path)) out.push_back(path);
        return out;
    }
    std::vector<std::string> problems() const {
        std::vector<std::string> out;
        for (const LoadProblem& p : scenes.lastProblems()) out.push_back(p.text());
        return out;
    }
};

} // namespace

TEST_F(PrefetchFixture, AReadSceneAndItsNestedIncludesAreTakenByTheLoadThatFollows) {
    ScenePrefetch::start(scene("Main.json"));
    EXPECT_EQ(ScenePrefetch::held(), 3u); // Main, Dialog, Label: an include named twice is read once

    ASSERT_TRUE(scenes.loadScene("Main").has_value());
    EXPECT_TRUE(problems().empty());
    const std::vector<std::string> all = {"Canvas", "Canvas/Dialog", "Canvas/Dialog/Label", "Canvas/Panel",
                                          "Canvas/Panel/Label"};
    EXPECT_EQ(objects(), all);
    auto* dialog = world().find("Canvas/Dialog")->getComponent<SceneTestComponent>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->target.get(), world().find("Canvas/Dialog")); // its own ids, renumbered as ever
    // Label.json was handed on once; its second use was read as before.
    EXPECT_EQ(ScenePrefetch::held(), 0u);
}

TEST_F(PrefetchFixture, AFileChangedAfterItWasReadIsReadAgain) {
    ScenePrefetch::start(scene("Main.json"));
    ASSERT_EQ(ScenePrefetch::held(), 3u);
    write("ui/Label.json", R"({"name": "Caption", "id": 1})");
    write("Main.json", R"({"name": "Main", "objects": [{"name": "Canvas", "children": [{"include": "ui/Label.json"}]}]})");

    ASSERT_TRUE(scenes.loadScene("Main").has_value());
    EXPECT_TRUE(problems().empty());
    EXPECT_NE(world().find("Canvas/Caption"), nullptr);
    EXPECT_EQ(world().find("Canvas/Dialog"), nullptr);
    // Panel is gone as well. Caption does not show here because objects() does not ask for it,
    // hence the separate check above.
    EXPECT_TRUE(objects() == std::vector<std::string>{"Canvas"});
}

TEST_F(PrefetchFixture, BadFilesAreLeftToTheLoadWhichReportsThemAsWithoutTheRead) {
    struct Case {
        const char* what;
        const char* dialog; // Dialog.json's text
    };
    const Case cases[] = {
        {"bad JSON", R"({"root": {"name": "Dialog", )"},
        {"not a template", R"([1, 2])"},
        {"an include that climbs out", R"({"name": "Dialog", "children": [{"include": "../../Outside.json"}]})"},
        {"a missing include", R"({"name": "Dialog", "children": [{"include": "ui/Missing.json"}]})"},
        {"an include of itself", R"({"name": "Dialog", "children": [{"include": "ui/Dialog.json"}]})"},
    };
    std::ofstream(content / "Outside.json") << R"({"name": "Outside"})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("ui/Dialog.json", c.dialog);
        // Nothing is held at this point, so this load reads from disk and gives the baseline. The
        // load succeeds even with a bad Dialog.json, and the fault appears among the problems.
        ASSERT_TRUE(scenes.loadScene("Main").has_value());
        const std::vector<std::string> unread = problems();
        const std::vector<std::string> built = objects();
        // Guards the comparison below: two empty lists would match without showing anything.
        ASSERT_FALSE(unread.empty());

        ScenePrefetch::start(scene("Main.json"));
        ASSERT_TRUE(scenes.loadScene("Main").has_value());
        EXPECT_EQ(problems(), unread);
        EXPECT_EQ(objects(), built);
        // Drops whatever the load did not take, so the next case's baseline does not start with
        // files held from this one.
        ScenePrefetch::clear();
    }
}

TEST_F(PrefetchFixture, NothingIsHandedOnForAnotherFileOrAfterClear) {
    ScenePrefetch::start(scene("Main.json"));
    EXPECT_FALSE(ScenePrefetch::take(scene("Other.json")).has_value());
    EXPECT_FALSE(ScenePrefetch::take(content / "ui/Label.json").has_value()); // not the scenes folder's
    // take() recognises the file although the path is spelled differently. It hands Label over,
    // which leaves Main and Dialog for clear() to drop.
    EXPECT_TRUE(ScenePrefetch::take(scene("ui/../ui/Label.json")).has_value()); // the same file by another name
    ScenePrefetch::clear();
    EXPECT_EQ(ScenePrefetch::held(), 0u);
    EXPECT_FALSE(ScenePrefetch::take(scene("Main.json")).has_value());

    // A second start forgets what the first read.
    ScenePrefetch::start(scene("ui/Dialog.json"));
    // The first start also read Label through Dialog's include. If the second added to it, Dialog
    // would still be held and the count would be 2, not 1.
    ScenePrefetch::start(scene("ui/Label.json"));
    EXPECT_EQ(ScenePrefetch::held(), 1u);
    EXPECT_FALSE(ScenePrefetch::take(scene("ui/Dialog.json")).has_value());
}
