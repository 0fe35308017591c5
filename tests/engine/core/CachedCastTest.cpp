// CachedCast answers as dynamic_cast does, the first time and from its
// table: down casts, cross casts to a second base (a pointer that moves),
// misses, const sources, null, exact types, and many types sharing a table.
#include "engine/core/CachedCast.h"

#include "engine/core/Component.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using engine::CachedCast;
using engine::Component;

struct Painted {
    virtual ~Painted() = default;
    int colour = 7;
};
class Plain : public Component {};
class Shape : public Component {};
class Square : public Shape {};
// Painted comes second: the Component and the Painted inside differ in address.
class PaintedSquare : public Square, public Painted {
public:
    double padding[3] = {};
};

template <class T> void expectSameAsDynamicCast(Component* c) {
    for (int pass = 0; pass < 3; ++pass) { // the first asks dynamic_cast, the rest the table
        EXPECT_EQ(CachedCast::to<T>(c), dynamic_cast<T*>(c));
        const Component* constant = c;
        EXPECT_EQ(CachedCast::to<T>(constant), dynamic_cast<const T*>(constant));
        EXPECT_EQ(CachedCast::is<T>(c), dynamic_cast<T*>(c) != nullptr);
    }
}

TEST(CachedCast, AnswersAsDynamicCastForEveryKindOfCast) {
    Plain plain;
    Shape shape;
    Square square;
    PaintedSquare painted;
    for (Component* c : std::vector<Component*>{&plain, &shape, &square, &painted, nullptr}) {
        expectSameAsDynamicCast<Shape>(c);
        expectSameAsDynamicCast<Square>(c);
        expectSameAsDynamicCast<PaintedSquare>(c);
        expectSameAsDynamicCast<Painted>(c);
        expectSameAsDynamicCast<Component>(c);
    }
    // The cross cast lands on the Painted inside, not on the Component's address.
    Painted* p = CachedCast::to<Painted>(static_cast<Component*>(&painted));
    ASSERT_EQ(p, static_cast<Painted*>(&painted));
    EXPECT_EQ(p->colour, 7);
    // From the second base back down to the whole object.
    EXPECT_EQ(CachedCast::to<PaintedSquare>(p), &painted);
    EXPECT_EQ(CachedCast::to<Component>(p), static_cast<Component*>(&painted));
}

TEST(CachedCast, ExactTypeIsNotABase) {
    Square square;
    PaintedSquare painted;
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_TRUE(CachedCast::isExactly<Square>(static_cast<const Component&>(square)));
        EXPECT_FALSE(CachedCast::isExactly<Square>(static_cast<const Component&>(painted)));
        EXPECT_FALSE(CachedCast::isExactly<Shape>(static_cast<const Component&>(square)));
        EXPECT_TRUE(CachedCast::isExactly<PaintedSquare>(static_cast<const Component&>(painted)));
    }
}

// More types than a table has slots, so that some share one and replace
// each other's answers: every answer stays right.
template <int N> struct Numbered : Component {};
template <int... N> std::vector<std::unique_ptr<Component>> manyTypes(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Component>> out;
    (out.push_back(std::make_unique<Numbered<N>>()), ...);
    return out;
}

TEST(CachedCast, TypesSharingASlotAndThreadsAskingAtOnceGetDynamicCastsAnswer) {
    auto objects = manyTypes(std::make_integer_sequence<int, 300>{});
    objects.push_back(std::make_unique<Square>());
    objects.push_back(std::make_unique<PaintedSquare>());
    const auto askAll = [&objects] {
        int wrong = 0;
        for (int pass = 0; pass < 20; ++pass)
            for (const auto& c : objects) {
                wrong += CachedCast::to<Shape>(c.get()) != dynamic_cast<Shape*>(c.get());
                wrong += CachedCast::to<Painted>(c.get()) != dynamic_cast<Painted*>(c.get());
                wrong += CachedCast::to<Numbered<17>>(c.get()) != dynamic_cast<Numbered<17>*>(c.get());
            }
        return wrong;
    };
    std::vector<int> wrong(4, -1);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < wrong.size(); ++i) threads.emplace_back([&, i] { wrong[i] = askAll(); });
    for (auto& t : threads) t.join();
    for (int w : wrong) EXPECT_EQ(w, 0);
}

} // namespace
