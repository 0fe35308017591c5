#pragma once
// `deskbound-tool content check --content DIR`: loads every catalogue entry
// synchronously by type and reports the bad ones.

#include <filesystem>
#include <ostream>

namespace app {

// Writes one "bad: ..." line per bad entry (rejected by the catalogue, or
// failing to load: bad JSON, a template or scene with problems, a missing
// font or text, an image that is not a PNG) and a summary line to out.
// Missing images and sounds are fine (placeholders, silent clips). Entries of
// on-demand packs are checked in the packs' source folders. Returns 1 when
// anything is bad or the catalogue cannot be read (said on err), else 0.
int runContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);

} // namespace app
