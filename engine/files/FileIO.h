#pragma once
// Whole-file reads and writes in the data folders. A write replaces the file
// atomically through AtomicFileWriter, so a crash leaves the old file or the
// new one. An append adds its text with one write call at the end of the file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes; nullopt (with *error set) when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file, std::string* error = nullptr);
// Creates missing parent folders. False (with *error set) on failure; the
// previous file is then unchanged.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);
bool appendToFile(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

} // namespace engine
