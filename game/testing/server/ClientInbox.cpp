/*
 * Hands events between threads through a deque under one mutex; push waits on a condition variable
 * that take and close signal. bytes_ is the sum of the sizes stored with the waiting entries, so
 * take subtracts exactly what push added.
 */
#include "game/testing/server/ClientInbox.h"

namespace game::testing {

ClientInbox::ClientInbox(size_t maxMessages, size_t maxBytes) : maxMessages_(maxMessages), maxBytes_(maxBytes) {}

bool ClientInbox::push(ServerEvent event, size_t bytes) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] {
        // With a limit of 100 bytes and 80 waiting, a 30-byte message waits. On an empty queue
        // even 500 bytes pass; otherwise such a message would wait until the close.
        return closed_ || waiting_.empty() || (waiting_.size() < maxMessages_ && bytes_ + bytes <= maxBytes_);
    });
    if (closed_) return false;
    bytes_ += bytes;
    waiting_.push_back({std::move(event), bytes});
    return true;
}

std::optional<ClientInbox::Taken> ClientInbox::take() {
    std::optional<Taken> out;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) return std::nullopt;
        out = std::move(waiting_.front());
        waiting_.pop_front();
        bytes_ -= out->bytes;
    }
    room_.notify_all();
    return out;
}

void ClientInbox::close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    room_.notify_all();
}

size_t ClientInbox::messages() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

size_t ClientInbox::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

} // namespace game::testing
