#pragma once
// A bounded queue between a client's reader thread, which puts the messages
// it parses, and the main thread, which takes them. Past its bound (a number of messages, and
// bytes of their text; one message always fits an empty inbox) the reader
// waits, and so stops reading the socket, until the main thread takes one or
// the inbox is closed. What is waiting when it closes can still be taken.

#include "game/testing/server/ServerEvent.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace game::testing {

class ClientInbox {
public:
    ClientInbox(size_t maxMessages, size_t maxBytes);

    // Reader thread: waits for room; false (nothing queued) once closed.
    bool push(ServerEvent event, size_t bytes);
    struct Taken {
        ServerEvent event;
        size_t bytes = 0;
    };
    // Main thread: the oldest message, if any.
    std::optional<Taken> take();
    void close();

    size_t messages() const;
    size_t bytes() const;

private:
    const size_t maxMessages_;
    const size_t maxBytes_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<Taken> waiting_;
    size_t bytes_ = 0;
    bool closed_ = false;
};

} // namespace game::testing
