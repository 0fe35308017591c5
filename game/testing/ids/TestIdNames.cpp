/*
 * Turns object names into lower-case words joined by dashes, in separate passes that filter,
 * split, collapse and trim, and builds an object's path by walking up its parents and reading that
 * chain backwards.
 */
#include "game/testing/ids/TestIdNames.h"

#include "engine/core/GameObject.h"

#include <cctype>
#include <vector>

namespace game::testing {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
// The cast matters: isalnum is undefined for a negative char, which a byte of a non-ASCII name can
// be.
bool kept(char c) { return std::isalnum(static_cast<unsigned char>(c)) || isSpace(c) || c == '-'; }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
} // namespace

std::string TestIdNames::toKebabCase(std::string_view name) {
    std::string filtered;
    for (char c : name)
        if (kept(c)) filtered += c;

    std::string spaced;
    for (size_t i = 0; i < filtered.size(); ++i) {
        char c = filtered[i];
        // Only a capital after a non-capital starts a new word, so "PlayButton" gives
        // "play-button" but "UIPanel" gives "uipanel".
        if (i > 0 && isUpper(c) && !isUpper(filtered[i - 1])) {
            spaced += '-';
            spaced += lower(c);
        } else if (isSpace(c)) {
            spaced += '-';
        } else {
            spaced += lower(c);
        }
    }

    std::string collapsed;
    // "My Button" arrives as "my--button", one dash from the space and one from the capital, so
    // runs shrink to a single dash.
    for (char c : spaced)
        if (c != '-' || collapsed.empty() || collapsed.back() != '-') collapsed += c;

    size_t first = collapsed.find_first_not_of('-');
    // A name with nothing left but dashes, or nothing at all, gives an empty result.
    if (first == std::string::npos) return {};
    size_t last = collapsed.find_last_not_of('-');
    return collapsed.substr(first, last - first + 1);
}

std::string TestIdNames::debugPath(const engine::GameObject& object) {
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* go = &object; go; go = go->parent()) chain.push_back(go);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

} // namespace game::testing
