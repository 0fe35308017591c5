#pragma once
// The outcome of one HTTP request, as its callback gets it on the main
// thread. Content (text, bytes or texture) is set only when the status is
// Succeeded; an error response's body is kept apart in errorBody and is
// never content.

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpStatus { Succeeded, HttpError, TimedOut, Cancelled, NetworkError, BadContent };

const char* httpStatusName(HttpStatus status);

struct HttpResult {
    HttpStatus status = HttpStatus::NetworkError;
    long httpCode = 0;                        // 0 when no response came
    std::vector<uint8_t> body;                // Succeeded only
    std::shared_ptr<const Texture> texture;   // Succeeded image requests only
    std::string errorBody;                    // what an HTTP error response said
    std::string error;                        // why it did not succeed
    // The last response's headers as received (name, value), any status.
    std::vector<std::pair<std::string, std::string>> headers;

    bool succeeded() const { return status == HttpStatus::Succeeded; }
    std::string text() const { return {body.begin(), body.end()}; }
    // The value of the first header of that name (any case); empty without one.
    std::string header(std::string_view name) const;
};

} // namespace engine
