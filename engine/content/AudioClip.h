#pragma once
// An audio clip as the catalogue loads it. A clip without a file is silent
// and still lasts its stated length.

#include <filesystem>
#include <string>

namespace engine {

struct AudioClip {
    std::string address;
    std::filesystem::path file; // empty when the entry names no file
    float length = 0;           // seconds, as the catalogue states
    bool silent = false;        // no file on disk
};

} // namespace engine
