#pragma once
// The lock rig with a table runner for data reported at wake: each case
// builds a puzzle on the rig's object, which is opened, and the error line
// must say the case's words and name the object.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"

#include <functional>
#include <span>

namespace room_n_test {

template <class Fixture> struct ReportCase {
    const char* what;
    std::function<game::MiniGameInputController*(Fixture&)> build;
    const char* says;
};

class RoomNRig : public lock_test::LockRig {
public:
    template <class Fixture> void expectReportedAtWake(Fixture& self, std::span<const ReportCase<Fixture>> cases) {
        for (const ReportCase<Fixture>& c : cases) {
            SCOPED_TRACE(c.what);
            restart();
            engine::LogCapture log;
            open(c.build(self));
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says));
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock")) << "the report names the object";
        }
    }
};

} // namespace room_n_test
