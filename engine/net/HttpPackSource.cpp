#include "engine/net/HttpPackSource.h"

#include "engine/net/ContentRange.h"
#include "engine/net/HttpTransfer.h"

#include <algorithm>

namespace engine {

namespace {

// A fetch that holds no more than `limit` bytes; `range` asks for part of
// the file ("a-b", inclusive), empty for all of it.
HttpResult fetch(const std::string& url, size_t limit, const std::string& range, const std::atomic<bool>& canceled) {
    HttpRequest request;
    request.url = url;
    request.content = HttpContent::Bytes;
    request.maxBodyBytes = limit;
    request.totalTimeoutMs = 120'000;
    if (!range.empty()) request.headers.emplace_back("Range", "bytes=" + range);
    return HttpTransfer::perform(request, canceled);
}

std::string failure(const std::string& url, const HttpResult& result) {
    return url + ": " + (result.error.empty() ? std::string(httpStatusName(result.status)) : result.error);
}

} // namespace

std::shared_ptr<PackSource> HttpPackSource::make(const std::string& url) {
    return std::make_shared<HttpPackSource>(url);
}

bool HttpPackSource::list(std::vector<PackFile>& out, std::string& error) {
    const std::atomic<bool> never{false};
    const std::string url = url_ + "/" + kIndexName;
    HttpResult result = fetch(url, kMaxIndexBytes, "", never);
    if (!result.succeeded()) {
        error = failure(url, result);
        return false;
    }
    auto files = parseIndex(result.text(), error);
    if (!files) {
        error = url + ": " + error;
        return false;
    }
    out = std::move(*files);
    return true;
}

bool HttpPackSource::read(const PackFile& file, uint64_t offset, size_t budget, std::string& out, std::string& error,
                          const std::atomic<bool>& canceled) {
    const std::string url = url_ + "/" + file.relative.generic_string();
    if (offset >= file.size) {
        error = file.relative.generic_string() + ": nothing to read at byte " + std::to_string(offset);
        return false;
    }
    // Never more than the largest file an index may name, so that one byte
    // over the range cannot wrap whatever the caller's budget and the size.
    const uint64_t want = std::min<uint64_t>({std::max<size_t>(budget, 1), file.size - offset, kMaxFileBytes});
    const uint64_t last = offset + want - 1;
    const std::string range = std::to_string(offset) + "-" + std::to_string(last);
    // No more than the range is ever held: a server that ignores ranges
    // serves only files that fit in one, and one byte over shows a longer
    // file than the index says.
    HttpResult result = fetch(url, static_cast<size_t>(want + 1), range, canceled);
    if (result.status == HttpStatus::BadContent && result.httpCode == 200 && file.size > want) {
        error = url + ": the server ignored the range " + range + " and sent more";
        return false;
    }
    if (!result.succeeded()) {
        error = failure(url, result);
        return false;
    }
    const uint64_t got = result.body.size();
    if (result.httpCode == 206) {
        // The part must be the one asked for, of the file the index names.
        std::optional<ContentRange> part = ContentRange::parse(result.header("Content-Range"));
        if (!part) {
            error = url + ": the server answered the range " + range + " without a usable Content-Range (\"" +
                    result.header("Content-Range") + "\")";
            return false;
        }
        if (part->first != offset || part->last > last || got != part->last - part->first + 1) {
            error = url + ": the server answered the range " + range + " with bytes " + std::to_string(part->first) + "-" +
                    std::to_string(part->last) + " in " + std::to_string(got) + " bytes";
            return false;
        }
        if (part->size && *part->size != file.size) {
            error = url + ": the server says the file has " + std::to_string(*part->size) + " bytes, the index " +
                    std::to_string(file.size);
            return false;
        }
    } else if (result.httpCode == 200) {
        // The whole file: only where the range began at its start.
        if (offset != 0) {
            error = url + ": the server ignored the range " + range;
            return false;
        }
        if (got < file.size) {
            error = url + ": the server sent the whole file as " + std::to_string(got) + " bytes, the index says " +
                    std::to_string(file.size);
            return false;
        }
    } else {
        error = url + ": HTTP " + std::to_string(result.httpCode) + " to the range " + range;
        return false;
    }
    out.append(result.body.begin(), result.body.end());
    return true;
}

} // namespace engine
