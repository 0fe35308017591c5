#pragma once
// Remote configuration: defaults set by the game, a fetch of the remote
// values and their activation; reads by key see the activated values over
// the defaults. Values are texts (JSON documents, flags and numbers as the
// server wrote them). Results come back on the main thread, never inside
// the call.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void setDefaults(const std::map<std::string, std::string>& defaults) = 0;
    // Fetches the remote values; `done` gets whether the fetch worked.
    virtual void fetch(std::function<void(bool)> done) = 0;
    // Makes the last fetched values the ones read; `done` gets whether any changed.
    virtual void activate(std::function<void(bool)> done) = 0;

    virtual bool has(const std::string& key) const = 0;
    // The activated value, else the default, else "".
    virtual std::string getString(const std::string& key) const = 0;
    // "true"/"1" read as true; anything else as false.
    virtual bool getBool(const std::string& key) const = 0;
    // The text as a number, or 0 when it is none.
    virtual double getNumber(const std::string& key) const = 0;
    virtual std::vector<std::string> keys() const = 0;
};

} // namespace platform
