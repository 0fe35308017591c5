#include "platform/doubles/RemoteConfigDouble.h"

namespace platform {

void RemoteConfigDouble::fetch(std::function<void(bool)> done) {
    ++fetchCalls;
    fetched_ = fetchAnswer.succeed;
    fetchAnswer.answer(std::move(done));
}

void RemoteConfigDouble::activate(std::function<void(bool)> done) {
    ++activateCalls;
    bool changed = fetched_ && values.active != remote;
    if (fetched_) values.active = remote;
    fetched_ = false;
    Scripted{true, fetchAnswer.delayFrames}.deliver([done = std::move(done), changed] {
        if (done) done(changed);
    });
}

std::string RemoteConfigDouble::getString(const std::string& key) const {
    ++reads[key];
    return values.getString(key);
}

bool RemoteConfigDouble::getBool(const std::string& key) const {
    ++reads[key];
    return values.getBool(key);
}

double RemoteConfigDouble::getNumber(const std::string& key) const {
    ++reads[key];
    return values.getNumber(key);
}

} // namespace platform
