// Test ids: kebab-case names, the runtime tagger's naming, uniqueness and
// scan schedule, the registry's look-up and registration rules.
#include "../ScriptedAdapter.h"
#include "support/LevelTestUtil.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/ids/CorvaneRuntimeTagger.h"
#include "game/testing/ids/CorvaneTestId.h"
#include "game/testing/ids/TestIdNames.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

using game::testing::CorvaneIdRegistry;
using game::testing::CorvaneRuntimeTagger;
using game::testing::CorvaneTestId;
using game::testing::TestIdNames;

namespace {

// Tests mostly call the scan by hand, so that they decide when ids are given; the two tests about
// scheduling and scene loads let frames run instead.
class TestIdTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    // An object the tagger wants an id for (it draws).
    engine::GameObject* drawn(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = world().createObject(name, parent);
        go->addComponent<engine::SpriteRenderer>();
        return go;
    }
    // Every call creates a further object with its own tagger. The object draws nothing, so it
    // takes no id and does not disturb the counts that scanAndTagAll() returns.
    CorvaneRuntimeTagger* tagger() {
        engine::GameObject* go = world().createObject("Tester");
        return go->addComponent<CorvaneRuntimeTagger>();
    }
    std::string idOf(engine::GameObject* go) {
        CorvaneTestId* id = go->getComponent<CorvaneTestId>();
        return id ? id->testId : "<none>";
    }
};

} // namespace

TEST(TestIdNames, KebabCaseKeepsLettersDigitsAndBreaksWords) {
    // A run of separators gives one dash and none is left at the ends: "Level 1 -- Door" becomes
    // "level-1-door". A capital starts a new word only after a small letter, so "myXMLParser"
    // breaks once. Letters outside ASCII vanish without a break, which turns "Ünïcode" into
    // "ncode".
    const std::map<std::string, std::string> cases = {
        {"PlayButton (1)", "play-button-1"}, {"HUD Panel", "hud-panel"}, {"myXMLParser", "my-xmlparser"},
        {"Level 1 -- Door", "level-1-door"}, {"__Start__", "start"},     {"(!)", ""},
        {"", ""},                           {"Ünïcode Box", "ncode-box"},
    };
    for (const auto& [name, kebab] : cases) EXPECT_EQ(TestIdNames::toKebabCase(name), kebab) << name;
}

TEST_F(TestIdTest, SiblingsOfOneNameTakeTheirPathAndANumber) {
    // This object only bears the name "Canvas" and has no Canvas component, so it contributes to
    // paths but is neither tagged nor an anchor.
    engine::GameObject* root = world().createObject("Canvas");
    engine::GameObject* first = drawn("Item", root);
    engine::GameObject* second = drawn("Item", root);
    engine::GameObject* lone = drawn("PlayButton (1)", root);
    engine::GameObject* plain = world().createObject("Empty", root); // draws nothing: no id
    CorvaneRuntimeTagger* t = tagger();

    // The count covers the three drawn objects; the root, the empty object and the tagger's own
    // object are left out.
    EXPECT_EQ(t->scanAndTagAll(), 3);
    // Both siblings would shorten to "item", so each takes its path. That path is the same for
    // both, and the second one met gets "-2". "PlayButton (1)" has no rival and keeps the short
    // form.
    EXPECT_EQ(idOf(first), "canvas--item");
    EXPECT_EQ(idOf(second), "canvas--item-2");
    EXPECT_EQ(idOf(lone), "play-button-1");
    EXPECT_EQ(idOf(plain), "<none>");
    EXPECT_EQ(CorvaneIdRegistry::findById("canvas--item-2"), second);

    // A later object whose short id is taken takes its full path; nothing is re-tagged.
    engine::GameObject* late = drawn("PlayButton (1)", first);
    // Only the new object is counted, because a scan passes over objects that already hold an id
    // of their own.
    EXPECT_EQ(t->scanAndTagAll(), 1);
    EXPECT_EQ(idOf(late), "canvas--item--play-button-1");
    EXPECT_EQ(idOf(first), "canvas--item");
    EXPECT_TRUE(CorvaneIdRegistry::validateRegistry().empty());
}

