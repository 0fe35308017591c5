#pragma once
// Runs one HTTP request to its end on the calling thread (a worker) with
// libcurl (opened with the first transfer), and turns the response into a
// result: error responses are HttpError with no content, image bodies are
// decoded within the image budget. The cancel flag may be set from any thread; the transfer then
// stops at its next progress check and reports Cancelled.

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

#include <atomic>

namespace engine {

class HttpTransfer {
public:
    static HttpResult perform(const HttpRequest& request, const std::atomic<bool>& cancelled);

private:
    static void decodeContent(const HttpRequest& request, HttpResult& result);
};

} // namespace engine
