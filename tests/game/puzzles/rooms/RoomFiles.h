#pragma once
// Where the shipped rooms' files are and how a test reads them.

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace room_puzzle_test {

namespace fs = std::filesystem;
using Json = nlohmann::json;

inline const fs::path kContent = fs::path(DESKBOUND_SOURCE_DIR) / "content";

// The file's JSON; null when it cannot be read or parsed.
inline Json readJson(const fs::path& file) {
    std::ifstream in(file);
    return in ? Json::parse(in, nullptr, false) : Json();
}

// The folder of Room `room` under content/rooms: its name in lower case.
inline std::string folderOf(std::string room) {
    for (char& c : room) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return room;
}

} // namespace room_puzzle_test
