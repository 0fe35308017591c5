/*
 * Decides whether a URL may be sent, by checks on its text alone that run in order and return the
 * first reason found.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string lowerScheme(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

} // namespace

std::string HttpRequest::refusal() const {
    if (url.empty()) return "empty URL";
    const std::string scheme = lowerScheme(url);
    if (scheme.empty()) return "URL has no scheme: " + url;
    if (scheme != "http" && scheme != "https") return "only http and https URLs are fetched, not " + scheme + ": " + url;
    if (httpsOnly && scheme != "https") return "only https URLs are fetched here, not " + scheme + ": " + url;
    const auto hostStart = url.find("://") + 3;
    if (hostStart >= url.size() || url[hostStart] == '/') return "URL has no host: " + url;
    if (url.find_first_of(" \r\n\t") != std::string::npos) return "URL holds white space: " + url;
    return {};
}

} // namespace engine
