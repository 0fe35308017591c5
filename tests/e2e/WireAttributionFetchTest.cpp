// The remote configuration fetched again once the attribution service's
// conversion data are known, in the shipped game from a first start: the
// game's log holds the first read of the remote values and, after it, the
// read of the fetch the conversion data asked for, once.
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The numbers of the log's lines that hold `text`, in order.
std::vector<int> linesWith(const std::filesystem::path& log, const std::string& text) {
    std::vector<int> out;
    std::ifstream in(log);
    int number = 0;
    for (std::string line; std::getline(in, line); ++number)
        if (line.find(text) != std::string::npos) out.push_back(number);
    return out;
}

TEST(WireAttributionFetch, TheConversionDataOfAFirstStartBringOneMoreRemoteFetch) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("drawer", 20000)) << "Room A1 did not start";
    const std::filesystem::path log = wire.data.path() / "logs" / "deskbound.log";
    const std::string afterConversion = "the fetch after the conversion data is read";
    for (int i = 0; i < 100 && linesWith(log, afterConversion).empty(); ++i) client.Wait(100);
    ASSERT_EQ(wire.stop(), 0);

    const std::vector<int> fetched = linesWith(log, afterConversion);
    EXPECT_EQ(fetched.size(), 1u) << "the conversion data ask for one fetch";
    const std::vector<int> first = linesWith(log, "Remote data loaded and ready");
    ASSERT_FALSE(first.empty()) << "the remote values were never read";
    if (!fetched.empty()) {
        EXPECT_LT(first.front(), fetched.front()) << "the second fetch comes after the first read";
    }
}

} // namespace
