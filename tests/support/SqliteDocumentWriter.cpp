// One of several processes that open one SQLite document store at once, for
// the store's busy-open test: waits until its standard input ends (the test
// closes every writer's at the same moment), opens FILE for OWNER, writes
// COUNT documents "crowd/OWNER-<i>" and prints the path of each write that
// was acknowledged, one a line. Exits 0 when every write was, 1 otherwise.
//   docstore_sqlite_writer FILE OWNER COUNT
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "platform/docstore/SqliteDocumentStore.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: docstore_sqlite_writer FILE OWNER COUNT\n");
        return 64;
    }
    const std::string file = argv[1], owner = argv[2];
    const long count = std::strtol(argv[3], nullptr, 10);
    engine::Log::setStderrLevel(engine::LogLevel::Error);

    engine::FrameLoop loop{nullptr, 1};
    char gate;
    while (read(STDIN_FILENO, &gate, 1) > 0) {
    }
    platform::SqliteDocumentStore store(file, owner);
    int failed = 0;
    for (long i = 0; i < count; ++i) {
        const std::string path = "crowd/" + owner + "-" + std::to_string(i);
        std::optional<platform::StoreStatus> written;
        store.set(path, {{"Owner", owner}, {"Index", std::int64_t{i}}}, platform::WriteMode::Replace,
                  platform::Precondition::none(), [&](platform::StoreStatus s) { written = s; });
        for (int frame = 0; frame < 20000 && !written; ++frame) {
            loop.frame();
            if (!written) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (written == platform::StoreStatus::Ok) {
            std::printf("%s\n", path.c_str());
        } else {
            ++failed;
            std::fprintf(stderr, "%s: %s\n", path.c_str(),
                         written ? platform::storeStatusName(*written) : "no answer");
        }
    }
    return failed == 0 ? 0 : 1;
}
