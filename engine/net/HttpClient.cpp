/*
 * Each request is entered in a table, run on a worker and posted back to the main thread, where
 * deliver() takes the entry out and runs its callback. The table is touched on the main thread
 * only; a job carries the cancel flag, the request and a weak reference to the table. When the
 * client goes, that reference expires and late results are dropped.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WorkerPool.h"
#include "engine/log/Log.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

HttpClient::HttpClient(WorkerPool& workers, MainThreadQueue& mainThread)
    : workers_(workers), mainThread_(mainThread), state_(std::make_shared<State>()) {}

HttpClient::HttpClient(FrameLoop& loop) : HttpClient(loop.workers(), loop.mainThread()) {}

HttpClient::~HttpClient() {
    for (auto& [id, entry] : state_->pending) *entry.cancelled = true;
}

HttpHandle HttpClient::send(HttpRequest request, Callback done) {
    const uint64_t id = state_->nextId++;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    state_->pending.emplace(id, Pending{cancelled, std::move(done)});
    std::weak_ptr<State> weak = state_;

    // The entry already exists here, so a refusal travels like a result: it is posted, not called
    // directly, and the caller has its handle before the callback runs.
    if (std::string why = request.refusal(); !why.empty()) {
        Log::warning("http", "refused: " + why);
        HttpResult refused;
        refused.status = HttpStatus::NetworkError;
        refused.error = "refused: " + why;
        mainThread_.post([weak, id, refused = std::move(refused)]() mutable { deliver(weak, id, std::move(refused)); });
        return HttpHandle{id};
    }

    // The job captures the queue rather than this, because the client may be gone when the
    // transfer ends; the queue has to outlive the job.
    MainThreadQueue& mainThread = mainThread_;
    workers_.submit([&mainThread, weak, id, cancelled, request = std::move(request)] {
        HttpResult result = HttpTransfer::perform(request, *cancelled);
        mainThread.post([weak, id, result = std::move(result)]() mutable { deliver(weak, id, std::move(result)); });
    });
    return HttpHandle{id};
}

HttpHandle HttpClient::get(std::string url, HttpContent content, Callback done) {
    HttpRequest request;
    request.url = std::move(url);
    request.content = content;
    return send(std::move(request), std::move(done));
}

HttpHandle HttpClient::post(std::string url, std::string body, std::string contentType, HttpContent content,
                            Callback done) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    request.content = content;
    return send(std::move(request), std::move(done));
}

// Only raises the flag; the entry stays until deliver(), so a second cancel before that also
// returns true.
bool HttpClient::cancel(HttpHandle handle) {
    auto it = state_->pending.find(handle.id);
    if (it == state_->pending.end()) return false;
    *it->second.cancelled = true;
    return true;
}

size_t HttpClient::pending() const { return state_->pending.size(); }

void HttpClient::deliver(const std::weak_ptr<State>& weak, uint64_t id, HttpResult result) {
    std::shared_ptr<State> state = weak.lock();
    if (!state) return; // the client is gone
    auto it = state->pending.find(id);
    if (it == state->pending.end()) return;
    // Taken out before the callback runs, so that the callback may send or cancel requests, which
    // can change the table.
    Pending entry = std::move(it->second);
    state->pending.erase(it);
    // The transfer may have finished before the flag was raised; its content is then dropped and
    // only the HTTP code kept.
    if (*entry.cancelled && result.status != HttpStatus::Cancelled) {
        const long code = result.httpCode;
        result = HttpResult{};
        result.status = HttpStatus::Cancelled;
        result.httpCode = code;
        result.error = "cancelled";
    }
    if (entry.done) entry.done(result);
}

} // namespace engine
