#pragma once
// An audio clip as the catalogue loads it. A clip without a file is silent
// and still lasts its stated length. With an audio decoder installed on the
// catalogue, a clip with a file comes with its decoded samples and its
// length is theirs.

#include "engine/content/AudioSamples.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string address;
    std::filesystem::path file; // empty when the entry names no file
    float length = 0;           // seconds, as the catalogue states
    bool silent = false;        // no file on disk
    std::shared_ptr<const AudioSamples> samples; // null until decoded
};

} // namespace engine
