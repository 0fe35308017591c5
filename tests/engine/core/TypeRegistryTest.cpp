/*
 * Tests the registry that lets code and data reach component methods and record fields by name.
 * The fixture registers a lamp type, a type derived from it and a plain record; the tests then
 * call methods, read fields, run stored calls, send messages and turn records into JSON and back.
 * Failures are expected to return false, zero or an empty value, mostly with a log entry that a
 * LogCapture picks up. Registrations go to one shared instance, so the tests on registration order
 * use types of their own. The wall clock test stands apart and reads time from the engine's clock.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/JsonRecord.h"
#include "engine/log/Log.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Its setters differ in argument type, so that int, float, bool, string and object arguments can
// each be checked.
struct Lamp : Behaviour {
    int level = 0;
    float brightness = 1;
    bool on = false;
    std::string label;
    Object* lastTarget = nullptr;
    void toggle() { on = !on; }
    void setLevel(int v) { level = v; }
    void setBrightness(float v) { brightness = v; }
    void setOn(bool v) { on = v; }
    void setLabel(std::string v) { label = std::move(v); }
    void point(GameObject* go) { lastTarget = go; }
    // Has no member behind it; registered as a property, it is read by name like a field.
    int doubled() const { return level * 2; }
};

struct FancyLamp : Lamp {
    int colour = 3;
};

// The defaults matter: tests tell a member that was left alone from one that was overwritten by
// comparing with them.
struct Order {
    std::string name = "none";
    int count = 5;
    std::vector<std::string> items;
    Vec2 spot{1, 2};
};

struct TypeFixture : ::testing::Test {
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    void SetUp() override {
        auto& reg = TypeRegistry::instance();
        // The order of this chain counts. The data mark applies to the method registered just
        // before it, so Toggle alone may be called from data. The label member is not registered
        // and cannot be read by name.
        reg.addComponent<Lamp, Behaviour>("TestLamp")
            .field("level", &Lamp::level)
            .field("brightness", &Lamp::brightness)
            .property("doubled", &Lamp::doubled)
            .method("Toggle", &Lamp::toggle)
            .fromData()
            .method("SetLevel", &Lamp::setLevel)
            .method("SetBrightness", &Lamp::setBrightness)
            .method("SetOn", &Lamp::setOn)
            .method("SetLabel", &Lamp::setLabel)
            .method("Point", &Lamp::point);
        // Names Lamp as its base, through which the inherited fields and methods are found; only
        // its own field is added here.
        reg.addComponent<FancyLamp, Lamp>("TestFancyLamp").field("colour", &FancyLamp::colour);
        reg.addRecord<Order>("TestOrder")
            .field("name", &Order::name)
            .field("count", &Order::count)
            .field("items", &Order::items)
            .field("spot", &Order::spot);
    }
};

} // namespace

TEST_F(TypeFixture, MethodsByNameWithEachArgumentKind) {
    GameObject* go = loop.world().createObject("Lamp");
    // Created by registered name, so only the general component type is known. The cast holds
    // because that name was registered for FancyLamp.
    auto* lamp = static_cast<FancyLamp*>(go->addComponent(TypeRegistry::instance().create("TestFancyLamp")));
    auto& reg = TypeRegistry::instance();
    EXPECT_TRUE(reg.invoke(*lamp, "Toggle"));
    EXPECT_TRUE(lamp->on) << "inherited method found through the base";
    EXPECT_TRUE(reg.invoke(*lamp, "SetLevel", 4));
    EXPECT_TRUE(reg.invoke(*lamp, "SetBrightness", 2)); // an int widens to float
    EXPECT_TRUE(reg.invoke(*lamp, "SetOn", false));
    EXPECT_TRUE(reg.invoke(*lamp, "SetLabel", std::string("hall")));
    // Passed as a handle to the general Object type, although the method takes a GameObject
    // pointer; the call converts it.
    EXPECT_TRUE(reg.invoke(*lamp, "Point", Handle<Object>(go)));
    EXPECT_EQ(lamp->level, 4);
    EXPECT_FLOAT_EQ(lamp->brightness, 2.0f);
    EXPECT_FALSE(lamp->on);
    EXPECT_EQ(lamp->label, "hall");
    EXPECT_EQ(lamp->lastTarget, go);

    LogCapture capture;
    // A string is not turned into an int. The call is refused and reports false.
    EXPECT_FALSE(reg.invoke(*lamp, "SetLevel", std::string("x"))) << "wrong argument kind";
    EXPECT_FALSE(reg.invoke(*lamp, "Explode")) << "the registry is closed";
    EXPECT_TRUE(capture.contains(LogLevel::Error, "Explode"));
}

TEST_F(TypeFixture, FieldsReadByNameIncludingProperties) {
    GameObject* go = loop.world().createObject("Lamp");
    auto* lamp = go->addComponent<FancyLamp>();
    lamp->level = 21;
    auto& reg = TypeRegistry::instance();
    EXPECT_EQ(reg.readField(*lamp, "level"), Json(21));
    // Computed by the getter at the moment of reading: 21 x 2 = 42.
    EXPECT_EQ(reg.readField(*lamp, "doubled"), Json(42));
    EXPECT_EQ(reg.readField(*lamp, "colour"), Json(3));
    EXPECT_FALSE(reg.readField(*lamp, "label").has_value()) << "unregistered field";
    EXPECT_EQ(reg.typeOf(*lamp)->name, "TestFancyLamp");
    // True through the base link, since the object's own type is the derived one.
    EXPECT_TRUE(reg.typeOf(*lamp)->isA(*reg.find("TestLamp")));
}

TEST_F(TypeFixture, PersistentCallsConvertTheirConstantArgument) {
    GameObject* go = loop.world().createObject("Lamp");
    auto* lamp = go->addComponent<Lamp>();
    PersistentCallList list;
    // The entries are the target, a component type name, the method and its constant argument.
    // With the type name left empty, the method is still found on the target's component.
    list.calls.push_back({Handle<GameObject>(go), "", "SetLevel", Json(7), {}});
    list.calls.push_back({Handle<GameObject>(go), "TestLamp", "SetBrightness", Json(0.5), {}});
    // A null argument goes with a method that takes none.
    list.calls.push_back({Handle<GameObject>(go), "", "Toggle", nullptr, {}});
    list.invoke();
    EXPECT_EQ(lamp->level, 7);
    EXPECT_FLOAT_EQ(lamp->brightness, 0.5f);
    EXPECT_TRUE(lamp->on);

    LogCapture capture;
    // The argument is checked against the method when the call is made, so this can be built and
    // fails only on invoke().
    PersistentCall bad{Handle<GameObject>(go), "", "SetLevel", Json("seven"), {}};
    EXPECT_FALSE(bad.invoke());
    // The list holds handles, so its stored calls can still be tried once the target is gone. This
    // failure and the one before it account for the two log entries.
    loop.world().destroyImmediate(go);
    EXPECT_FALSE(list.calls[0].invoke()) << "a destroyed target is reported, not called";
    EXPECT_GE(capture.entries().size(), 2u);
}

TEST_F(TypeFixture, SendMessageReachesEveryComponentThatAnswers) {
    GameObject* go = loop.world().createObject("Lamp");
    auto* a = go->addComponent<Lamp>();
    auto* b = go->addComponent<FancyLamp>();
    // Returns how many components answered, here both lamps; a name that no component knows gives
    // 0 and is no failure of the test object.
    EXPECT_EQ(sendMessage(*go, "SetLevel", 9), 2);
    EXPECT_EQ(a->level, 9);
    EXPECT_EQ(b->level, 9);
    EXPECT_EQ(sendMessage(*go, "Nobody"), 0);
}

TEST_F(TypeFixture, DataMessagesReachOnlyMethodsMarkedForData) {
    GameObject* go = loop.world().createObject("Lamp");
    auto* lamp = go->addComponent<Lamp>();
    go->addComponent<FancyLamp>();
    LogCapture log;
    EXPECT_EQ(sendDataMessage(*go, "Toggle"), 2) << "a marked method, inherited too";
    EXPECT_TRUE(lamp->on);
    EXPECT_FALSE(log.contains(LogLevel::Warning, ""));
    lamp->level = 4;
    // Differs from an unknown name in that the method exists: the result is also 0, but a warning
    // says why, and the level stays at 4.
    EXPECT_EQ(sendDataMessage(*go, "SetLevel"), 0) << "registered, but not for data";
    EXPECT_EQ(lamp->level, 4);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "not callable from data"));
    EXPECT_EQ(sendMessage(*go, "Toggle"), 2) << "code and the test server still reach every method";
    EXPECT_EQ(sendDataMessage(*go, "Nobody"), 0);
}

TEST_F(TypeFixture, RecordJsonIsCompactInMemberOrderAndOverwritesOnlyPresentMembers) {
    Order o;
    o.items = {"a", "b"};
    // The floats keep their decimal point in the output, and the text has no spaces, so it can be
    // compared as one string.
    EXPECT_EQ(toJson(o), R"({"name":"none","count":5,"items":["a","b"],"spot":[1.0,2.0]})");

    Order p;
    p.name = "kept";
    // Members that the text leaves out keep what they had, so the name set just above survives.
    EXPECT_TRUE(fromJsonOverwrite(R"({"count": 9, "items": ["x"]})", p));
    EXPECT_EQ(p.name, "kept");
    EXPECT_EQ(p.count, 9);
    EXPECT_EQ(p.items, std::vector<std::string>{"x"});

    LogCapture capture;
    Order q;
    // Text that does not parse changes no member.
    EXPECT_FALSE(fromJsonOverwrite("{not json", q));
    EXPECT_EQ(q.count, 5);
    // False does not mean that nothing changed. The wrong count is skipped and logged, while the
    // name in the same text is still applied.
    EXPECT_FALSE(fromJsonOverwrite(R"({"count": "many", "name": "n"})", q));
    EXPECT_EQ(q.count, 5) << "a member of the wrong kind keeps its value";
    EXPECT_EQ(q.name, "n");
    EXPECT_TRUE(capture.contains("count"));
}

namespace {
// The gap in the values makes the number of Angry differ from its place in the list, so mixing up
// the two would show.
enum class Mood { Calm, Angry = 5 };
struct MoodRecord {
    Mood mood = Mood::Calm;
};
} // namespace

template <>
struct engine::EnumInfo<Mood> {
    // Pairs each value with the text used in JSON. The specialisation has to come before the first
    // use of Mood as a field below.
    static constexpr std::array names{std::pair{Mood::Calm, std::string_view("Calm")},
                                      std::pair{Mood::Angry, std::string_view("Angry")}};
};

TEST(EnumFieldTest, EnumsTravelByName) {
    TypeRegistry::instance().addRecord<MoodRecord>("TestMoodRecord").field("mood", &MoodRecord::mood);
    MoodRecord r;
    EXPECT_TRUE(fromJsonOverwrite(R"({"mood": "Angry"})", r));
    EXPECT_EQ(r.mood, Mood::Angry);
    EXPECT_EQ(toJson(r), R"({"mood":"Angry"})");
    // A number is accepted on reading as well; 0 gives Calm. Writing uses the name.
    EXPECT_TRUE(fromJsonOverwrite(R"({"mood": 0})", r));
    EXPECT_EQ(r.mood, Mood::Calm);
    LogCapture capture;
    // A name missing from the table is refused and the old value stays.
    EXPECT_FALSE(fromJsonOverwrite(R"({"mood": "Sleepy"})", r));
    EXPECT_EQ(r.mood, Mood::Calm);
}

TEST(WallClockTest, NowComesFromTheEngineClock) {
    FakeClock clock(1767225600000000); // 2026-01-01T00:00:00Z
    // The static Time functions get this clock through the loop; nothing else here connects the
    // two.
    FrameLoop loop(&clock, 1);
    // Counted in seconds, while the constructor takes microseconds. 90 s past midnight reads as
    // minute 1, second 30.
    clock.advance(90);
    DateTime utc = Time::utcNow();
    EXPECT_EQ(utc.year(), 2026);
    EXPECT_EQ(utc.minute(), 1);
    EXPECT_EQ(utc.second(), 30);
    EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
}

namespace {
struct Shelf : Behaviour {
    int planks = 2;
    bool tidy = false;
    void tidyUp() { tidy = true; }
};
// A base of its own for the test that registers it second, so that no
// other test has registered it first, whatever the order.
struct WallShelf : Behaviour {
    int planks = 2;
    bool tidy = false;
    void tidyUp() { tidy = true; }
};
struct CornerShelf : WallShelf {
    float angle = 90;
};
struct Cupboard : Shelf {};
// Makes a chain of three with the next type: OrphanChild, Orphan, Shelf. The two lower ones add no
// members, so what they answer to must come from Shelf.
struct Orphan : Shelf {};
struct OrphanChild : Orphan {};

// Looks for a report line that begins with the type's name. The text after the name is part of the
// match, so "TestOrphan" does not match a line about "TestOrphanChild".
bool reportsMissingBase(const std::string& type) {
    for (const std::string& line : TypeRegistry::instance().unresolvedBases())
        if (line.rfind(type + " (base ", 0) == 0) return true;
    return false;
}
} // namespace

TEST(TypeOrderTest, ADerivedTypeRegisteredBeforeItsBaseGetsTheBasesFieldsAndMethods) {
    auto& reg = TypeRegistry::instance();
    // Accepted although its base is unknown so far; the type is listed as unresolved until the
    // base arrives.
    reg.addComponent<CornerShelf, WallShelf>("TestCornerShelf").field("angle", &CornerShelf::angle);
    EXPECT_TRUE(reportsMissingBase("TestCornerShelf"));
    reg.addComponent<WallShelf, Behaviour>("TestWallShelf")
        .field("planks", &WallShelf::planks)
        .method("TidyUp", &WallShelf::tidyUp);
    EXPECT_FALSE(reportsMissingBase("TestCornerShelf"));

    const TypeInfo* corner = reg.find("TestCornerShelf");
    ASSERT_NE(corner, nullptr);
    // The link to the base was filled in when the base was registered, without registering the
    // derived type again.
    ASSERT_EQ(corner->base, reg.find("TestWallShelf"));
    std::vector<std::string> names;
    for (FieldRef f : corner->allFields()) names.push_back(f.field->name);
    // Fields of the base come first, then the type's own, whichever was registered earlier.
    EXPECT_EQ(names, (std::vector<std::string>{"planks", "angle"}));

    FakeClock clock;
    FrameLoop loop{&clock, 1};
    auto* shelf = loop.world().createObject("shelf")->addComponent<CornerShelf>();
    EXPECT_TRUE(reg.invoke(*shelf, "TidyUp"));
    EXPECT_TRUE(shelf->tidy);
    EXPECT_EQ(reg.readField(*shelf, "planks"), Json(2));
}

TEST(TypeOrderTest, ABaseThatIsNeverRegisteredIsReportedByName) {
    auto& reg = TypeRegistry::instance();
    reg.addComponent<Cupboard, Shelf>("TestCupboard");
    reg.addComponent<Shelf, Behaviour>("TestShelf").field("planks", &Shelf::planks).method("TidyUp", &Shelf::tidyUp);
    EXPECT_FALSE(reportsMissingBase("TestCupboard"));
    // Its base is Behaviour, which the test never registers, and yet it is not reported.
    EXPECT_FALSE(reportsMissingBase("TestShelf")) << "engine roots need no registration";

    reg.addComponent<OrphanChild, Orphan>("TestOrphanChild");
    EXPECT_TRUE(reportsMissingBase("TestOrphanChild"));
    // Registering the middle type clears the report and joins the chain up to Shelf, which was
    // registered above.
    reg.addComponent<Orphan, Shelf>("TestOrphan");
    EXPECT_FALSE(reportsMissingBase("TestOrphanChild"));
    // The search climbs two levels, and the result names the type that registered the method, not
    // the one the search began from.
    EXPECT_EQ(reg.find("TestOrphanChild")->findMethod("TidyUp").owner, reg.find("TestShelf"));
}
