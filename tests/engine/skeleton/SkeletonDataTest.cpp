/*
 * Checks how a skeleton description in JSON becomes typed data, and how parsing reports a bad one.
 * The first test reads the shared sample through testSkeleton() and follows its names to indices,
 * attachments and events. The second feeds broken documents to SkeletonData::parse and looks for a
 * message that gives the path to the fault.
 */
#include "SkeletonTestData.h"

using namespace engine;
using namespace skeletontest;

TEST(SkeletonDataTest, ReadsBonesSlotsSkinsAndAnimations) {
    auto data = testSkeleton();
    ASSERT_TRUE(data);
    // Parents are stored as indices into bones(), so the arm's 0 means the root, which comes
    // before it in the document.
    EXPECT_EQ(data->bones()[1].parent, 0);
    EXPECT_EQ(data->bones()[1].position, (Vec2{2, 0}));
    EXPECT_EQ(data->findSlot("hand"), 1);
    EXPECT_EQ(data->slots()[1].bone, 1);
    EXPECT_EQ(data->skins().front().name, "default") << "the default skin comes first";
    const SkeletonSkin* skin = data->findSkin("default");
    ASSERT_TRUE(skin);
    // Attachments are looked up by slot index plus name; 1 is the hand slot. The assertion stops
    // the test before the next line dereferences a null result.
    ASSERT_TRUE(skin->find(1, "open"));
    EXPECT_EQ(skin->find(1, "open")->rotation, 30);
    // "pin" has the type "point": it is kept as an attachment but is not a region.
    EXPECT_FALSE(skin->find(1, "pin")->region);
    const SkeletonAnimationData* walk = data->findAnimation("walk");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->duration, 1);
    ASSERT_EQ(walk->events.size(), 3u);
    EXPECT_EQ(walk->events[2].stringValue, "hey");
    EXPECT_EQ(walk->events[2].floatValue, 1.5f);
    EXPECT_FALSE(data->findAnimation("run"));
}

TEST(SkeletonDataTest, BadDocumentsNameWhatIsWrong) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The broken value sits deeper from case to case, so the expected path grows with it, from
    // "skeleton" down to "animations.x.bones.a.rotate[1]". There the key at time 0 follows one at
    // time 1, and the index names the second key.
    const Case cases[] = {
        {R"([])", "skeleton: expected an object"},
        {R"({"bones": []})", "bones: a skeleton needs at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "bones[0].parent: no earlier bone 'b'"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "bones[0].x: expected a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "slots[0].bone: no bone 'z'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "color": [1]}]})", "slots[0].color: expected a colour"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"s": {}}}})", "skins.default: no slot 's'"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {}}})", "animations.x.duration: expected a duration"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1, "events": [{"name": "e"}]}}})",
         "animations.x.events[0]: no event 'e'"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1, "bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
         "animations.x.bones.a.rotate[1]: keys must be in time order"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SkeletonData::parse(Json::parse(c.json), "bad", &error)) << c.json;
        // A substring search leaves the message free to carry more text around the path and
        // reason.
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
}
