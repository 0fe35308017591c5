#pragma once
// What the server answered to one command, as the driver keeps it.

#include <optional>
#include <string>

namespace driver {

struct CommandResult {
    std::optional<std::string> Error; // none when the command succeeded
    std::string ErrorCode;
    std::string Data;
};

} // namespace driver
