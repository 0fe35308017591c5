/*
 * Builds scenes from JSON text and fixture files and checks the objects, the wake-up order and the
 * problems reported. Most tests go through LoaderFixture::load, which hands parsed text to
 * SceneLoader::buildScene; those about unreadable or too deeply nested text call readFile,
 * parseText or checkText, which come before that step. Building has to create objects, set fields,
 * resolve references and only then wake components, and the journal shows that order. Bad data
 * yields a problem with file, path and message, is logged, and leaves the rest of the scene
 * standing.
 */
#include "SceneTestTypes.h"

#include "engine/core/JsonText.h"
#include "engine/log/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneLoader.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace scenetest;

namespace {

struct LoaderFixture : SceneFixture {
    // Parses directly and not through SceneLoader::parseText, so the text has to be valid JSON
    // here. The label is what problems name as their file.
    SceneLoader::Result load(const std::string& text, const std::string& label = "t.json") {
        return SceneLoader::buildScene(world(), Json::parse(text), label, {});
    }
    GameObject* find(std::string_view path) { return world().find(path); }
    // Looks for the exact type: a SceneTestManager also counts as a SceneTestComponent, and this
    // lookup must not return it in place of one. Null if the object or the component is missing.
    template <class T> T* component(std::string_view path) {
        GameObject* go = find(path);
        return go ? go->getComponentExact<T>() : nullptr;
    }
};

using Steps = std::vector<std::string>;

// Hall refers to Kitchen, which comes later in the file; Attic is inactive, Kitchen's component is
// disabled, and Boss has a component of another type. Tests of waking and of execution order share
// this scene.
const char* const kOrderScene = R"({"name": "Order", "objects": [
  {"name": "Hall", "components": [
     {"type": "SceneTestComponent", "fields": {"target": {"ref": 20}}}],
   "children": [
     {"name": "Lamp", "components": [{"type": "SceneTestComponent"}]},
     {"name": "Attic", "active": false, "components": [{"type": "SceneTestComponent"}]}]},
  {"id": 20, "name": "Kitchen", "components": [{"type": "SceneTestComponent", "enabled": false}]},
  {"name": "Boss", "components": [{"type": "SceneTestManager"}]}
]})";

} // namespace

TEST_F(LoaderFixture, SceneWakesInFileOrderAfterReferencesResolve) {
    auto result = load(kOrderScene);
    EXPECT_TRUE(result.problems.empty());
    // Only top-level objects are roots: Hall, Kitchen and Boss. Lamp and Attic hang below Hall.
    ASSERT_EQ(result.roots.size(), 3u);
    EXPECT_EQ(journal(), (Steps{"Hall:awake", "Hall:enable", "Lamp:awake", "Lamp:enable", "Kitchen:awake",
                                "Boss:awake", "Boss:enable"}))
        << "children after their parent, inactive objects asleep, disabled ones not enabled";
    EXPECT_EQ(component<SceneTestComponent>("Hall")->targetAtAwake, "Kitchen")
        << "a reference to a later object is set before anything wakes";

    journal().clear();
    // Attic was built and filled with the rest, so activating it is enough to wake it, and nothing
    // else wakes again.
    result.roots[0]->findChild("Attic")->setActive(true);
    EXPECT_EQ(journal(), (Steps{"Attic:awake", "Attic:enable"}));
}

TEST_F(LoaderFixture, ExecutionOrderTableMovesATypeFirst) {
    // The table has to be set before the load, since waking is part of it. A lower number wakes
    // earlier, and types without an entry come after -100.
    world().setExecutionOrder(typeid(SceneTestManager), -100);
    load(kOrderScene);
    ASSERT_FALSE(journal().empty());
    EXPECT_EQ(journal().front(), "Boss:awake");
    // The first two entries belong to Boss, its awake and its enable, so Hall starts at index 2.
    EXPECT_EQ(journal()[2], "Hall:awake") << "the others keep file order";
}

