// A second player in a process of its own, for the document store's
// two-process test: writes its score into a players collection on the
// PostgreSQL server named by DESKBOUND_TEST_PG, waits until the collection
// holds the expected number of players, and prints them as "id score" lines,
// highest first.
//   docstore_peer OWNER PLAYERS_COLLECTION SCORE EXPECTED_PLAYERS
#include "engine/core/FrameLoop.h"
#include "platform/docstore/PostgresDocumentStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

template <class Ready> bool runUntil(engine::FrameLoop& loop, Ready ready) {
    for (int i = 0; i < 20000 && !ready(); ++i) {
        loop.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ready();
}

} // namespace

int main(int argc, char** argv) {
    const char* conninfo = std::getenv("DESKBOUND_TEST_PG");
    if (argc != 5 || !conninfo) {
        std::fprintf(stderr, "usage: DESKBOUND_TEST_PG=... docstore_peer OWNER PLAYERS SCORE EXPECTED\n");
        return 64;
    }
    const std::string owner = argv[1], players = argv[2];
    const std::int64_t score = std::strtoll(argv[3], nullptr, 10);
    const long expected = std::strtol(argv[4], nullptr, 10);

    engine::FrameLoop loop{nullptr, 1};
    platform::PostgresDocumentStore store(conninfo, owner);
    std::optional<platform::StoreStatus> written;
    store.set(players + "/" + owner, {{"Name", owner}, {"Score", score}}, platform::WriteMode::Replace,
              platform::Precondition::none(), [&](platform::StoreStatus s) { written = s; });
    if (!runUntil(loop, [&] { return written.has_value(); }) || *written != platform::StoreStatus::Ok) {
        std::fprintf(stderr, "the score was not written\n");
        return 1;
    }
    platform::StoreQuery board;
    board.orderBy = "Score";
    board.descending = true;
    for (int round = 0; round < 200; ++round) {
        std::optional<platform::StoreResult<std::vector<platform::StoredDocument>>> read;
        store.query(players, board, [&](auto r) { read = std::move(r); });
        if (!runUntil(loop, [&] { return read.has_value(); }) || !read->ok()) {
            std::fprintf(stderr, "the board could not be read\n");
            return 1;
        }
        if (static_cast<long>(read->value.size()) >= expected) {
            for (const auto& doc : read->value) {
                const auto* points = std::get_if<std::int64_t>(&doc.fields.at("Score"));
                std::printf("%s %lld\n", doc.id.c_str(), points ? static_cast<long long>(*points) : -1LL);
            }
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "the other players never came\n");
    return 2;
}
