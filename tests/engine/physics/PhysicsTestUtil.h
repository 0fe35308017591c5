/*
 * Each test derives from a fixture whose SetUp makes the frame step equal to the fixed step and
 * turns both static query switches on. TearDown turns them on again, because a switch left off by
 * one test would otherwise outlive its world. The collider helpers go through object(), so
 * position and layer are set before the collider is added. names() and nameOf() turn query results
 * into strings, so that expectations compare object names instead of pointers.
 */
#pragma once
// Shared set-up of the physics tests: a frame loop on a fake clock that runs
// one fixed step per frame, and helpers that place objects with colliders.

#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physicstest {

using namespace engine;

struct PhysicsFixture : ::testing::Test {
    // Declared before loop, which takes its address: the clock is built first and destroyed after
    // the loop.
    FakeClock clock;
    FrameLoop loop{&clock, 1};

    void SetUp() override {
        // A frame of 0.02 over a fixed step of 0.02 gives one step; a test that sets 0.06 here
        // gets three.
        loop.setFixedFrameStep(0.02f);
        loop.time().fixedDeltaTime = 0.02f;
        Physics2D::queriesHitTriggers = true;
        Physics2D::queriesStartInColliders = true;
    }
    void TearDown() override {
        Physics2D::queriesHitTriggers = true;
        Physics2D::queriesStartInColliders = true;
    }

    World& world() { return loop.world(); }

    // The position is local: with a parent it is relative to that parent, without one it is the
    // world position.
    GameObject* object(const std::string& name, Vec3 position = {}, int layer = 0, GameObject* parent = nullptr) {
        GameObject* go = world().createObject(name, parent);
        go->transform().setLocalPosition(position);
        go->setLayer(layer);
        return go;
    }
    BoxCollider2D* box(const std::string& name, Vec3 position, Vec2 size = {1, 1}, int layer = 0) {
        auto* c = object(name, position, layer)->addComponent<BoxCollider2D>();
        c->setSize(size);
        return c;
    }
    CircleCollider2D* circle(const std::string& name, Vec3 position, float radius = 0.5f, int layer = 0) {
        auto* c = object(name, position, layer)->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        return c;
    }

    // Names of the objects of colliders, in order.
    static std::vector<std::string> names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> out;
        // A null entry keeps its place in the list as a marker, so lengths and positions still
        // match.
        for (Collider2D* c : colliders) out.push_back(c ? c->gameObject()->name() : "<null>");
        return out;
    }
    static std::vector<std::string> names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit2D& h : hits) out.push_back(h ? h.gameObject()->name() : "<none>");
        return out;
    }
    static std::string nameOf(const RaycastHit2D& hit) { return hit ? hit.gameObject()->name() : "<none>"; }
    static std::string nameOf(const Collider2D* c) { return c ? c->gameObject()->name() : "<none>"; }
};

} // namespace physicstest
