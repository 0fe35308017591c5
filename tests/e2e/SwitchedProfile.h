#pragma once
// A device profile for a test that needs remote switches other than the
// shipped ones (the battle pass off, say): the shipped profile, reading a
// copy of the shipped remote document with the chosen members set.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace e2e {

// The shipped device profile and remote document, the document with each
// member of `switches` set, written into `folder`; returns the profile's path.
inline std::string writeProfile(const std::filesystem::path& folder, const nlohmann::json& switches) {
    const std::string content = std::string(DESKBOUND_SOURCE_DIR) + "/content";
    nlohmann::json remote = nlohmann::json::parse(std::ifstream(content + "/config/remote-config.json"));
    for (const auto& [key, value] : switches.items()) remote[key] = value;
    const std::filesystem::path remoteFile = folder / "remote-config.json";
    std::ofstream(remoteFile) << remote.dump(1);
    nlohmann::json profile = nlohmann::json::parse(std::ifstream(content + "/config/device-profile.json"));
    profile["remoteConfig"]["file"] = remoteFile.string();
    const std::filesystem::path file = folder / "device-profile.json";
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

} // namespace e2e
