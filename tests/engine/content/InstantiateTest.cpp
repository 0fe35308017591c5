// Building templates from the catalogue under a parent, and releasing them.

#include "support/ContentTestUtil.h"

#include "engine/content/Catalogue.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using content_test::ContentFixture;

namespace {

// Instances are built from catalogue templates through two routes: instantiate(), whose operation
// completes in a later loop.frame(), and instantiateNow(), which builds inside the call. Both feed
// the same bookkeeping: an instance count, and a reference count per address that rises with each
// instance and falls when releaseInstance() accepts its handle. The tests share one initialized
// catalogue and the fixture's world, and read both counts after successes and failures to show
// that nothing stays held. Frames matter to the order, since pending operations finish and
// deferred destruction takes effect there.
struct CatalogueInstantiate : ContentFixture {
    Catalogue catalogue{content, data};
    CatalogueInstantiate() { catalogue.initialize(); }
};

} // namespace

TEST_F(CatalogueInstantiate, BuildsUnderTheParentWithLocalPlacementAndReleases) {
    GameObject* parent = loop.world().createObject("Room");
    parent->transform().setPosition({10, 0, 0});
    auto op = catalogue.instantiate("Rooms/A1/Content", parent);
    // The operation stays pending until a frame runs, so the parent has no new child yet and a
    // caller can't use the result straight away.
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(parent->childCount(), 0u);
    loop.frame();
    ASSERT_TRUE(op.succeeded()) << op.error();
    Handle<GameObject> made = *op.result();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "RoomA1(Clone)");
    EXPECT_EQ(made->parent(), parent);
    ASSERT_NE(made->findChild("Desk/Drawer"), nullptr);
    Vec3 door = made->findChild("Door")->transform().position();
    EXPECT_FLOAT_EQ(door.x, 6); // 10 + -4: the file's placement is local
    EXPECT_FLOAT_EQ(door.y, -0.5f);
    EXPECT_EQ(catalogue.instanceCount(), 1u);
    EXPECT_EQ(catalogue.referenceCount("Rooms/A1/Content"), 1);

    // A second instance shares the template.
    auto second = catalogue.instantiate("Rooms/A1/Content", nullptr);
    loop.frame();
    ASSERT_TRUE(second.succeeded());
    EXPECT_EQ((*second.result())->parent(), nullptr);
    // References count instances, not loads: two live instances of one address give 2, and
    // releasing the first brings it back to 1.
    EXPECT_EQ(catalogue.referenceCount("Rooms/A1/Content"), 2);

    EXPECT_TRUE(catalogue.releaseInstance(made));
    loop.frame(); // destroyed at the end of the frame
    EXPECT_FALSE(made);
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_EQ(catalogue.referenceCount("Rooms/A1/Content"), 1);
    LogCapture quiet;
    // The handle was already released, so a second release is refused and takes no further
    // reference. The count must still be 1 here for the last release below to bring it to 0.
    EXPECT_FALSE(catalogue.releaseInstance(made));
    EXPECT_FALSE(catalogue.releaseInstance(Handle<GameObject>(parent))); // not made by the catalogue

    // An instance destroyed by other means still gives its reference back.
    loop.world().destroyImmediate(second.result()->get());
    // This handle is as dead as the one refused above, but it was not released before. What
    // decides is the catalogue's own record of the instance, not whether the object still exists.
    EXPECT_TRUE(catalogue.releaseInstance(*second.result()));
    EXPECT_EQ(catalogue.referenceCount("Rooms/A1/Content"), 0);
    EXPECT_EQ(catalogue.instanceCount(), 0u);
}

TEST_F(CatalogueInstantiate, FailsWhenTheParentIsDestroyedBeforeCompletion) {
    LogCapture log;
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "destroyed at once" : "destroy pending");
        GameObject* parent = loop.world().createObject("Room");
        // The operation gets the child while its ancestor is destroyed, so the loss has to be
        // noticed through the hierarchy and not just on the object passed in.
        GameObject* child = loop.world().createObject("Shelf", parent);
        auto op = catalogue.instantiate("Rooms/A1/Content", child);
        auto toChild = op; // any copy sees the same result
        // Destroyed at once, the child is gone before the frame starts. With destroy() it still
        // exists while the operation completes, so a check for a live object alone would build
        // into something about to vanish.
        if (immediate) loop.world().destroyImmediate(parent);
        else loop.world().destroy(parent); // takes effect at the end of the frame; too late to build into
        loop.frame();
        ASSERT_TRUE(toChild.isDone());
        EXPECT_EQ(toChild.status(), AsyncStatus::Failed);
        EXPECT_EQ(toChild.error(), "parent destroyed");
        EXPECT_EQ(loop.world().find("RoomA1(Clone)"), nullptr);
        // The reference must be given back on failure as well, or the template would stay held
        // with no instance left to release it.
        EXPECT_EQ(catalogue.referenceCount("Rooms/A1/Content"), 0);
        EXPECT_EQ(catalogue.instanceCount(), 0u);
    }
}

