#include "engine/net/HttpTransfer.h"

#include "engine/render/ImageBudget.h"
#include "engine/render/PngIO.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

namespace engine {

namespace {

constexpr size_t kMaxErrorBodyBytes = 4096;

struct Sink {
    std::vector<uint8_t> bytes;
    size_t limit = 0;
    bool overflowed = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->bytes.size() + n > sink->limit) {
        sink->overflowed = true;
        return 0; // makes libcurl stop with a write error
    }
    sink->bytes.insert(sink->bytes.end(), data, data + n);
    return n;
}

int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

HttpResult failed(HttpStatus status, std::string error, long code = 0) {
    HttpResult result;
    result.status = status;
    result.httpCode = code;
    result.error = std::move(error);
    return result;
}

} // namespace

void HttpTransfer::initialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) std::atexit(curl_global_cleanup);
    });
}

HttpResult HttpTransfer::perform(const HttpRequest& request, const std::atomic<bool>& cancelled) {
    if (std::string why = request.refusal(); !why.empty()) return failed(HttpStatus::NetworkError, why);
    if (cancelled) return failed(HttpStatus::Cancelled, "cancelled");

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return failed(HttpStatus::NetworkError, "libcurl could not start a transfer");
    CURL* h = easy.get();

    Sink sink;
    sink.limit = request.maxBodyBytes;
    char curlError[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, ListDeleter> headers;
    auto addHeader = [&](const std::string& line) {
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    };
    for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);
    if (!request.contentType.empty()) addHeader("Content-Type: " + request.contentType);

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, request.maxRedirects);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancelled));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, curlError);
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode code = curl_easy_perform(h);
    long httpCode = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &httpCode);
    const std::string detail = curlError[0] ? curlError : curl_easy_strerror(code);

    switch (code) {
    case CURLE_OK: break;
    case CURLE_ABORTED_BY_CALLBACK: return failed(HttpStatus::Cancelled, "cancelled", httpCode);
    case CURLE_OPERATION_TIMEDOUT: return failed(HttpStatus::TimedOut, "timed out: " + detail, httpCode);
    case CURLE_WRITE_ERROR:
        if (sink.overflowed) {
            return failed(HttpStatus::BadContent,
                          "body longer than " + std::to_string(request.maxBodyBytes) + " bytes", httpCode);
        }
        return failed(HttpStatus::NetworkError, detail, httpCode);
    default: return failed(HttpStatus::NetworkError, detail, httpCode);
    }

    HttpResult result;
    result.httpCode = httpCode;
    if (httpCode < 200 || httpCode >= 300) {
        result.status = HttpStatus::HttpError;
        result.error = "HTTP " + std::to_string(httpCode);
        const size_t kept = std::min(sink.bytes.size(), kMaxErrorBodyBytes);
        result.errorBody.assign(sink.bytes.begin(), sink.bytes.begin() + static_cast<std::ptrdiff_t>(kept));
        return result;
    }
    result.status = HttpStatus::Succeeded;
    result.body = std::move(sink.bytes);
    decodeContent(request, result);
    return result;
}

void HttpTransfer::decodeContent(const HttpRequest& request, HttpResult& result) {
    if (request.content != HttpContent::Image) return;
    std::string error;
    std::optional<Image> image = PngIO::decode(result.body, &error, ImageBudget::available());
    if (!image || image->empty()) {
        result.status = HttpStatus::BadContent;
        result.error = "not a usable PNG image: " + (error.empty() ? std::string("empty image") : error);
        result.body.clear();
        return;
    }
    result.texture = ImageBudget::hold(std::move(*image), FilterMode::Bilinear, request.url);
}

} // namespace engine
