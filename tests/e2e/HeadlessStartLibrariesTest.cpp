// A headless start to the first room maps neither the window's library
// (SDL2 and the fifty it brings) nor the document store's (libpq): they open
// when a window or a document server is first asked for, so that a start
// does not pay for loading them. The window's own tests open SDL through a
// real window.
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

// The file names of the shared libraries mapped into the process.
std::set<std::string> mappedLibraries(pid_t pid) {
    std::set<std::string> names;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) names.insert(line.substr(slash + 1));
    }
    return names;
}

TEST(HeadlessStartLibraries, TheFirstRoomIsUpWithoutTheWindowsOrTheDocumentStoresLibrary) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    ASSERT_NO_THROW(wire.client->WaitForObject("lamp", 20000)) << "Room A1 did not start";
    const std::set<std::string> mapped = mappedLibraries(wire.game.pid());
    ASSERT_TRUE(mapped.count("libc.so.6")) << "the game's maps could not be read";
    for (const std::string& name : mapped) {
        EXPECT_NE(name.rfind("libSDL2", 0), 0u) << name << " is mapped in a headless run";
        EXPECT_NE(name.rfind("libpq", 0), 0u) << name << " is mapped with no document server asked for";
    }
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