TEST_F(TestIdTest, CanvasesAndManualOverridesAnchorWhatComesBeneathThem) {
    engine::GameObject* canvas = world().createObject("Shop Dialog");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* early = world().createObject("Title", canvas);
    early->addComponent<engine::UiText>()->text = "Welcome";

    engine::GameObject* fixed = world().createObject("Whatever Name");
    auto* manual = fixed->addComponent<CorvaneTestId>();
    manual->isManualOverride = true;
    // Setting the id before the scan makes it available as an anchor in that same scan, unlike the
    // canvas, which gets its id only while the scan runs.
    manual->setTestId("menu");
    engine::GameObject* inner = drawn("Buy Button", fixed);

    CorvaneRuntimeTagger* t = tagger();
    t->scanAndTagAll();
    EXPECT_EQ(idOf(canvas), "shop-dialog");
    EXPECT_EQ(idOf(early), "title") << "the canvas had no id yet in this scan";
    // The nearest id above becomes the prefix, joined with a slash: "menu" and "buy-button" give
    // "menu/buy-button".
    EXPECT_EQ(idOf(inner), "menu/buy-button");
    EXPECT_EQ(idOf(fixed), "menu") << "a hand-placed id is never re-tagged";
    EXPECT_EQ(early->getComponent<CorvaneTestId>()->displayText, "Welcome");
    EXPECT_EQ(early->getComponent<CorvaneTestId>()->objectRole, "Text");
    EXPECT_EQ(inner->getComponent<CorvaneTestId>()->objectRole, "Renderer");

    // By the second scan the canvas holds "shop-dialog", so a new child is anchored to it. The
    // earlier "title" is not revisited, which is why two children of one canvas can have ids of
    // different shapes.
    engine::GameObject* later = world().createObject("Ok", canvas);
    later->addComponent<engine::UiImage>();
    t->scanAndTagAll();
    EXPECT_EQ(idOf(later), "shop-dialog/ok");
    auto* info = later->getComponent<CorvaneTestId>();
    // The anchor and local parts are stored separately as well, being the two halves of the id
    // around the slash.
    EXPECT_EQ(info->anchorId, "shop-dialog");
    EXPECT_EQ(info->localId, "ok");
}

TEST_F(TestIdTest, TheObjectTreeShowsATextAsItReadsNow) {
    engine::GameObject* percent = world().createObject("Percent");
    auto* text = percent->addComponent<engine::UiText>();
    text->text = "0%";
    tagger()->scanAndTagAll();
    text->text = "42%";
    std::string shown;
    // If no entry is named "Percent" the text stays empty, so a missing object fails the check
    // below too.
    for (const auto& info : CorvaneIdRegistry::getObjectTree())
        if (info.name == "Percent") shown = info.displayText;
    EXPECT_EQ(shown, "42%");
    EXPECT_EQ(percent->getComponent<CorvaneTestId>()->displayText, "0%") << "the tagged text stays its identity";

    // A button whose label is hidden shows its name, not the text it was tagged with.
    engine::GameObject* button = world().createObject("NextButton");
    // The button has no text of its own; whatever the tree shows for it must come from the child
    // label.
    button->addComponent<engine::UiImage>();
    engine::GameObject* label = world().createObject("Label", button);
    label->addComponent<engine::UiText>()->text = "Next";
    // This scan stores "Next" as the button's tagged text, so the later checks can tell live text
    // from stored text.
    tagger()->scanAndTagAll();
    label->getComponent<engine::UiText>()->text = "\u0627\u0644\u062a\u0627\u0644\u064a";
    // The tree is fetched anew on each call, because the test changes the label between calls.
    // Both returns must have the same type for the lambda to compile, hence the explicit
    // std::string.
    auto treeText = [](const std::string& name) {
        for (const auto& info : CorvaneIdRegistry::getObjectTree())
            if (info.name == name) return info.displayText;
        return std::string("<not in the tree>");
    };
    EXPECT_EQ(treeText("NextButton"), "\u0627\u0644\u062a\u0627\u0644\u064a") << "the label's text after a language switch";
    label->setActive(false);
    EXPECT_EQ(treeText("NextButton"), "NextButton") << "a hidden label's old text is not shown";
}