TEST_F(LoaderFixture, ObjectPropertiesAndFieldsIncludingBaseFields) {
    // The scene names a layer by text, and "UI" is layer 5 only while the default names are in
    // place.
    Layers::reset();
    // Panel uses the short forms and Deep the full ones. Two numbers leave out z, a single
    // rotation number turns around z, three are the angles around x, y and z, and a layer may be a
    // name or a number.
    load(R"({"name": "Props", "objects": [
      {"name": "Panel", "tag": "Player", "layer": "UI", "position": [1, 2], "rotation": 90, "scale": [2, 3],
       "children": [{"name": "Deep", "layer": 4, "position": [0, 0, 5], "rotation": [0, 30, 0], "scale": [1, 1, 2]}],
       "components": [
         {"type": "SceneTestManager", "fields": {"number": 3, "speed": 2, "label": "hi", "offset": {"x": 4},
                                                 "content": "Rooms/A1/Door"}}]}
    ]})");
    GameObject* panel = find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tag(), "Player");
    EXPECT_EQ(panel->layer(), 5);
    // The missing z of a position is 0, unlike that of a scale, which is 1; a scale of 0 would
    // flatten the object.
    EXPECT_EQ(panel->transform().localPosition(), (Vec3{1, 2, 0}));
    EXPECT_NEAR(panel->transform().localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(panel->transform().localScale(), (Vec3{2, 3, 1})) << "a missing z scale is 1";
    GameObject* deep = panel->findChild("Deep");
    EXPECT_EQ(deep->layer(), 4);
    EXPECT_EQ(deep->transform().localPosition(), (Vec3{0, 0, 5}));
    EXPECT_NEAR(deep->transform().localEulerAngles().y, 30, 1e-3);
    EXPECT_EQ(deep->transform().localScale(), (Vec3{1, 1, 2}));

    auto* m = panel->getComponent<SceneTestManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, 3) << "fields registered on the base type";
    EXPECT_FLOAT_EQ(m->speed, 2);
    EXPECT_EQ(m->label, "hi");
    // A vector given as an object may name just some axes; the others are 0 here.
    EXPECT_EQ(m->offset, (Vec3{4, 0, 0}));
    EXPECT_EQ(m->content.address, "Rooms/A1/Door");
}

TEST_F(LoaderFixture, ReferencesByIdComponentAndPath) {
    // Ids are shared between objects and components: 1 and 10 are objects, 2 and 11 components.
    // The references run forward and backward in the file, so they can be resolved only once
    // everything exists.
    auto result = load(R"({"name": "Refs", "objects": [
      {"name": "Box", "id": 1, "components": [
         {"type": "SceneTestComponent", "id": 2, "fields": {
            "target": {"ref": 10},
            "partner": {"ref": 11},
            "targets": [{"ref": 1}, {"path": "Box/Lid"}, {"path": "Shelf"}, null]}}],
       "children": [{"name": "Lid", "id": 10, "components": [
          {"type": "SceneTestMarker"}, {"type": "SceneTestComponent", "id": 11, "fields": {"partner": {"ref": 2}}}]}]},
      {"name": "Shelf", "components": [
         {"type": "SceneTestComponent", "fields": {
            "partner": {"ref": 10, "component": "SceneTestComponent"}, "target": {"path": "Box/Lid"}}},
         {"type": "SceneTestManager", "fields": {"partner": {"path": "Box", "component": "SceneTestComponent"}}}]}
    ]})");
    EXPECT_TRUE(result.problems.empty());
    GameObject* box = find("Box");
    GameObject* lid = find("Box/Lid");
    GameObject* shelf = find("Shelf");
    auto* boxC = box->getComponent<SceneTestComponent>();
    auto* lidC = lid->getComponent<SceneTestComponent>();
    EXPECT_EQ(boxC->target.get(), lid) << "object id, later in the file";
    EXPECT_EQ(boxC->partner.get(), lidC) << "component id";
    EXPECT_EQ(lidC->partner.get(), boxC) << "component id, earlier in the file";
    // The null entry is a valid empty reference and keeps its place in the list, so four entries
    // stay four.
    ASSERT_EQ(boxC->targets.size(), 4u);
    EXPECT_EQ(boxC->targets[0].get(), box);
    EXPECT_EQ(boxC->targets[1].get(), lid);
    EXPECT_EQ(boxC->targets[2].get(), shelf);
    EXPECT_EQ(boxC->targets[3].get(), nullptr);
    // Shelf also holds a SceneTestManager, which is a SceneTestComponent too; the exact lookup
    // tells the two apart.
    auto* shelfC = shelf->getComponentExact<SceneTestComponent>();
    EXPECT_EQ(shelfC->partner.get(), lidC) << "object id + component type skips other components";
    EXPECT_EQ(shelfC->target.get(), lid);
    EXPECT_EQ(shelf->getComponent<SceneTestManager>()->partner.get(), boxC) << "path + component type";
}

// Each case puts one piece of bad data into the object "Root" of a scene that
// also holds good data; the problem must name the file and the object path,
// and everything else must load.
struct BadDataCase {
    const char* what;
    // This text and the component text below are pasted in front of more JSON, so a non-empty one
    // must end with a comma.
    const char* rootKeys;  // inserted into Root
    const char* component; // inserted before Root's good marker component
    // The full expected path. A slash leads to a child object or to a component, a dot to a key or
    // field, and brackets give a list index, as in Root/SceneTestComponent.targets[1].
    const char* path;
    // A part of the message is enough; it is searched for, not compared.
    const char* message;
};

