/*
 * Loads and unloads scenes by name through a SceneManager that reads fixture files, both in one
 * call and spread over frames. The fixture writes the manager's load and unload signals to
 * `events`, while component callbacks land in the shared `journal()`, so a test can compare what
 * was announced with what the objects went through. Both lists keep growing during a test, so a
 * test clears them just before a step whose entries it wants to see alone. The asynchronous tests
 * step the frame loop by hand and look at the operation between frames.
 */
#include "SceneTestTypes.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace scenetest;

namespace {

using Steps = std::vector<std::string>;

struct ManagerFixture : SceneFixture {
    SceneManager scenes{world(), fixturePath("")};
    std::vector<std::string> events;

    ManagerFixture() {
        scenes.sceneLoaded.add([this](int id) { events.push_back("loaded " + sceneName(id)); });
        // Recorded by id, not by name, so a test has to keep the id from before the unload to
        // build the expected entry.
        scenes.sceneUnloaded.add([this](int id) { events.push_back("unloaded " + std::to_string(id)); });
    }
    // An id the world does not know gives "?", so a wrong id shows up as a failed comparison and
    // not as a null dereference.
    std::string sceneName(int id) {
        const SceneInfo* s = world().scene(id);
        return s ? s->name : "?";
    }
    // Finds the first match, or journal().size() if there is none. No real index is that large, so
    // an absent entry on the left of EXPECT_LT cannot pass.
    size_t indexOf(const std::string& entry) {
        auto it = std::find(journal().begin(), journal().end(), entry);
        return static_cast<size_t>(it - journal().begin());
    }
};

} // namespace

TEST_F(ManagerFixture, SingleReplacesLoadedScenesAdditiveAddsAndThePersistentSceneSurvives) {
    // Taken before the first load, because that load unloads this scene and the event carries just
    // its id.
    int untitled = world().activeScene();
    std::optional<int> first = scenes.loadScene("First");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(world().activeScene(), *first);
    EXPECT_EQ(world().loadedScenes(), std::vector<int>{*first}) << "the start-up scene is gone";
    EXPECT_EQ(events, (Steps{"unloaded " + std::to_string(untitled), "loaded First"}));
    GameObject* keeper = world().find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->sceneId(), *first);
    // Moves Keeper out of First into the persistent scene. Without this the Single load further
    // down would destroy it together with First.
    world().dontDestroyOnLoad(keeper);

    std::optional<int> second = scenes.loadScene("Second", LoadSceneMode::Additive);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(world().activeScene(), *first) << "additive loads leave the active scene";
    EXPECT_EQ(world().loadedScenes(), (std::vector<int>{*first, *second}));
    GameObject* secondRoot = world().find("SecondRoot");
    ASSERT_NE(secondRoot, nullptr);
    EXPECT_EQ(secondRoot->sceneId(), *second);
    EXPECT_EQ(secondRoot->findChild("Child")->sceneId(), *second);
    // awake already saw its target, so references between objects are resolved before awake runs;
    // an unset one would have left "-".
    EXPECT_EQ(secondRoot->getComponent<SceneTestComponent>()->targetAtAwake, "Child");

    // The additive load has already journalled "SecondRoot:awake". Left in place, indexOf would
    // find that older entry and the order checks below would compare against the wrong awake.
    journal().clear();
    events.clear();
    // The default mode replaces every loaded scene, including the earlier copy of Second, and the
    // unload events come in the order the scenes were loaded.
    std::optional<int> again = scenes.loadScene("Second");
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(world().loadedScenes(), std::vector<int>{*again});
    EXPECT_EQ(world().activeScene(), *again);
    EXPECT_EQ(events, (Steps{"unloaded " + std::to_string(*first), "unloaded " + std::to_string(*second),
                             "loaded Second"}));
    EXPECT_LT(indexOf("FirstRoot:destroy"), indexOf("SecondRoot:awake"));
    EXPECT_LT(indexOf("SecondRoot:destroy"), indexOf("SecondRoot:awake")) << "old objects go before new ones wake";
    EXPECT_EQ(indexOf("Keeper:destroy"), journal().size()) << "the persistent object survives";
    EXPECT_EQ(world().find("Keeper"), keeper);
    EXPECT_EQ(keeper->sceneId(), World::kPersistentScene);

    EXPECT_TRUE(scenes.unloadScene(*again));
    EXPECT_EQ(world().find("SecondRoot"), nullptr);
    EXPECT_EQ(events.back(), "unloaded " + std::to_string(*again));
    LogCapture capture;
    EXPECT_FALSE(scenes.unloadScene(*again));
    EXPECT_FALSE(scenes.unloadScene(World::kPersistentScene));
}

