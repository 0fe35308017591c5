#pragma once
// Instantiates content one object at a time, each awaited before the next
// begins, so results come in the order asked for. A result is kept as the
// requested type: the object itself, or its first component of that type
// (null when it has none). A failure fails the operation; the objects made
// before it stay in the list.

#include "engine/content/ContentLocation.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/EngineAccess.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace game::content_detail {

template <class T>
engine::Handle<T> asType(const engine::Handle<engine::GameObject>& object) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return object;
    else return engine::Handle<T>(object ? object->template getComponent<T>() : nullptr);
}

// Instantiates `count` targets named by `target(i)` in turn (no parent).
template <class T, class Target>
class InTurn : public std::enable_shared_from_this<InTurn<T, Target>> {
public:
    InTurn(engine::Catalogue& content, size_t count, Target target, std::shared_ptr<std::vector<engine::Handle<T>>> out)
        : content_(content), count_(count), target_(std::move(target)), out_(std::move(out)),
          done_(engine::AsyncOperation<>::create()) {}

    const engine::AsyncOperation<>& done() const { return done_; }

    void next(size_t i) {
        if (i == count_) {
            done_.succeed({});
            return;
        }
        auto self = this->shared_from_this();
        content_.instantiate(target_(i)).onCompleted([self, i](const auto& made) {
            if (!made.succeeded()) {
                self->done_.fail(made.error());
                return;
            }
            self->out_->push_back(asType<T>(*made.result()));
            self->next(i + 1);
        });
    }

private:
    engine::Catalogue& content_;
    size_t count_;
    Target target_;
    std::shared_ptr<std::vector<engine::Handle<T>>> out_;
    engine::AsyncOperation<> done_;
};

template <class T, class Target>
engine::AsyncOperation<> instantiateInTurn(size_t count, Target target, std::shared_ptr<std::vector<engine::Handle<T>>> out) {
    engine::Catalogue* content = catalogue();
    if (!content) {
        auto failed = engine::AsyncOperation<>::create();
        failed.fail("no content");
        return failed;
    }
    auto chain = std::make_shared<InTurn<T, Target>>(*content, count, std::move(target), std::move(out));
    engine::AsyncOperation<> done = chain->done();
    chain->next(0);
    return done;
}

} // namespace game::content_detail
