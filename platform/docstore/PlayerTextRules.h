#pragma once
// What a player may write into a shared document for others to see: a
// display name made printable and short, and picture links that are https
// on a host the remote configuration allows. Writers apply these before a
// write; readers apply the link rule again before fetching.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PlayerTextRules {
public:
    static constexpr std::size_t kMaxNameCodePoints = 24;
    static constexpr std::size_t kMaxLinkBytes = 512;

    // The name as others may see it: control characters (tabs and line
    // breaks too), format and bidirectional override characters removed,
    // runs of spaces made one space, trimmed, at most kMaxNameCodePoints
    // code points. Nullopt when the text is not UTF-8 or nothing printable
    // is left.
    static std::optional<std::string> playerName(std::string_view text);

    // Whether the link is https to a host of `allowedHosts` (ignoring case;
    // an entry "*.example.org" allows the hosts below example.org), with no
    // user part, blanks or control characters, and at most kMaxLinkBytes.
    static bool avatarLink(std::string_view link, const std::vector<std::string>& allowedHosts);

    // The link's host in lower case, or empty when it is no https link.
    static std::string httpsHost(std::string_view link);
};

} // namespace platform
