#include "engine/net/HttpPackSource.h"

#include "engine/net/HttpTransfer.h"

namespace engine {

namespace {

// A fetch that holds no more than `limit` bytes.
bool fetch(const std::string& url, size_t limit, std::string& body, std::string& error,
           const std::atomic<bool>& canceled) {
    HttpRequest request;
    request.url = url;
    request.content = HttpContent::Bytes;
    request.maxBodyBytes = limit;
    request.totalTimeoutMs = 120'000;
    HttpResult result = HttpTransfer::perform(request, canceled);
    if (!result.succeeded()) {
        error = url + ": " + (result.error.empty() ? std::string(httpStatusName(result.status)) : result.error);
        return false;
    }
    body.assign(result.body.begin(), result.body.end());
    return true;
}

} // namespace

std::shared_ptr<PackSource> HttpPackSource::make(const std::string& url) {
    HttpTransfer::initialiseLibrary();
    return std::make_shared<HttpPackSource>(url);
}

bool HttpPackSource::list(std::vector<PackFile>& out, std::string& error) {
    std::string text;
    const std::atomic<bool> never{false};
    if (!fetch(url_ + "/" + kIndexName, kMaxIndexBytes, text, error, never)) return false;
    auto files = parseIndex(text, error);
    if (!files) {
        error = url_ + "/" + kIndexName + ": " + error;
        return false;
    }
    out = std::move(*files);
    return true;
}

bool HttpPackSource::read(const PackFile& file, uint64_t offset, size_t, std::string& out, std::string& error,
                          const std::atomic<bool>& canceled) {
    if (offset != 0) {
        error = file.relative.generic_string() + ": a server file is read whole";
        return false;
    }
    std::string body;
    // One byte over the stated size shows a longer file.
    if (!fetch(url_ + "/" + file.relative.generic_string(), static_cast<size_t>(file.size) + 1, body, error, canceled))
        return false;
    out += body;
    return true;
}

} // namespace engine
