/*
 * Carries out one HTTP request synchronously on a libcurl easy handle and folds the outcome into
 * an HttpResult. perform() checks the request and the cancel flag, sets the handle up, then sends
 * hop by hop, judging each redirect before it asks for the next URL. During a hop libcurl calls
 * back into writeBody, which fills a size-limited Sink, and checkCancel, which polls the caller's
 * flag. The final curl code and HTTP status then choose the result, and a successful body goes on
 * to decodeContent. Handle, header list and Sink are local to perform(), so concurrent calls do
 * not share them.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/CurlLibrary.h"
#include "engine/render/ImageBudget.h"
#include "engine/render/PngIO.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace engine {

namespace {

constexpr size_t kMaxErrorBodyBytes = 4096;

// The body collected so far. bytes.size() never exceeds limit: a chunk that would pass it is
// dropped whole and overflowed is set, which later tells an overlong body from other write errors.
struct Sink {
    std::vector<uint8_t> bytes;
    size_t limit = 0;
    bool overflowed = false;
};

// libcurl may call this many times per response, with size * count bytes each time. With a limit
// of 100 and 90 held, a chunk of 10 is taken and one of 11 ends the transfer.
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

// A nonzero return makes curl_easy_perform end with CURLE_ABORTED_BY_CALLBACK, which perform()
// turns into Cancelled.
int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// Holds the library table because cleanup goes through it; unique_ptr does not call the deleter
// for a null handle.
struct EasyDeleter {
    const CurlLibrary* curl;
    void operator()(CURL* easy) const { curl->curl_easy_cleanup(easy); }
};
struct ListDeleter {
    const CurlLibrary* curl;
    void operator()(curl_slist* list) const { curl->curl_slist_free_all(list); }
};

HttpResult failed(HttpStatus status, std::string error, long code = 0) {
    HttpResult result;
    result.status = status;
    result.httpCode = code;
    result.error = std::move(error);
    return result;
}

// The headers of the handle's last response.
std::vector<std::pair<std::string, std::string>> responseHeaders(const CurlLibrary* curl, CURL* h) {
    std::vector<std::pair<std::string, std::string>> out;
    // Passing the previous header back asks for the next one, and -1 selects the last request made
    // on the handle. Names and values belong to the handle, so they are copied out.
    for (curl_header* header = nullptr; (header = curl->curl_easy_nextheader(h, CURLH_HEADER, -1, header)) != nullptr;)
        out.emplace_back(header->name, header->value);
    return out;
}

// The URL's host in lower case, or empty when it has none.
std::string hostOf(const CurlLibrary* curl, const std::string& url) {
    std::unique_ptr<CURLU, void (*)(CURLU*)> u(curl->curl_url(), curl->curl_url_cleanup);
    if (!u || curl->curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    char* part = nullptr;
    if (curl->curl_url_get(u.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK || !part) return {};
    std::string host = part;
    curl->curl_free(part);
    // Host names are case-insensitive, so lower case lets perform() compare them as plain strings.
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

} // namespace

HttpResult HttpTransfer::perform(const HttpRequest& request, const std::atomic<bool>& cancelled) {
    if (std::string why = request.refusal(); !why.empty()) return failed(HttpStatus::NetworkError, why);
    if (cancelled) return failed(HttpStatus::Cancelled, "cancelled");

    const CurlLibrary* curl = CurlLibrary::get();
    if (!curl) return failed(HttpStatus::NetworkError, "libcurl is not available");
    std::unique_ptr<CURL, EasyDeleter> easy(curl->curl_easy_init(), EasyDeleter{curl});
    if (!easy) return failed(HttpStatus::NetworkError, "libcurl could not start a transfer");
    CURL* h = easy.get();

    Sink sink;
    sink.limit = request.maxBodyBytes;
    char curlError[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, ListDeleter> headers(nullptr, ListDeleter{curl});
    auto addHeader = [&](const std::string& line) {
        // curl_slist_append returns the list's head, a new one when the list was null, so
        // ownership is given up for the call and taken back with its result.
        headers.reset(curl->curl_slist_append(headers.release(), line.c_str()));
    };
    for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);
    if (!request.contentType.empty()) addHeader("Content-Type: " + request.contentType);

    curl->curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, request.httpsOnly ? "https" : "http,https");
    // Redirects are followed here, so that each one can be checked first.
    curl->curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl->curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl->curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    curl->curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl->curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
    curl->curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    // A response that announces a longer body is refused before any of it comes.
    curl->curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<size_t>(request.maxBodyBytes, INT64_MAX)));
    // The progress callback runs only when NOPROGRESS is 0; otherwise the cancel flag would go
    // unseen during a transfer.
    curl->curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl->curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl->curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancelled));
    curl->curl_easy_setopt(h, CURLOPT_ERRORBUFFER, curlError);
    if (headers) curl->curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == HttpMethod::Post) {
        curl->curl_easy_setopt(h, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying the data, so request.body must stay unchanged
        // until the last hop ends. The explicit size lets the body contain zero bytes.
        curl->curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
        curl->curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    // A redirect is followed only to the host the request named: nothing is
    // asked of an address the caller did not give.
    const std::string host = hostOf(curl, request.url);
    std::string url = request.url;
    long redirects = 0;
    CURLcode code = CURLE_OK;
    long httpCode = 0;
    for (;;) {
        curl->curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        code = curl->curl_easy_perform(h);
        httpCode = 0;
        curl->curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &httpCode);
        char* location = nullptr;
        if (code != CURLE_OK || httpCode < 300 || httpCode >= 400 ||
            curl->curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
            break;
        // With maxRedirects 2, two redirects are followed and a third fails; with 0 the first one
        // already does.
        if (redirects >= request.maxRedirects)
            return failed(HttpStatus::NetworkError,
                          "too many redirects (more than " + std::to_string(request.maxRedirects) + ")", httpCode);
        // location belongs to the handle and the next transfer may free it, so the URL is copied.
        const std::string next = location;
        const std::string nextHost = hostOf(curl, next);
        if (request.httpsOnly && next.rfind("https://", 0) != 0)
            return failed(HttpStatus::NetworkError, "refused: a redirect away from https (" + next + ")", httpCode);
        if (nextHost.empty() || nextHost != host)
            return failed(HttpStatus::NetworkError, "refused: a redirect to another host (" + next + ")", httpCode);
        ++redirects;
        url = next;
        // Drops the redirect's own body, which would otherwise stand in front of the final one and
        // count against its limit.
        sink.bytes.clear();
        sink.overflowed = false;
        // Like a browser: 301, 302 and 303 go on as a GET, 307 and 308 keep the method.
        if (httpCode != 307 && httpCode != 308) curl->curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    const std::string detail = curlError[0] ? curlError : curl->curl_easy_strerror(code);

    switch (code) {
    case CURLE_OK: break;
    case CURLE_ABORTED_BY_CALLBACK: return failed(HttpStatus::Cancelled, "cancelled", httpCode);
    case CURLE_OPERATION_TIMEDOUT: return failed(HttpStatus::TimedOut, "timed out: " + detail, httpCode);
    case CURLE_FILESIZE_EXCEEDED:
        return failed(HttpStatus::BadContent, "body longer than " + std::to_string(request.maxBodyBytes) + " bytes", httpCode);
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
    result.headers = responseHeaders(curl, h);
    // A 3xx without a redirect target, such as 304, leaves the loop and ends here as an HttpError.
    if (httpCode < 200 || httpCode >= 300) {
        result.status = HttpStatus::HttpError;
        result.error = "HTTP " + std::to_string(httpCode);
        // At most the first 4096 bytes of an error response are kept, in errorBody rather than
        // body.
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
    // A body that does not decode turns an HTTP success into BadContent; httpCode and headers
    // still hold what the server sent.
    if (!image || image->empty()) {
        result.status = HttpStatus::BadContent;
        result.error = "not a usable PNG image: " + (error.empty() ? std::string("empty image") : error);
        result.body.clear();
        return;
    }
    result.texture = ImageBudget::hold(std::move(*image), FilterMode::Bilinear, request.url);
}

} // namespace engine