TEST_F(LoaderFixture, BadDataIsReportedWithFileAndPathWhileTheRestLoads) {
    // Where a SceneTestComponent has a bad field, it or a good one placed before it sets number to
    // 4, which the loop checks later. The range cases lie just beyond their types: 4294967296 is 2
    // to the power of 32 and would wrap to 0 in a 32-bit int, -3e9 is below -2147483648, and -1e39
    // exceeds the largest float, about 3.4e38.
    const BadDataCase cases[] = {
        {"unknown component type", "", R"({"type": "Nope"},)", "Root", "unknown component type 'Nope'"},
        {"component without a type", "", R"({"fields": {}},)", "Root.components[0]", "component without a type name"},
        {"unknown field", "", R"({"type": "SceneTestComponent", "fields": {"number": 4, "nope": 1}},)",
         "Root/SceneTestComponent.nope", "unknown field of SceneTestComponent"},
        {"field of the wrong kind", "", R"({"type": "SceneTestComponent", "fields": {"number": 4, "speed": "fast"}},)",
         "Root/SceneTestComponent.speed", "expected a number"},
        {"list element of the wrong kind", "",
         R"({"type": "SceneTestComponent", "fields": {"number": 4, "targets": [null, 5]}},)",
         "Root/SceneTestComponent.targets[1]", "expected a reference"},
        {"content address of the wrong kind", "",
         R"({"type": "SceneTestComponent", "fields": {"number": 4, "content": 5}},)",
         "Root/SceneTestComponent.content", "expected a content address"},
        {"read-only property", "", R"({"type": "SceneTestComponent", "fields": {"number": 4, "doubled": 2}},)",
         "Root/SceneTestComponent.doubled", "read-only property"},
        {"unresolved id", "", R"({"type": "SceneTestComponent", "fields": {"number": 4, "target": {"ref": 99}}},)",
         "Root/SceneTestComponent.target", "unresolved reference: no id 99"},
        {"unresolved path", "",
         R"({"type": "SceneTestComponent", "fields": {"number": 4, "target": {"path": "Root/Nowhere"}}},)",
         "Root/SceneTestComponent.target", "unresolved reference: no object at path 'Root/Nowhere'"},
        {"reference of the wrong type", "",
         R"({"type": "SceneTestComponent", "fields": {"number": 4, "partner": {"ref": 1}}},)",
         "Root/SceneTestComponent.partner", "reference has the wrong type"},
        {"unknown type in a reference", "",
         R"({"type": "SceneTestComponent", "fields": {"number": 4, "partner": {"ref": 1, "component": "Nope"}}},)",
         "Root/SceneTestComponent.partner", "unknown component type \"Nope\" in reference"},
        {"plain component disabled", "", R"({"type": "SceneTestMarker", "enabled": false},)",
         "Root/SceneTestMarker.enabled", "not a behaviour"},
        {"duplicate id", R"("children": [{"name": "Twin", "id": 1}],)", "", "Root/Twin",
         "duplicate id 1 (already used by Root)"},
        {"field deep in the tree",
         R"("children": [{"name": "Child", "children": [{"name": "Grand", "components": [
              {"type": "SceneTestComponent", "fields": {"number": "x"}}]}]}],)",
         "", "Root/Child/Grand/SceneTestComponent.number", "expected an integer"},
        {"child that is not an object", R"("children": [3],)", "", "Root/children[0]", "expected an object"},
        {"unknown layer name", R"("layer": "Lava",)", "", "Root.layer", "unknown layer 'Lava'"},
        {"layer out of range", R"("layer": 40,)", "", "Root.layer", "out of range"},
        {"bad position", R"("position": [1, "x"],)", "", "Root.position", "expected numbers"},
        {"float beyond float", "", R"({"type": "SceneTestComponent", "fields": {"number": 4, "speed": 1e300}},)",
         "Root/SceneTestComponent.speed", "number out of range"},
        {"integer beyond int", "", R"({"type": "SceneTestComponent", "fields": {"number": 4, "speed": 1.5}},
                                      {"type": "SceneTestComponent", "fields": {"number": 4294967296}},)",
         "Root/SceneTestComponent.number", "integer out of range"},
        {"fraction beyond int", "", R"({"type": "SceneTestComponent", "fields": {"number": 4, "speed": 1.5}},
                                       {"type": "SceneTestComponent", "fields": {"number": -3e9}},)",
         "Root/SceneTestComponent.number", "integer out of range"},
        {"position beyond float", R"("position": {"x": 1, "y": -1e39},)", "", "Root.position", "number out of range for y"},
        {"rotation beyond float", R"("rotation": 1e300,)", "", "Root.rotation", "number out of range"},
        {"scale beyond float", R"("scale": [1e300, 1],)", "", "Root.scale", "number out of range"},
        {"misspelt key", R"("postion": [1, 2],)", "", "Root", "unknown key 'postion'"},
        {"active of the wrong kind", R"("active": "yes",)", "", "Root.active", "expected a bool"},
    };
    for (const BadDataCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Root has id 1, which the duplicate id case collides with and the wrong type case refers
        // to. With both inserts empty the text is still a valid scene.
        std::string text = std::string(R"({"name": "T", "objects": [{"id": 1, "name": "Root", )") + c.rootKeys +
                           R"( "components": [)" + c.component +
                           R"({"type": "SceneTestMarker", "fields": {"value": 3}}]},
              {"name": "Good", "components": [
                 {"type": "SceneTestComponent", "fields": {"number": 7, "target": {"path": "Root"}}}]}]})";
        LogCapture capture;
        auto result = load(text);
        // Exactly one problem: a piece of bad data must not cause follow-up reports, for example
        // from Good's reference to Root.
        ASSERT_EQ(result.problems.size(), 1u);
        const LoadProblem& p = result.problems[0];
        EXPECT_EQ(p.file, "t.json");
        EXPECT_EQ(p.path, c.path);
        EXPECT_NE(p.message.find(c.message), std::string::npos) << p.message;
        // The log line joins file, path and message with colons, so it can be found with the same
        // three parts the problem carries.
        EXPECT_TRUE(capture.contains(LogLevel::Error, "t.json: " + std::string(c.path) + ": " + p.message));

        ASSERT_EQ(result.roots.size(), 2u);
        GameObject* root = result.roots[0];
        GameObject* good = result.roots[1];
        auto markers = root->getComponents<SceneTestMarker>();
        ASSERT_FALSE(markers.empty());
        // The last marker is the good one; the disabled plain component case puts another marker
        // before it.
        EXPECT_EQ(markers.back()->value, 3);
        // Several cases have no SceneTestComponent on Root, and then there is nothing to check
        // here. Where there are two, this is the first, with number 4.
        if (auto* bad = root->getComponentExact<SceneTestComponent>()) {
            EXPECT_EQ(bad->number, 4);
            EXPECT_FLOAT_EQ(bad->speed, 1.5f) << "a bad field keeps its default";
            EXPECT_TRUE(bad->isAwake());
        }
        auto* g = good->getComponent<SceneTestComponent>();
        EXPECT_EQ(g->number, 7);
        // A reference by path to Root resolves even though Root holds the bad data.
        EXPECT_EQ(g->target.get(), root);
        EXPECT_TRUE(g->isAwake());
        // The next case builds its own Root in the same world; one left over from this case could
        // be found by path in its place.
        for (GameObject* r : result.roots) world().destroyImmediate(r);
    }
}

