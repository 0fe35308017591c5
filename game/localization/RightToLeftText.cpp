#include "game/localization/RightToLeftText.h"

namespace game {

namespace {

// Right-to-left mark: a paragraph that starts with it is laid out from the
// right even when its first letter is Latin or a digit.
constexpr std::string_view kRlm = "\xE2\x80\x8F";

bool startsRightToLeft(std::string_view text) { return text.substr(0, kRlm.size()) == kRlm; }

} // namespace

void RightToLeftText::convertRich(std::string_view text, std::string& builder) {
    builder.clear();
    builder.append(text);
}

std::string RightToLeftText::shape(std::string_view text) {
    if (text.empty() || startsRightToLeft(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + kRlm.size());
    out.append(kRlm);
    out.append(text);
    return out;
}

std::string RightToLeftText::fixLines(std::string_view text, const std::vector<std::uint32_t>& lineStartBytes,
                                      char lineEnding) {
    if (lineStartBytes.empty()) return std::string(text);
    std::string built;
    for (size_t i = 0; i + 1 < lineStartBytes.size(); ++i) {
        const size_t from = lineStartBytes[i], to = lineStartBytes[i + 1];
        if (from < text.size() && to > from) built.append(text.substr(from, to - from));
        if (!built.empty() && built.back() != '\n' && built.back() != '\r') built += lineEnding;
    }
    if (lineStartBytes.back() < text.size()) built.append(text.substr(lineStartBytes.back()));
    return built;
}

} // namespace game