TEST_F(TestIdTest, LookUpTakesAnExactIdThenADashedSuffixButNotAnAnchoredOne) {
    engine::GameObject* dialog = world().createObject("Dialog");
    engine::GameObject* ok = drawn("Ok", dialog);
    engine::GameObject* other = drawn("Ok", world().createObject("Other"));
    // This id is set by hand so that the registry holds a slash form to search against.
    auto* slashed = drawn("Slashed")->addComponent<CorvaneTestId>();
    slashed->setTestId("panel/cancel");
    tagger()->scanAndTagAll();
    ASSERT_EQ(idOf(ok), "dialog--ok");
    ASSERT_EQ(idOf(other), "other--ok");

    // Both "dialog--ok" and "other--ok" end in "--ok"; "dialog--ok" sorts first and wins. A short
    // id is therefore ambiguous as soon as two keys share the ending.
    EXPECT_EQ(CorvaneIdRegistry::findById("ok"), ok) << "the first suffix match in key order";
    EXPECT_EQ(CorvaneIdRegistry::findById("other--ok"), other);
    // The suffix rule also works the other way round: the wanted id may be longer than the key, as
    // long as it ends with the key after a dash pair.
    EXPECT_EQ(CorvaneIdRegistry::findById("room--dialog--ok"), ok) << "an id that ends with a key";
    // "panel/cancel" ends with the wanted word, but after a slash, and only a dashed boundary
    // counts.
    EXPECT_EQ(CorvaneIdRegistry::findById("cancel"), nullptr);
    EXPECT_EQ(CorvaneIdRegistry::findById(""), nullptr);
    EXPECT_FALSE(CorvaneIdRegistry::exists("missing"));
}

TEST_F(TestIdTest, RegistrationFollowsEnabledAndALiveHolderIsNeverDisplaced) {
    engine::GameObject* a = drawn("A");
    auto* idA = a->addComponent<CorvaneTestId>();
    idA->setTestId("door");
    auto* idB = drawn("B")->addComponent<CorvaneTestId>();
    // The first holder keeps the id. The second object still has the text in its component, but
    // the registry refuses it and lists both names in the duplicate report.
    idB->setTestId("door");
    EXPECT_EQ(CorvaneIdRegistry::findById("door"), a);
    EXPECT_EQ(CorvaneIdRegistry::getDuplicateReport().at("door"), (std::vector<std::string>{"A", "B"}));

    // Switching the holder off frees the id without offering it to the refused object, so the
    // look-up finds nothing until A returns.
    a->setActive(false);
    EXPECT_FALSE(CorvaneIdRegistry::isActive("door"));
    EXPECT_EQ(CorvaneIdRegistry::findById("door"), nullptr) << "B was refused and stays unregistered";
    a->setActive(true);
    EXPECT_TRUE(CorvaneIdRegistry::isActive("door")) << "re-registered under the same id";

    // Changing the id of a registered object moves its entry: the new key leads to it and the old
    // key leaves the map.
    idA->setTestId("front-door");
    EXPECT_EQ(CorvaneIdRegistry::findById("front-door"), a);
    EXPECT_FALSE(CorvaneIdRegistry::all().contains("door"));

    // An empty id (a name of symbols only) is never registered; an inactive
    // object is tagged and registers once it becomes active.
    engine::GameObject* symbols = drawn("(!)");
    engine::GameObject* shelf = drawn("Shelf");
    shelf->setActive(false);
    // The scan also reaches inactive objects and writes their ids. Registration is a separate step
    // tied to being active, so "shelf" is in the component but not yet in the registry.
    tagger()->scanAndTagAll();
    EXPECT_EQ(idOf(shelf), "shelf");
    EXPECT_FALSE(CorvaneIdRegistry::exists("shelf"));
    shelf->setActive(true);
    EXPECT_EQ(CorvaneIdRegistry::findById("shelf"), shelf);
    // The component must exist here: it was tagged, but its name reduces to an empty id.
    ASSERT_NE(symbols->getComponent<CorvaneTestId>(), nullptr);
    EXPECT_EQ(idOf(symbols), "");
    EXPECT_FALSE(CorvaneIdRegistry::all().contains(""));
}