TEST_F(LoaderFixture, FileLevelProblems) {
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"broken.json", "not valid JSON: parse error at line 3"},
        {"missing.json", "file not found"},
        {"scenes", "a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture capture;
        std::vector<LoadProblem> problems;
        // No value comes back, so there is nothing to build from; the reason is in the problem
        // list.
        EXPECT_FALSE(SceneLoader::readFile(fixturePath(c.file), c.file, problems).has_value());
        ASSERT_EQ(problems.size(), 1u);
        // The file as a whole is at fault, so the path is empty and the log line goes straight
        // from the file name to the message.
        EXPECT_EQ(problems[0].path, "");
        EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
        EXPECT_TRUE(capture.contains(LogLevel::Error, std::string(c.file) + ": " + c.message));
    }

    LogCapture capture;
    // Two faults at the top level are both reported: the unknown key does not hide that "objects"
    // is an object where a list is needed.
    auto result = load(R"({"name": "T", "objects": {"name": "A"}, "extra": 1})");
    EXPECT_TRUE(result.roots.empty());
    ASSERT_EQ(result.problems.size(), 2u);
    EXPECT_EQ(result.problems[0].message, "unknown key 'extra'");
    EXPECT_EQ(result.problems[1].message, "a scene needs an \"objects\" list");
}

