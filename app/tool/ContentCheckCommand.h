#pragma once
// `deskbound-tool content check --content DIR`: reads every piece of content
// with the game's own readers and reports what the game would reject.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// args are the words after "content": "check --content DIR". Exit 2 on a
// usage error, else runContentCheck's.
int runContentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Checks the app configuration (config/app.json: readable, layers valid and
// named for the scenes, as the game names them; the
// start scene a scene entry of the catalogue) and every catalogue entry:
// templates and scenes are built in a scratch World (bad data, cameras whose
// orthographic size is not a positive finite number, a LevelOrder whose level
// list is not a JSON entry), images are decoded whole (size within the
// budget, body matching the header), level assets (label "SingleLevel") are
// read by the game's level reader and their task collections checked as the
// level set-up does, and level lists (label "LevelList", or named by a
// LevelOrder) are read by the game's list reader, each named level checked
// and repeated level names reported; language files (label "Localization")
// must be readable and hold every text id a LocalizeMe of the scenes shows. Missing images and sounds are fine
// (placeholders, silent clips). Entries of on-demand packs are checked in the
// packs' source folders.
//
// Writes one "bad: <entry> (<file>): <object path>: <what>" line per problem
// and a summary line to out. Returns 1 when anything is bad, the content
// folder is missing or not a folder or the catalogue cannot be read (said on
// err), else 0.
int runContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);

} // namespace app
