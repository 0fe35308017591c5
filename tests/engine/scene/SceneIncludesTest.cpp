/*
 * Loads scenes whose files pull in other files through "include" entries and checks the resulting
 * object tree. A test writes small JSON files into a temporary content folder and loads the scene
 * through SceneManager, or calls SceneLoader::check or SceneIncludes::expand directly. It then
 * looks objects up by path to see where references lead. The main rules are that local ids belong
 * to the file they are written in, that list order is kept, and that a bad include costs its own
 * entry but not the scene.
 */
#include "SceneTestTypes.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneIncludes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using namespace scenetest;

namespace {

struct IncludesFixture : SceneFixture {
    // Has to stand above the scene manager, which takes this folder's path when it is constructed.
    test_support::TempDir content{"scene-includes"};
    SceneManager scenes{world(), content.path()};

    IncludesFixture() { std::filesystem::create_directories(content / "scenes/ui"); }

    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is closed and complete when the statement ends
        // and can be loaded right after. The name is relative to the scenes folder, as it is in an
        // include.
        std::ofstream(content / ("scenes/" + name)) << text;
    }
    // Gives null for a missing object as well as for a missing component, so tests assert on the
    // result before using it.
    SceneTestComponent* component(const std::string& path) {
        GameObject* go = world().find(path);
        return go ? go->getComponent<SceneTestComponent>() : nullptr;
    }
};

// A dialog whose button points at its own label by local id 1.
constexpr const char* kDialog = R"({"name": "Dialog", "id": 1, "components": [{"type": "SceneTestComponent", "id": 2,
    "fields": {"label": "dialog", "target": {"ref": 3}, "partner": {"ref": 2, "component": "SceneTestComponent"}}}],
  "children": [{"name": "Label", "id": 3}]})";

} // namespace

TEST_F(IncludesFixture, IncludedFilesKeepTheirOwnReferencesAndNeverClashWithTheIncludingFile) {
    write("ui/Dialog.json", kDialog);
    // Menu wraps its object in "root" while Dialog is the bare object; both forms can be included.
    // The dialog thereby arrives in the scene twice, once at second hand.
    write("ui/Menu.json", R"({"root": {"name": "Menu", "children": [{"include": "ui/Dialog.json"}]}})");
    // The scene's own ids 1 to 3 are the same numbers the dialog uses.
    write("Main.json", R"({"name": "Main", "objects": [
        {"name": "Owner", "id": 1, "components": [{"type": "SceneTestComponent", "id": 2,
            "fields": {"target": {"ref": 3}, "targets": [{"path": "Canvas/Dialog/Label"}, {"path": "Canvas/Menu/Dialog"}]}}]},
        {"name": "Canvas", "children": [{"include": "ui/Dialog.json"}, {"include": "ui/Menu.json"}]},
        {"name": "Own", "id": 3}]})");

    ASSERT_TRUE(scenes.loadScene("Main").has_value());
    // The message is built only when the check fails, that is when the list has a first element to
    // show.
    EXPECT_TRUE(scenes.lastProblems().empty()) << scenes.lastProblems().front().text();

    SceneTestComponent* owner = component("Owner");
    ASSERT_NE(owner, nullptr);
    // Id 3 exists three times by now, in the scene and in two dialog copies; the scene's own
    // reference has to find the scene's own object.
    EXPECT_EQ(owner->target.get(), world().find("Own"));
    ASSERT_EQ(owner->targets.size(), 2u);
    // Ids stay within their file, but a path in the including file reaches into included objects.
    EXPECT_EQ(owner->targets[0].get(), world().find("Canvas/Dialog/Label"));
    EXPECT_EQ(owner->targets[1].get(), world().find("Canvas/Menu/Dialog"));

    // Each copy of the dialog points at its own label and itself.
    for (std::string path : {"Canvas/Dialog", "Canvas/Menu/Dialog"}) {
        SceneTestComponent* dialog = component(path);
        ASSERT_NE(dialog, nullptr) << path;
        EXPECT_EQ(dialog->label, "dialog");
        EXPECT_EQ(dialog->target.get(), world().find(path + "/Label")) << path;
        EXPECT_EQ(dialog->partner.get(), dialog) << path;
    }
}

