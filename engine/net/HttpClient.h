#pragma once
// Sends HTTP requests on the worker pool and hands each result to its
// callback on the main thread, in a frame after the call (never inside it).
// Every request gets exactly one callback while the client lives: its
// result, or Cancelled after cancel(). A URL that is not http or https is
// refused without any request (NetworkError, logged). Destroying the client
// cancels what is in flight; those callbacks never run.
// Use from the main thread only.

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class FrameLoop;
class MainThreadQueue;
class WorkerPool;

// Names one request of one client; 0 names none.
struct HttpHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const HttpHandle&) const = default;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;

    HttpClient(WorkerPool& workers, MainThreadQueue& mainThread);
    explicit HttpClient(FrameLoop& loop);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpHandle send(HttpRequest request, Callback done);
    HttpHandle get(std::string url, HttpContent content, Callback done);
    HttpHandle post(std::string url, std::string body, std::string contentType, HttpContent content,
                    Callback done);

    // True when the request was still waiting for its callback; that
    // callback then gets Cancelled, whatever the transfer did.
    bool cancel(HttpHandle handle);
    // Requests whose callback has not run yet.
    size_t pending() const;

private:
    struct Pending {
        std::shared_ptr<std::atomic<bool>> cancelled;
        Callback done;
    };
    struct State {
        std::unordered_map<uint64_t, Pending> pending;
        uint64_t nextId = 1;
    };

    static void deliver(const std::weak_ptr<State>& weak, uint64_t id, HttpResult result);

    WorkerPool& workers_;
    MainThreadQueue& mainThread_;
    std::shared_ptr<State> state_;
};

} // namespace engine