TEST_F(LoaderFixture, CheckListsProblemsWithoutWakingOrKeepingAnything) {
    size_t before = world().objectCount();
    LogCapture capture;
    auto problems = SceneLoader::check(fixturePath("problems.json"), "problems.json");
    // The two problems arise at different steps, one when a component is created and one when
    // references are resolved, so the check has to go through both.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].text(), "problems.json: Crate/Lid: unknown component type 'Hinge'");
    EXPECT_EQ(problems[1].text(), "problems.json: Crate/SceneTestComponent.target: unresolved reference: no id 7 in the file");
    EXPECT_TRUE(journal().empty()) << "nothing woke";
    // Whatever the check builds on the way must be gone afterwards, and the test's world must
    // still be the current one, or later lookups would go to the wrong world.
    EXPECT_EQ(world().objectCount(), before);
    EXPECT_EQ(World::current(), &world());

    EXPECT_TRUE(SceneLoader::check(fixturePath("scenes/First.json")).empty());
}

namespace {

// {"name": "Deep", "children": [{"name": "Deep", "children": [...]}]}, `levels` objects deep.
std::string nestedObjects(int levels) {
    std::string text;
    // Each object opens a brace and a bracket, so n objects are 2 * n levels of JSON. The
    // innermost one has an empty children list.
    for (int i = 0; i < levels; ++i) text += R"({"name": "Deep", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// Follows the first child alone, which is enough for a chain without siblings. Null gives 0, a
// single object 1.
int depthOf(GameObject* go) {
    int depth = 0;
    for (; go; go = go->childCount() ? go->child(0) : nullptr) ++depth;
    return depth;
}

} // namespace

TEST_F(LoaderFixture, ObjectsNestedDeeperThanTheLimitAreCutAndReportedWhileTheRestLoads) {
    // Each object takes two levels of JSON: the scene fits its depth limit.
    const int objects = SceneLoader::kMaxDepth + 10;
    const std::string text = R"({"name": "T", "objects": [)" + nestedObjects(objects) + R"(, {"name": "After"}]})";
    // The 2 added are the scene object and its "objects" list. With a limit of 256 objects this is
    // 2 * 266 + 2 = 534 levels, below the 1000 the text may have, so what cuts the tree is the
    // object limit and not the text limit.
    ASSERT_LE(2 * objects + 2, JsonText::kContentDepth);
    LogCapture capture;
    std::vector<LoadProblem> problems;
    std::optional<Json> json = SceneLoader::parseText(text, "deep.json", problems);
    ASSERT_TRUE(json);
    EXPECT_TRUE(problems.empty());

    auto result = SceneLoader::buildScene(world(), *json, "deep.json", {});
    ASSERT_EQ(result.roots.size(), 2u);
    // The chain is cut, not dropped: of 266 objects the outer 256 stay and the inner 10 are left
    // out.
    EXPECT_EQ(depthOf(result.roots[0]), SceneLoader::kMaxDepth);
    EXPECT_EQ(result.roots[1]->name(), "After");
    ASSERT_EQ(result.problems.size(), 1u);
    std::string path = "Deep";
    // The path names the last object kept, "Deep" followed by 255 times "/Deep", and then the
    // children key whose content was cut. There is one problem for the whole cut part.
    for (int i = 1; i < SceneLoader::kMaxDepth; ++i) path += "/Deep";
    EXPECT_EQ(result.problems[0].path, path + ".children");
    EXPECT_NE(result.problems[0].message.find("nested deeper than 256 levels"), std::string::npos);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "deep.json: Deep/Deep/"));

    // Exactly 256 objects pass without a problem; the empty children list of the innermost one
    // does not count as a further level.
    EXPECT_TRUE(load(R"({"name": "T", "objects": [)" + nestedObjects(SceneLoader::kMaxDepth) + "]}").problems.empty())
        << "the limit itself loads";
}

TEST_F(LoaderFixture, AFileNestedDeeperThanTheContentLimitIsRefusedWithOneProblem) {
    // 100000 nested lists, used below as the value of a single key, show that the limit counts any
    // nesting of JSON and not just that of objects in a scene.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The first text has 2 * 4000 + 2 = 8002 levels. The second goes on with more content after
    // its deep part, which must not add a second problem.
    for (const std::string& text : {R"({"name": "T", "objects": [)" + nestedObjects(4000) + "]}",
                                    R"({"name": )" + deep + R"(, "children": [[{"a": [1]}, [], 2]]})"}) {
        std::vector<LoadProblem> problems;
        EXPECT_FALSE(SceneLoader::parseText(text, "t.json", problems));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].text(), "t.json: nested deeper than 1000 levels; refused");
        // Checking the text stops at the same point: it gives the one refusal and no further
        // problem about the missing content.
        ASSERT_EQ(SceneLoader::checkText(text, "t.json").size(), 1u);
    }
}
