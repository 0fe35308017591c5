#pragma once
// A sprite as the catalogue loads it: where its image is and how big it is.
// A sprite whose image is missing is a placeholder of its stated size (or
// 100 x 100), drawn labelled with its address.

#include <filesystem>
#include <string>

namespace engine {

struct Sprite {
    std::string address;
    std::filesystem::path image; // empty when the entry names no file
    int width = 100;             // pixels, from the PNG header when the image exists
    int height = 100;
    float pixelsPerUnit = 100;
    bool placeholder = false;
};

} // namespace engine