TEST_F(TestIdTest, TheTaggerScansAfterTwoFramesThenEveryIntervalOfGameTime) {
    engine::GameObject* early = drawn("Early");
    CorvaneRuntimeTagger* t = tagger();
    // The interval is set before the first frame, so the tagger starts with it.
    t->rescanInterval = 1;
    // Two frames pass without a scan and the third one tags the object.
    frames(2);
    EXPECT_EQ(idOf(early), "<none>");
    frames(1);
    EXPECT_EQ(idOf(early), "early");

    engine::GameObject* spawned = drawn("Spawned (Clone)");
    // With the time scale at 0, three seconds pass while game time stands still, so the one-second
    // interval never runs out. After the scale returns to 1, 1.1 seconds are enough for one scan.
    engine::Time::setTimeScale(0);
    seconds(3);
    EXPECT_EQ(idOf(spawned), "<none>") << "periodic scans wait on game time";
    engine::Time::setTimeScale(1);
    seconds(1.1);
    EXPECT_EQ(idOf(spawned), "spawned-clone");
}

TEST_F(TestIdTest, IdsComeBackTheSameAfterASceneReload) {
    writeContent("scenes/Room.json", R"({"name": "Room", "objects": [
        {"name": "Table", "components": [{"type": "SpriteRenderer"}], "children": [
            {"name": "Cup", "components": [{"type": "BoxCollider2D"}]},
            {"name": "Cup", "components": [{"type": "BoxCollider2D"}]}]},
        {"name": "Door", "components": [{"type": "SpriteRenderer"}]}]})");
    // The tagger's object has to outlive both loads; otherwise the second load would leave no
    // tagger to name the new objects.
    engine::GameObject* keeper = world().createObject("Tester");
    world().dontDestroyOnLoad(keeper);
    keeper->addComponent<CorvaneRuntimeTagger>();
    engine::LogCapture log;

    auto idsAfterLoad = [&] {
        EXPECT_TRUE(engine->scenes().loadScene("Room"));
        // Three frames are enough for the first scan, which waits two frames after the tagger
        // starts.
        frames(3);
        std::map<std::string, std::string> ids;
        // A map entry can have a null holder, so each is checked before its path is read.
        for (const auto& [id, holder] : CorvaneIdRegistry::all())
            if (holder) ids[id] = TestIdNames::debugPath(*holder->gameObject());
        return ids;
    };
    // The two cups share the path "Table/Cup", so only the numbered id tells them apart. Equality
    // of the whole map also proves that no extra id is left over.
    const std::map<std::string, std::string> expected = {
        {"table", "Table"}, {"table--cup", "Table/Cup"}, {"table--cup-2", "Table/Cup"}, {"door", "Door"}};
    EXPECT_EQ(idsAfterLoad(), expected);
    EXPECT_EQ(idsAfterLoad(), expected) << "the old holders left the map with their scene";
    // The two loads reach the tagger by different routes: its starting scan tags the first, and
    // its reaction to a loaded scene tags the second. That is why the scene message is expected
    // once, not twice.
    EXPECT_TRUE(log.contains("Runtime tagger: tagged 4 objects.")) << "the first load came before the tagger started";
    EXPECT_EQ(log.count("Scene 'Room' loaded: tagged 4 objects."), 1u);
}

TEST_F(TestIdTest, TheIdentityAdapterGivesDynamicKeysAndItsErrorsAreOnlyWarnings) {
    auto adapter = std::make_shared<testing_test::ScriptedAdapter>();
    // "Plain" has an entry in the table yet must end with an empty key, while "Broken" has none
    // and provokes the adapter's error.
    adapter->keys = {{"Key", "item:key"}, {"Plain", "never asked"}};
    game::testing::AdapterRegistry::registerAdapter(adapter);
    engine::GameObject* key = drawn("Key");
    engine::GameObject* plain = drawn("Plain");
    engine::GameObject* broken = drawn("Broken");
    engine::LogCapture log;
    CorvaneRuntimeTagger* t = tagger();
    t->scanAndTagAll();
    EXPECT_EQ(key->getComponent<CorvaneTestId>()->dynamicKey, "item:key");
    EXPECT_EQ(plain->getComponent<CorvaneTestId>()->dynamicKey, "");
    EXPECT_EQ(idOf(broken), "broken") << "tagged all the same";
    EXPECT_EQ(log.count("Failed to get dynamic key for 'Broken': no key table"), 1u);

    adapter->keys["Key"] = "item:key-2";
    // The objects are already tagged, so this scan only refreshes their dynamic keys. The warning
    // count staying at 1 shows that the repeated error for "Broken" is not logged again.
    t->scanAndTagAll(); // the refresh takes the new key, and is silent about errors
    EXPECT_EQ(key->getComponent<CorvaneTestId>()->dynamicKey, "item:key-2");
    EXPECT_EQ(log.count("Failed to get dynamic key"), 1u);
}

