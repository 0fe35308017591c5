// What players may write for others to read: printable short names, and
// picture links that are https on an allowed host.
#include "platform/docstore/PlayerTextRules.h"

#include <gtest/gtest.h>

using platform::PlayerTextRules;

namespace {

// Checks the two rules of PlayerTextRules against tables of inputs and expected answers.
// playerName returns the cleaned name or nothing at all, while avatarLink only says yes or no for
// a link and a list of hosts. The helper here builds long names from characters of more than one
// byte.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

} // namespace

TEST(DocumentStorePlayerTextTest, NamesAreMadePrintableAndShort) {
    struct Case {
        std::string in;
        // Empty when nothing printable is left or when the bytes are not valid UTF-8; a malformed
        // name is refused, not repaired.
        std::optional<std::string> out;
    };
    // Some literals are split after a hex escape because the escape would otherwise take in a
    // following letter such as "a" as another digit.
    const std::vector<Case> cases{
        {"Player4821", "Player4821"},
        {"  Ana \t  Mar\xC3\xAD" "a\n", "Ana Mar\xC3\xAD" "a"},
        {"Bob\x07\x1B[31m", "Bob[31m"},
        {"evil\xE2\x80\xAE" "gnp.exe", "evilgnp.exe"},  // a right-to-left override
        {"zero\xE2\x80\x8Bwidth\xEF\xBB\xBF", "zerowidth"},
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "\xE6\x9D\xB1\xE4\xBA\xAC"},
        {std::string(40, 'x'), std::string(24, 'x')},
        {repeated("\xC3\xA9", 30), repeated("\xC3\xA9", 24)}, // code points, not bytes
        {"Ann\nLee\tBo", "AnnLeeBo"}, // line breaks and tabs are controls
        {"Ann\xC2\xA0\xE3\x80\x80 Lee", "Ann Lee"},
        {"", std::nullopt},
        {" \t\xE2\x80\x8B ", std::nullopt},
        {"bad\xC3(utf8", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(PlayerTextRules::playerName(c.in), c.out);
    }
}

TEST(DocumentStorePlayerTextTest, AvatarLinksAreHttpsToAllowedHostsOnly) {
    // The starred entry admits names below its domain but not the bare domain itself, as the
    // fourth and fifth cases show.
    const std::vector<std::string> hosts{"avatars.example.org", "*.cdn.example.net"};
    struct Case {
        const char* link;
        bool allowed;
    };
    const std::vector<Case> cases{
        {"https://avatars.example.org/a/1.png", true},
        {"HTTPS://Avatars.Example.ORG/1.png", true},
        {"https://avatars.example.org:443/1.png?s=64", true},
        {"https://eu.cdn.example.net/p.png", true},
        {"https://cdn.example.net/p.png", false},
        {"http://avatars.example.org/1.png", false},
        {"file:///etc/passwd", false},
        {"localAvatar", false},
        {"https://avatars.example.org.evil.com/1.png", false},
        {"https://avatars.example.org@evil.com/1.png", false},
        {"https://evil.com/avatars.example.org", false},
        {"https://avatars.example.org/a b.png", false},
        {"https://avatars.example.org:80x/1.png", false},
        {"https://avatars.example.org\\@evil.com/", false},
        {"https://", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(PlayerTextRules::avatarLink(c.link, hosts), c.allowed);
    }
    // Scheme and host are allowed here, so only the length of over 600 characters can be what
    // refuses it.
    const std::string longLink = "https://avatars.example.org/" + std::string(600, 'a');
    EXPECT_FALSE(PlayerTextRules::avatarLink(longLink, hosts));
    EXPECT_FALSE(PlayerTextRules::avatarLink("https://avatars.example.org/1.png", {})) << "no host allowed";
}
