/*
 * Lists, indexes and reads the files of a pack held in a folder, and checks the index format that
 * other sources can share. FolderPackSource::list() goes through parseIndex() when the folder has
 * an index and through a plain directory walk when it has none; writeIndex() uses the same walk to
 * produce an index. Both ways give files sorted by relative path. read() then returns one piece of
 * a listed file per call and keeps no state between calls.
 */
#include "engine/content/PackSource.h"
#include "engine/core/JsonText.h"

#include "engine/util/Sha256.h"
#include "engine/files/AtomicFileWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool isHexDigest(const std::string& s) {
    return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A path that names a file inside the pack: relative, no "..", no empty part.
bool staysInside(const std::string& path) {
    // A backslash separates folders on Windows but is an ordinary character elsewhere, so it is
    // refused on every platform to give a path one meaning.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // "a/../b" and "a/./b" are refused by their middle part, and "a/" because a trailing slash
    // yields an empty last part.
    for (const fs::path& part : fs::path(path))
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

bool listFolder(const fs::path& folder, std::vector<PackFile>& out, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "pack source not found: " + folder.string();
        return false;
    }
    out.clear();
    // Going forward with increment(ec) reports a failure through ec instead of throwing; the loop
    // then ends and the check after it turns the failure into an error, so a partial list is never
    // returned as complete.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read, such as a dangling link, is
        // skipped without ending the walk.
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        uint64_t size = it->file_size(fileEc);
        if (fileEc) {
            error = "cannot read " + it->path().string() + ": " + fileEc.message();
            return false;
        }
        fs::path relative = fs::relative(it->path(), folder);
        // Only the index at the root is left out; "sub/pack-index.json" counts as a normal file.
        if (relative == PackSource::kIndexName) continue;
        out.push_back({relative, size, {}});
    }
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return false;
    }
    // Directory order differs between file systems; sorting makes the list, and an index written
    // from it, the same for the same files.
    std::sort(out.begin(), out.end(), [](const PackFile& a, const PackFile& b) { return a.relative < b.relative; });
    return true;
}

} // namespace

std::optional<uint64_t> PackSource::totalBytes(const std::vector<PackFile>& files, std::string& error) {
    uint64_t total = 0;
    for (const PackFile& f : files) {
        if (f.size > kMaxFileBytes) {
            error = "file " + f.relative.generic_string() + ": a size of " + std::to_string(f.size) +
                    " bytes is over the limit of " + std::to_string(kMaxFileBytes);
            return std::nullopt;
        }
        // Written as a subtraction so it cannot wrap: total never exceeds kMaxPackBytes. With 7.5
        // GiB summed and a file of 1 GiB next, only 0.5 GiB is left and the list is refused;
        // exactly 8 GiB in all is accepted.
        if (f.size > kMaxPackBytes - total) {
            error = "claims more than " + std::to_string(kMaxPackBytes) + " bytes in all";
            return std::nullopt;
        }
        total += f.size;
    }
    return total;
}

// Unlike a folder walk, one bad entry refuses the whole index, so a caller never gets part of a
// pack.
std::optional<std::vector<PackFile>> PackSource::parseIndex(const std::string& text, std::string& error) {
    if (text.size() > kMaxIndexBytes) {
        error = "pack index larger than " + std::to_string(kMaxIndexBytes) + " bytes";
        return std::nullopt;
    }
    JsonText::Result<nlohmann::json> read = JsonText::readObject<nlohmann::json>(text, "pack index");
    if (!read.json) {
        error = read.error;
        return std::nullopt;
    }
    nlohmann::json& root = *read.json;
    if (!root.is_object() || !root.contains("files") || !root["files"].is_array()) {
        error = "pack index is not an object with a \"files\" list";
        return std::nullopt;
    }
    std::vector<PackFile> files;
    for (size_t i = 0; i < root["files"].size(); ++i) {
        const nlohmann::json& f = root["files"][i];
        const std::string where = "pack index file " + std::to_string(i);
        // is_number_unsigned() turns away -1 and 1.5, so the later get<uint64_t>() neither wraps
        // nor rounds.
        if (!f.is_object() || !f.contains("path") || !f["path"].is_string() || !f.contains("size") ||
            !f["size"].is_number_unsigned() || !f.contains("sha256") || !f["sha256"].is_string()) {
            error = where + ": expected \"path\", \"size\" and \"sha256\"";
            return std::nullopt;
        }
        const std::string path = f["path"].get<std::string>();
        if (!staysInside(path) || path == kIndexName) {
            error = where + ": path \"" + path + "\" leaves the pack";
            return std::nullopt;
        }
        const std::string digest = f["sha256"].get<std::string>();
        if (!isHexDigest(digest)) {
            error = where + ": \"sha256\" is not 64 lower-case hex digits";
            return std::nullopt;
        }
        files.push_back({fs::path(path), f["size"].get<uint64_t>(), digest});
    }
    // Called for its limits only; the sum itself is not used here.
    if (!totalBytes(files, error)) {
        error = "pack index " + error;
        return std::nullopt;
    }
    // The duplicate check below compares neighbours only, so it depends on this sort: "b", "a",
    // "b" becomes "a", "b", "b".
    std::sort(files.begin(), files.end(), [](const PackFile& a, const PackFile& b) { return a.relative < b.relative; });
    if (std::adjacent_find(files.begin(), files.end(), [](const PackFile& a, const PackFile& b) {
            return a.relative == b.relative;
        }) != files.end()) {
        error = "pack index names a file twice";
        return std::nullopt;
    }
    return files;
}

