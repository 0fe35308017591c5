// 2D physics queries over a room-sized scene: 2,000 colliders (boxes,
// circles, concave polygons, edges; some triggers, several layers, under
// parent objects) and 10,000 queries per iteration.
//
//   PointQueries         the input hub's test: a zero-length ray at a point
//   OverlapPointAll      every collider under a point, sorted
//   Raycasts             rays of 20 units in varied directions
//   OverlapCircleAll     circles of radius 0.5 (the drag-and-drop probes)
//   PointQueriesWhileMoving  one collider moves before every query, so each
//                        query re-checks every collider's placement (the
//                        worst case of the lazy sync)
//   TriggerStep          one frame with one fixed step of trigger evaluation
//                        (200 of the colliders are triggers)

#include "engine/core/FrameLoop.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace engine;

namespace {

constexpr int kColliders = 2000;
constexpr int kQueries = 10000;
constexpr float kWidth = 120, kHeight = 60;

// A small deterministic generator (the benchmark must not depend on seeds
// elsewhere).
struct Lcg {
    uint32_t state;
    float next() {
        // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, so the result lies in [0, 1) and
        // rounding cannot lift it to 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

// The scene and the query inputs shared by the benchmarks. The clock is declared before the loop,
// which is given its address.
struct Room {
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    std::vector<Vec2> points;
    std::vector<Vec2> directions;
    Collider2D* mover = nullptr;

    // Everything comes from one generator in a fixed order, so adding, removing or moving a single
    // draw changes the rest of the scene and makes timings incomparable with earlier ones.
    Room() {
        loop.setFixedFrameStep(0.02f);
        World& world = loop.world();
        Lcg rng{42};
        std::vector<GameObject*> groups;
        for (int g = 0; g < 20; ++g) {
            GameObject* group = world.createObject("Group" + std::to_string(g));
            // The groups are shifted by up to 2 units, so colliders have a parent transform to go
            // through and may lie slightly outside the nominal room.
            group->transform().setLocalPosition({rng.range(-2, 2), rng.range(-2, 2), 0});
            groups.push_back(group);
        }
        for (int i = 0; i < kColliders; ++i) {
            GameObject* go = world.createObject("C" + std::to_string(i), groups[static_cast<size_t>(i % 20)]);
            go->transform().setLocalPosition({rng.range(-kWidth / 2, kWidth / 2), rng.range(-kHeight / 2, kHeight / 2),
                                              rng.range(-5, 5)});
            go->transform().setLocalEulerAngles({0, 0, rng.range(0, 360)});
            // The cast truncates a value below 8, giving layers 0 to 7.
            go->setLayer(static_cast<int>(rng.range(0, 8)));
            Collider2D* c = nullptr;
            // Over 2,000 objects this makes 750 boxes, 500 circles, 500 polygons and 250 edges.
            switch (i % 8) {
            case 0: case 1: case 2: {
                auto* b = go->addComponent<BoxCollider2D>();
                b->setSize({rng.range(0.3f, 3), rng.range(0.3f, 3)});
                c = b;
                break;
            }
            case 3: case 4: {
                auto* s = go->addComponent<CircleCollider2D>();
                s->setRadius(rng.range(0.2f, 1.5f));
                c = s;
                break;
            }
            case 5: case 6: {
                auto* p = go->addComponent<PolygonCollider2D>();
                float s = rng.range(0.3f, 1.0f);
                // A U of eight corners, 3s on a side, with a notch s wide open at the top. With s
                // = 1 the point (1.5, 2) is inside the bounding box but outside the shape, so a
                // box test alone is not enough.
                p->setPoints({{0, 0}, {3 * s, 0}, {3 * s, 3 * s}, {2 * s, 3 * s}, {2 * s, s}, {s, s}, {s, 3 * s}, {0, 3 * s}});
                c = p;
                break;
            }
            default: {
                auto* e = go->addComponent<EdgeCollider2D>();
                e->setPoints({{-1, 0}, {0, rng.range(-1, 1)}, {1, 0}});
                c = e;
                break;
            }
            }
            // Every tenth collider, 200 in all. These have even i, while edges have i % 8 == 7, so
            // no edge is a trigger.
            c->isTrigger = i % 10 == 0;
            // i = 1000 gives a box (1000 % 8 == 0) that is also a trigger (1000 % 10 == 0).
            if (i == kColliders / 2) mover = c;
        }
        // points and directions run in parallel: direction q is the unit vector of the ray that
        // starts at point q.
        for (int q = 0; q < kQueries; ++q) {
            points.push_back({rng.range(-kWidth / 2, kWidth / 2), rng.range(-kHeight / 2, kHeight / 2)});
            float a = rng.range(0, 6.2831853f);
            directions.push_back({std::cos(a), std::sin(a)});
        }
        // Shapes are built by the first query, not timed.
        benchmark::DoNotOptimize(Physics2D::raycast({0, 0}, {0, 0}));
    }
};

// Built on first use and kept until the process ends, with no destructor run at exit. The
// benchmarks share this one room, so each must leave the colliders where it found them.
Room& room() {
    static Room* r = new Room;
    return *r;
}

void PointQueries(benchmark::State& state) {
    Room& r = room();
    size_t found = 0;
    for (auto _ : state) {
        for (Vec2 p : r.points) {
            RaycastHit2D hit = Physics2D::raycast(p, {0, 0});
            // Counting the hits uses each result, so the queries cannot be optimised away.
            found += hit ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kQueries);
    // Share of points that hit something, from 0 to 1: 2,500 hits in 10,000 queries give 0.25. It
    // shows whether two runs measured the same mix of hits and misses.
    state.counters["hit_share"] = static_cast<double>(found) / static_cast<double>(state.iterations() * kQueries);
}
BENCHMARK(PointQueries)->Unit(benchmark::kMillisecond);

void OverlapPointAll(benchmark::State& state) {
    Room& r = room();
    // One vector serves all queries, so its storage can be reused instead of allocated for each
    // point.
    std::vector<Collider2D*> out;
    size_t found = 0;
    for (auto _ : state) {
        for (Vec2 p : r.points) {
            Physics2D::overlapPointAll(p, Physics2D::AllLayers, out);
            found += out.size();
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(OverlapPointAll)->Unit(benchmark::kMillisecond);

void Raycasts(benchmark::State& state) {
    Room& r = room();
    size_t found = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < r.points.size(); ++i) {
            // Counts rays that hit, not colliders crossed: one ray adds at most 1.
            RaycastHit2D hit = Physics2D::raycast(r.points[i], r.directions[i], 20.0f);
            found += hit ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(Raycasts)->Unit(benchmark::kMillisecond);

void OverlapCircleAll(benchmark::State& state) {
    Room& r = room();
    std::vector<Collider2D*> out;
    size_t found = 0;
    for (auto _ : state) {
        for (Vec2 p : r.points) {
            // Here a circle adds as many as the colliders it touches, so found can exceed the
            // number of queries.
            Physics2D::overlapCircleAll(p, 0.5f, Physics2D::AllLayers, out);
            found += out.size();
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(OverlapCircleAll)->Unit(benchmark::kMillisecond);

void PointQueriesWhileMoving(benchmark::State& state) {
    Room& r = room();
    size_t found = 0;
    // Remembered so that the box can be put back after the loop; the benchmarks that follow use
    // the same room.
    Vec3 home = r.mover->transform().localPosition();
    for (auto _ : state) {
        for (size_t i = 0; i < r.points.size(); ++i) {
            // Steps through offsets of 0 to 0.6, each taken from home so that nothing drifts.
            // Neighbouring queries get different offsets, also where an iteration ends (9999 % 7 =
            // 3) and the next starts at 0, so the box really moves each time.
            r.mover->transform().setLocalPosition(home + Vec3{static_cast<float>(i % 7) * 0.1f, 0, 0});
            RaycastHit2D hit = Physics2D::raycast(r.points[i], {0, 0});
            found += hit ? 1 : 0;
        }
    }
    r.mover->transform().setLocalPosition(home);
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(PointQueriesWhileMoving)->Unit(benchmark::kMillisecond);

void TriggerStep(benchmark::State& state) {
    Room& r = room();
    for (auto _ : state) r.loop.frame(); // one fixed step each
    state.SetItemsProcessed(state.iterations());
    // Read once after the loop, so it describes the state after the last frame.
    state.counters["touching_pairs"] = static_cast<double>(PhysicsWorld2D::of(r.loop.world()).touchingPairCount());
}
BENCHMARK(TriggerStep)->Unit(benchmark::kMicrosecond);

} // namespace
