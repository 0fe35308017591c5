#pragma once
// Where mixed frames go. A backend is opened on the system's VoiceMixer and
// told the engine's unscaled time once a frame; it decides when render()
// runs: the silent backend from that time, the SDL backend from its device.

#include <string>

namespace engine {

class VoiceMixer;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // False (with `error` set) when there is no output; the backend is unused.
    virtual bool open(VoiceMixer& mixer, std::string& error) = 0;
    virtual void advance(double unscaledTime) = 0;
    virtual void close() = 0;
    virtual const char* name() const = 0;
};

} // namespace engine