bool PackSource::writeIndex(const fs::path& folder, std::string& error) {
    std::vector<PackFile> files;
    if (!listFolder(folder, files, error)) return false;
    nlohmann::json list = nlohmann::json::array();
    for (const PackFile& f : files) {
        std::ifstream in(folder / f.relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Tests `in` and not `bytes`: for an empty file the copy sets the fail bit on `bytes`,
        // though nothing went wrong. `in` fails when the file did not open.
        if (!in) {
            error = "cannot read " + (folder / f.relative).string();
            return false;
        }
        // generic_string() writes forward slashes on every platform, which parseIndex() needs
        // because it refuses backslashes.
        list.push_back({{"path", f.relative.generic_string()}, {"size", f.size}, {"sha256", Sha256::of(bytes.str())}});
    }
    nlohmann::json root{{"files", list}};
    return AtomicFileWriter::writeFile(folder / kIndexName, root.dump(1) + "\n", &error);
}

bool FolderPackSource::list(std::vector<PackFile>& out, std::string& error) {
    std::error_code ec;
    // Only a folder without an index is walked, giving files with no digest. An index that is
    // present but bad is an error and does not fall back to the unchecked walk.
    if (!fs::exists(folder_ / kIndexName, ec)) return listFolder(folder_, out, error);
    std::ifstream in(folder_ / kIndexName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read " + (folder_ / kIndexName).string();
        return false;
    }
    std::optional<std::vector<PackFile>> files = parseIndex(text.str(), error);
    if (!files) {
        error = (folder_ / kIndexName).string() + ": " + error;
        return false;
    }
    out = std::move(*files);
    return true;
}

bool FolderPackSource::read(const PackFile& file, uint64_t offset, size_t budget, std::string& out, std::string& error,
                            const std::atomic<bool>&) {
    std::ifstream in(folder_ / file.relative, std::ios::binary);
    if (!in) {
        error = "cannot read " + (folder_ / file.relative).string();
        return false;
    }
    // The stream offset is signed, so a larger value is capped instead of turning negative.
    in.seekg(static_cast<std::streamoff>(std::min<uint64_t>(offset, INT64_MAX)));
    const uint64_t left = file.size > offset ? file.size - offset : 0;
    const size_t start = out.size();
    // Grown to the most that can arrive, then cut to what did. With 10 bytes already in `out`, a
    // budget of 100 and 30 left, it grows to 40; if only 25 are read it ends at 35.
    out.resize(start + static_cast<size_t>(std::min<uint64_t>(budget, left)));
    in.read(out.data() + start, static_cast<std::streamsize>(out.size() - start));
    out.resize(start + static_cast<size_t>(in.gcount()));
    // Reaching the end early is no error here: a file shorter than listed just yields fewer bytes.
    if (in.bad()) {
        error = "cannot read " + (folder_ / file.relative).string();
        return false;
    }
    // Once the listed bytes are all read, one more is tried. A file listed with 30 bytes that
    // holds 31 thus returns the extra byte, and the caller can see that the size is wrong.
    if (out.size() - start == left && in.peek() != std::char_traits<char>::eof()) out += static_cast<char>(in.get());
    return true;
}

} // namespace engine
