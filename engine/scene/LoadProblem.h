#pragma once
// One piece of bad data found while loading a scene or template file.

#include <string>

namespace engine {

struct LoadProblem {
    std::string file;    // the source's label, usually its path
    std::string path;    // object path ("Root/Door"), with "/Type.field" for a
                         // component's field; empty for the file as a whole
    std::string message;

    // "file: path: message", the form written to the log.
    std::string text() const {
        std::string out = file;
        if (!path.empty()) out += ": " + path;
        return out + ": " + message;
    }
};

} // namespace engine