TEST_F(ManagerFixture, MissingOrUnreadableSceneChangesNothing) {
    std::optional<int> first = scenes.loadScene("First");
    ASSERT_TRUE(first.has_value());
    events.clear();
    for (const char* name : {"Nowhere", "Broken", ""}) {
        SCOPED_TRACE(name);
        LogCapture capture;
        EXPECT_FALSE(scenes.loadScene(name).has_value());
        EXPECT_EQ(world().loadedScenes(), std::vector<int>{*first});
        EXPECT_TRUE(capture.contains(LogLevel::Error, ""));
    }
    // A successful load in this mode would have unloaded First. No event and a living FirstRoot
    // mean the failure is found before the current scene is torn down.
    EXPECT_TRUE(events.empty());
    EXPECT_NE(world().find("FirstRoot"), nullptr);
}

TEST_F(ManagerFixture, ProblemsInsideASceneNameTheFileRelativeToTheContentFolder) {
    LogCapture capture;
    std::optional<int> id = scenes.loadScene("WithProblems");
    ASSERT_TRUE(id.has_value());
    // A problem inside the file does not fail the load: the scene gets an id, and the unknown
    // component ends up in lastProblems() and in the log.
    ASSERT_EQ(scenes.lastProblems().size(), 1u);
    EXPECT_EQ(scenes.lastProblems()[0].text(), "scenes/WithProblems.json: Stage: unknown component type 'Spotlight'");
    EXPECT_TRUE(capture.contains(LogLevel::Error, "scenes/WithProblems.json: Stage: unknown component type"));
    // The component next to the unknown one is still built and keeps the number read from the
    // file.
    EXPECT_EQ(world().find("Stage")->getComponent<SceneTestComponent>()->number, 2);
}

TEST_F(ManagerFixture, LocatorMapsNamesToFiles) {
    scenes.setLocator([](std::string_view name) -> std::optional<std::filesystem::path> {
        if (name == "Alias") return fixturePath("scenes/First.json");
        return std::nullopt;
    });
    std::optional<int> id = scenes.loadScene("Alias");
    ASSERT_TRUE(id.has_value());
    // The scene is named after what was asked for, not after the file the locator returned.
    EXPECT_EQ(sceneName(*id), "Alias");
    LogCapture capture;
    // A locator replaces the default lookup and does not fall back to it: First.json exists, yet
    // its plain name is no longer found.
    EXPECT_FALSE(scenes.loadScene("First").has_value());
    EXPECT_TRUE(capture.contains(LogLevel::Error, "scene 'First' not found"));

    // An empty function brings back the default, which is scenes/<name>.json below the content
    // folder.
    scenes.setLocator({});
    EXPECT_EQ(scenes.locate("First"), std::filesystem::path(fixturePath("")) / "scenes" / "First.json");
}

TEST_F(ManagerFixture, AsyncLoadFinishesInALaterFrameWithTheSceneId) {
    AsyncOperation<int> op = scenes.loadSceneAsync("Second");
    std::vector<int> completed;
    // -99 marks a completion without a result, so it cannot be mistaken for the scene's id in the
    // comparison below.
    op.onCompleted([&](const AsyncOperation<int>& o) { completed.push_back(o.result().value_or(-99)); });
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(world().find("SecondRoot"), nullptr);

    // The first frame brings the operation to one half without creating objects; the second builds
    // the scene and completes it.
    loop.frame();
    EXPECT_FALSE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 0.5f);
    EXPECT_EQ(world().find("SecondRoot"), nullptr);

    loop.frame();
    ASSERT_TRUE(op.isDone());
    EXPECT_TRUE(op.succeeded());
    ASSERT_TRUE(op.result().has_value());
    EXPECT_EQ(*op.result(), world().activeScene());
    EXPECT_EQ(sceneName(*op.result()), "Second");
    EXPECT_EQ(completed, std::vector<int>{*op.result()});
    EXPECT_EQ(events.back(), "loaded Second");
    // The whole journal can be compared without clearing it here, since SceneFixture empties it
    // before the test and nothing was built earlier.
    EXPECT_EQ(journal(), (Steps{"SecondRoot:awake", "SecondRoot:enable", "SecondRoot:start"}))
        << "the scene starts in the frame it was built";
}

TEST_F(ManagerFixture, AsyncLoadFailsWithAStatus) {
    struct Case {
        const char* name;
        const char* error;
    };
    for (Case c : {Case{"Nowhere", "file not found"}, Case{"Broken", "not valid JSON"}}) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        int active = world().activeScene();
        AsyncOperation<int> op = scenes.loadSceneAsync(c.name);
        // One frame is enough to fail, where a good scene needs two to complete.
        loop.frame();
        ASSERT_TRUE(op.isDone());
        EXPECT_EQ(op.status(), AsyncStatus::Failed);
        EXPECT_NE(op.error().find(c.name), std::string::npos) << op.error();
        EXPECT_NE(op.error().find(c.error), std::string::npos) << op.error();
        EXPECT_FALSE(op.result().has_value());
        EXPECT_EQ(world().activeScene(), active);
    }
}