// More included files than the readers that parse them side by side: the
// list keeps its order, and each copy its own references.
TEST_F(IncludesFixture, ManyIncludesOfOneListKeepTheirOrderAndTheirReferences) {
    constexpr int kFiles = 20;
    std::string entries;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "D" + std::to_string(i);
        // The files share the ids 1 to 3 and differ in name and label, so a reference resolved in
        // the wrong file would show up as another file's label object.
        write("ui/" + name + ".json", R"({"name": ")" + name + R"(", "id": 1, "components": [
            {"type": "SceneTestComponent", "id": 2, "fields": {"label": ")" + name + R"(", "target": {"ref": 3}}}],
            "children": [{"name": "Label", "id": 3}]})");
        entries += std::string(i ? ", " : "") + R"({"include": "ui/)" + name + R"(.json"})";
        // Right after D10 come an include that fails and a plain object. The failed one must
        // vanish without leaving a gap or moving its neighbours.
        if (i == kFiles / 2) entries += R"(, {"include": "ui/Missing.json"}, {"name": "Plain"})";
    }
    write("Main.json", R"({"name": "Main", "objects": [{"name": "Canvas", "children": [)" + entries + "]}]}");

    LogCapture capture;
    ASSERT_TRUE(scenes.loadScene("Main").has_value());
    ASSERT_EQ(scenes.lastProblems().size(), 2u); // the missing file, and its entry left out
    EXPECT_NE(scenes.lastProblems()[0].text().find("scenes/ui/Missing.json: file not found"), std::string::npos);

    std::vector<std::string> order;
    for (GameObject* child : world().find("Canvas")->children()) order.push_back(child->name());
    std::vector<std::string> expected;
    // Expected are D0 to D10, Plain, then D11 to D19: 21 children, with nothing in place of the
    // missing file.
    for (int i = 0; i < kFiles; ++i) {
        expected.push_back("D" + std::to_string(i));
        if (i == kFiles / 2) expected.push_back("Plain");
    }
    EXPECT_EQ(order, expected);
    for (int i = 0; i < kFiles; ++i) {
        const std::string path = "Canvas/D" + std::to_string(i);
        SceneTestComponent* dialog = component(path);
        ASSERT_NE(dialog, nullptr) << path;
        EXPECT_EQ(dialog->label, "D" + std::to_string(i));
        EXPECT_EQ(dialog->target.get(), world().find(path + "/Label")) << path;
    }
}

TEST_F(IncludesFixture, BadIncludesAreReportedAndDroppedWhileTheRestLoads) {
    write("ui/Dialog.json", kDialog);
    write("ui/Broken.json", "{ not json");
    write("ui/Self.json", R"({"name": "Self", "children": [{"include": "ui/Self.json"}]})");
    write("ui/Empty.json", "[]");
    struct Case {
        std::string entry;
        std::string message;
    };
    // The first three entries are refused for the form of the path, being absolute or containing
    // "..", even where the climb starts inside ui. The others name a file that is absent,
    // unreadable as JSON, of the wrong shape or including itself, or name no file at all.
    const std::vector<Case> cases = {
        {R"({"include": "/etc/passwd"})", "must be a relative path"},
        {R"({"include": "../Main.json"})", "must be a relative path"},
        {R"({"include": "ui/../../Main.json"})", "must be a relative path"},
        {R"({"include": "ui/Missing.json"})", "scenes/ui/Missing.json: file not found"},
        {R"({"include": "ui/Broken.json"})", "not valid JSON"},
        {R"({"include": "ui/Empty.json"})", "a template file is one object"},
        {R"({"include": "ui/Self.json"})", "includes itself"},
        {R"({"include": 7})", "include must name a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The bad entry stands before a good include in the same list and before another object,
        // so both kinds of neighbour are seen to survive it.
        write("Main.json", R"({"name": "Main", "objects": [{"name": "Canvas", "children": [)" + c.entry +
                               R"(, {"include": "ui/Dialog.json"}]}, {"name": "After"}]})");
        LogCapture capture;
        std::optional<int> id = scenes.loadScene("Main");
        EXPECT_TRUE(capture.contains(c.message));
        ASSERT_TRUE(id.has_value());
        ASSERT_FALSE(scenes.lastProblems().empty());
        bool found = false;
        // One bad include can yield more than one problem, as a missing file does, so the message
        // is searched for in the whole list.
        for (const LoadProblem& p : scenes.lastProblems()) found = found || p.text().find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << scenes.lastProblems().front().text();
        EXPECT_NE(world().find("Canvas/Dialog/Label"), nullptr);
        EXPECT_NE(world().find("After"), nullptr);
    }
}

TEST_F(IncludesFixture, CheckExpandsIncludesAndDeepNestingStops) {
    write("ui/Dialog.json", kDialog);
    write("Main.json", R"({"name": "Main", "objects": [{"include": "ui/Dialog.json"}]})");
    // An empty result means that the dialog's own references resolved as well, not just that its
    // file was found.
    EXPECT_TRUE(SceneLoader::check(content / "scenes/Main.json").empty());

    // A chain longer than the limit: each file includes the next.
    for (int i = 0; i <= SceneIncludes::kMaxDepth + 1; ++i)
        write("ui/Chain" + std::to_string(i) + ".json",
              R"({"name": "C)" + std::to_string(i) + R"(", "children": [{"include": "ui/Chain)" + std::to_string(i + 1) +
                  R"(.json"}]})");
    // The chain runs from Chain0 to Chain(kMaxDepth + 1), and its last file names one that was not
    // written. The depth message is therefore searched for among the problems and not expected at
    // a fixed place.
    Json file = Json::parse(R"({"name": "Main", "objects": [{"include": "ui/Chain0.json"}]})");
    std::vector<LoadProblem> problems;
    {
        LogCapture capture;
        // Works on the JSON in place, without building any objects: the include entries in file
        // are replaced by what they name.
        SceneIncludes::expand(file, content / "scenes", "Main.json", problems);
    }
    ASSERT_FALSE(problems.empty());
    bool deep = false;
    for (const LoadProblem& p : problems) deep = deep || p.message.find("nest deeper") != std::string::npos;
    EXPECT_TRUE(deep);
    // What lies above the limit is kept: the first entry is now the object from Chain0.
    EXPECT_EQ(file["objects"][0]["name"], "C0");
}
