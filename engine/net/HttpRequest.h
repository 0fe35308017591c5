#pragma once
// What one HTTP request asks for: method, URL, body, headers, what the body
// is expected to hold, and its limits. Only http and https URLs are sent;
// with httpsOnly, https alone (redirects included).

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// What a successful body is turned into: text, raw bytes, or a decoded PNG.
enum class HttpContent { Text, Bytes, Image };

struct HttpRequest {
    static constexpr long kDefaultConnectTimeoutMs = 10'000;
    static constexpr long kDefaultTotalTimeoutMs = 30'000;
    static constexpr long kDefaultMaxRedirects = 5;
    static constexpr size_t kDefaultMaxBodyBytes = size_t{32} * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;        // sent with Post
    std::string contentType; // of the body; empty sends none
    std::vector<std::pair<std::string, std::string>> headers;
    HttpContent content = HttpContent::Bytes;

    long connectTimeoutMs = kDefaultConnectTimeoutMs;
    long totalTimeoutMs = kDefaultTotalTimeoutMs;
    long maxRedirects = kDefaultMaxRedirects;
    size_t maxBodyBytes = kDefaultMaxBodyBytes; // a longer body is BadContent
    bool httpsOnly = false;

    // Empty when the URL may be sent; otherwise why not.
    std::string refusal() const;
};

} // namespace engine
