#pragma once
// The analytics hub on a running engine with the services as doubles: the
// app-analytics sink, the ad-audience sink and the local attribution
// backend (started), consent given, the switch on, and a remote backend
// that tests mark ready or not.

#include "support/LevelTestUtil.h"

#include "game/analytics/EventLoggingController.h"
#include "game/liveops/FirebaseCustomController.h"

namespace analytics_test {

using game::EventLoggingController;

class AnalyticsFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        game::Constants::firebaseLogEnabled = true;
        backend = add<game::FirebaseCustomController>("Backend");
        backend->initialized = true;
        hub = add<EventLoggingController>("Analytics");
        doubles.attribution->initialize({}, {});
        doubles.attribution->setDataCollection(true);
        doubles.attribution->start();
        frames(1);
    }
    // Event names in the order the sink got them.
    static std::vector<std::string> names(const platform::AnalyticsSinkDouble& sink) {
        std::vector<std::string> out;
        for (const auto& e : sink.events) out.push_back(e.name);
        return out;
    }
    bool attributed(const std::string& text) const {
        for (const std::string& line : doubles.attribution->recorded())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    game::FirebaseCustomController* backend = nullptr;
    EventLoggingController* hub = nullptr;
};

} // namespace analytics_test