TEST_F(CatalogueInstantiate, FailuresAreReportedAFrameLater) {
    LogCapture log;
    struct Case {
        const char* address;
        const char* error;
    };
    // One row for each way to fail: no such entry, an entry of the wrong type, and a template
    // whose pack isn't installed. The texts are matched as substrings, so a row may give part of
    // the message.
    const Case cases[] = {
        {"Rooms/Z9", "unknown address: Rooms/Z9"},
        {"Rooms/A1/Door", "is a sprite, not a template"},
        {"Rooms/B1/Content", "pack not downloaded: on_demand_level_pack_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        auto op = catalogue.instantiate(c.address, nullptr);
        EXPECT_FALSE(op.isDone());
        loop.frame();
        EXPECT_EQ(op.status(), AsyncStatus::Failed);
        EXPECT_NE(op.error().find(c.error), std::string::npos) << op.error();
    }
    EXPECT_EQ(catalogue.loadedCount(), 0u);
}

// The at-once forms do the same work within the call: the entries locate()
// finds, an instance counted and released like any other, the same failures.
TEST_F(CatalogueInstantiate, AtOnceLooksUpAndBuildsWithinTheCallAndFailsAsTheLaterForm) {
    auto later = catalogue.locate({"Room A1"});
    loop.frame();
    ASSERT_TRUE(later.succeeded());
    std::vector<std::string> now;
    for (const ContentLocation& e : catalogue.locateNow({"Room A1"})) now.push_back(e.address);
    std::vector<std::string> expected;
    for (const ContentLocation& e : *later.result()) expected.push_back(e.address);
    // Compared as ordered lists, so both forms must agree on the order of the entries as well as
    // on which ones they find.
    EXPECT_EQ(now, expected);
    // The type narrows the label's entries to the single template. The front() call below depends
    // on this list not being empty, which is why it is an ASSERT.
    ASSERT_EQ(catalogue.locateNow({"Room A1"}, ContentType::Template).size(), 1u);

    GameObject* parent = loop.world().createObject("Room");
    std::string error;
    Handle<GameObject> made =
        catalogue.instantiateNow(catalogue.locateNow({"Room A1"}, ContentType::Template).front(), parent, error);
    ASSERT_TRUE(made) << error;
    EXPECT_EQ(made->parent(), parent);
    EXPECT_NE(made->findChild("Desk/Drawer"), nullptr);
    EXPECT_TRUE(catalogue.isInstance(made));
    EXPECT_EQ(catalogue.referenceCount("Rooms/A1/Content"), 1);
    EXPECT_TRUE(catalogue.releaseInstance(made));
    EXPECT_EQ(catalogue.referenceCount("Rooms/A1/Content"), 0);

    LogCapture log;
    for (const char* address : {"Rooms/A1/Door", "Rooms/B1/Content"}) {
        SCOPED_TRACE(address);
        const ContentLocation* entry = catalogue.find(address);
        ASSERT_NE(entry, nullptr);
        std::string why;
        EXPECT_FALSE(catalogue.instantiateNow(*entry, parent, why));
        EXPECT_FALSE(why.empty());
        auto op = catalogue.instantiate(*entry, parent);
        loop.frame();
        // Whole strings are compared here, so the two forms must word a failure identically.
        EXPECT_EQ(op.error(), why); // the same failure as the later form
    }
    GameObject* gone = loop.world().createObject("Gone");
    // No frame runs after this, so the object still exists and is merely marked for destruction
    // when instantiateNow() refuses it.
    loop.world().destroy(gone);
    std::string why;
    EXPECT_FALSE(catalogue.instantiateNow(*catalogue.find("Rooms/A1/Content"), gone, why));
    EXPECT_EQ(why, "parent destroyed");
    EXPECT_EQ(catalogue.instanceCount(), 0u);
    EXPECT_EQ(catalogue.referenceCount("Rooms/A1/Content"), 0);
}
