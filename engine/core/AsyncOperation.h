#pragma once
// The result of work that finishes later on the main thread: a status, an
// error text on failure, a progress in [0, 1] and completion callbacks.
// Handles are cheap shared references; an empty handle reads as failed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

class AsyncState {
public:
    virtual ~AsyncState() = default;
    bool isDone() const { return status_ != AsyncStatus::None; }
    AsyncStatus status() const { return status_; }
    const std::string& error() const { return error_; }
    float progress() const { return isDone() ? 1.0f : progress_; }
    void setProgress(float p) { progress_ = p; }

protected:
    void finish(AsyncStatus status, std::string error) {
        if (isDone()) return;
        status_ = status;
        error_ = std::move(error);
        progress_ = 1.0f;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        for (auto& cb : callbacks) cb();
    }
    void addCallback(std::function<void()> cb) {
        if (isDone()) cb();
        else callbacks_.push_back(std::move(cb));
    }

private:
    AsyncStatus status_ = AsyncStatus::None;
    std::string error_;
    float progress_ = 0.0f;
    std::vector<std::function<void()>> callbacks_;
};

template <class T>
class AsyncResultState : public AsyncState {
public:
    void succeed(T value) {
        if (isDone()) return;
        value_ = std::move(value);
        finish(AsyncStatus::Succeeded, {});
    }
    void fail(std::string error) { finish(AsyncStatus::Failed, std::move(error)); }
    const std::optional<T>& value() const { return value_; }
    void onCompleted(std::function<void()> cb) { addCallback(std::move(cb)); }

private:
    std::optional<T> value_;
};

struct NoResult {};

// What an asynchronous operation hands back. Completion runs on the main thread.
template <class T = NoResult>
class AsyncOperation {
public:
    AsyncOperation() = default;
    static AsyncOperation create() { return AsyncOperation(std::make_shared<AsyncResultState<T>>()); }

    bool valid() const { return state_ != nullptr; }
    bool isDone() const { return !state_ || state_->isDone(); }
    AsyncStatus status() const { return state_ ? state_->status() : AsyncStatus::Failed; }
    bool succeeded() const { return status() == AsyncStatus::Succeeded; }
    std::string error() const { return state_ ? state_->error() : std::string("no operation"); }
    float progress() const { return state_ ? state_->progress() : 1.0f; }
    // The result; empty unless the operation succeeded.
    const std::optional<T>& result() const {
        static const std::optional<T> none;
        return state_ ? state_->value() : none;
    }
    // Runs at once when already done.
    void onCompleted(std::function<void(const AsyncOperation&)> cb) const {
        if (!state_) return;
        AsyncOperation self = *this;
        state_->onCompleted([self, cb = std::move(cb)] { cb(self); });
    }

    // Producer side.
    void succeed(T value) const { if (state_) state_->succeed(std::move(value)); }
    void fail(std::string error) const { if (state_) state_->fail(std::move(error)); }
    void setProgress(float p) const { if (state_) state_->setProgress(p); }

    std::shared_ptr<const AsyncState> state() const { return state_; }

private:
    explicit AsyncOperation(std::shared_ptr<AsyncResultState<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<AsyncResultState<T>> state_;
};

} // namespace engine