// A copy of a tagged template (a highlight made from it) brings the
// template's id along; the next scan gives the copy an id of its own and
// leaves the template's alone.
TEST_F(TestIdTest, ACopyOfATaggedTemplateGetsAnIdOfItsOwn) {
    engine::GameObject* templ = drawn("HighlightTemplate");
    templ->setActive(false);
    CorvaneRuntimeTagger* t = tagger();
    t->scanAndTagAll();
    ASSERT_EQ(idOf(templ), "highlight-template");
    engine::GameObject* copy = engine::instantiate(*templ, nullptr);
    // The name has to change before the scan, as the copy's new id is derived from it:
    // "Highlight_Lamp" gives "highlight-lamp".
    copy->setName("Highlight_Lamp");
    copy->setActive(true);
    ASSERT_EQ(idOf(copy), "highlight-template") << "the copy did not bring the template's id along";
    EXPECT_EQ(t->scanAndTagAll(), 1);
    EXPECT_EQ(idOf(copy), "highlight-lamp");
    EXPECT_EQ(idOf(templ), "highlight-template");
    EXPECT_EQ(CorvaneIdRegistry::findById("highlight-lamp"), copy);
    // The id is rewritten in the component that came with the copy, so there is still just one.
    EXPECT_EQ(copy->getComponents<CorvaneTestId>().size(), 1u) << "a second id component was added";
    EXPECT_EQ(t->scanAndTagAll(), 0) << "a copy once named keeps its id";
}

// The tree's alpha: a UI graphic's colour alpha times the canvas groups on
// and above it, a sprite's colour alpha, or the groups alone.
TEST_F(TestIdTest, TheObjectTreeReportsHowOpaqueEachObjectDraws) {
    engine::GameObject* panel = world().createObject("Panel");
    panel->addComponent<engine::CanvasGroup>()->alpha = 0.5f;
    engine::GameObject* button = world().createObject("CloseButton", panel);
    button->addComponent<engine::UiImage>()->color.a = 0.5f;
    button->addComponent<engine::CanvasGroup>()->alpha = 0.5f;
    engine::GameObject* holder = world().createObject("Holder", panel);
    // The collider makes this object worth an id, though it has no graphic; its alpha can come
    // only from the panel's group.
    holder->addComponent<engine::BoxCollider2D>();
    drawn("Glow")->getComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0.4f};
    drawn("Lamp")->getComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 1};
    tagger()->scanAndTagAll();
    std::map<std::string, float> alpha;
    for (const auto& info : CorvaneIdRegistry::getObjectTree()) alpha[info.name] = info.alpha;
    // The button multiplies its colour, its own group and the panel's group: 0.5 * 0.5 * 0.5 =
    // 0.125.
    EXPECT_FLOAT_EQ(alpha["CloseButton"], 0.125f);
    EXPECT_FLOAT_EQ(alpha["Holder"], 0.5f);
    EXPECT_FLOAT_EQ(alpha["Glow"], 0.4f);
    EXPECT_FLOAT_EQ(alpha["Lamp"], 1.0f);
    panel->getComponent<engine::CanvasGroup>()->alpha = 0;
    // No scan runs in between, so the zero has to come from reading the groups as the tree is
    // built. One zero group makes the whole product 0.
    for (const auto& info : CorvaneIdRegistry::getObjectTree()) alpha[info.name] = info.alpha;
    EXPECT_EQ(alpha["CloseButton"], 0.0f) << "a faded group is not read at once";
}
