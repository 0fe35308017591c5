#pragma once
// With DESKBOUND_SCREENSHOT_DIR set, a wire test's picture of the screen as
// it is goes there: the game writes it under its data folder, it is copied out.
#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace e2e {

inline void savePicture(driver::CorvaneTestClient& client, const std::string& data, const std::string& name) {
    namespace fs = std::filesystem;
    const char* dir = std::getenv("DESKBOUND_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    client.CallMethod("TestGameAdapter", "TakeScreenshot", {name});
    const fs::path shot = fs::path(data) / "screenshots" / name;
    for (int i = 0; i < 100 && !(fs::exists(shot) && fs::file_size(shot) > 0); ++i) client.Wait(100);
    client.Wait(300);
    std::error_code ec;
    fs::copy_file(shot, fs::path(dir) / name, fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << ec.message();
}

} // namespace e2e
