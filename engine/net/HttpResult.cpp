#include "engine/net/HttpResult.h"

namespace engine {

const char* httpStatusName(HttpStatus status) {
    switch (status) {
    case HttpStatus::Succeeded: return "Succeeded";
    case HttpStatus::HttpError: return "HttpError";
    case HttpStatus::TimedOut: return "TimedOut";
    case HttpStatus::Cancelled: return "Cancelled";
    case HttpStatus::NetworkError: return "NetworkError";
    case HttpStatus::BadContent: return "BadContent";
    }
    return "?";
}

} // namespace engine
