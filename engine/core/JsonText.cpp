#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Follows the nesting while the parser reads; stops it at the first value
// that opens one level too many, or at a syntax error. Keeps nothing.
class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        reason = JsonText::syntaxError(e.what());
        return false;
    }

    std::string reason;
    bool rootIsObject = false;

private:
    bool open(bool object) {
        if (!opened_) rootIsObject = object; // the first to open is the root
        opened_ = true;
        if (++depth_ > maxDepth_) {
            reason = JsonText::tooDeep(maxDepth_);
            return false;
        }
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    bool opened_ = false;
};

} // namespace

std::string JsonText::problem(std::string_view text, int maxDepth, bool object) {
    DepthCheck sax(maxDepth);
    const bool read = nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
    std::string reason = sax.reason;
    if (read && object && !sax.rootIsObject) reason = "not a JSON object";
    else if (!read && reason.empty()) reason = "not valid JSON";
    return reason;
}

std::string JsonText::syntaxError(const std::string& parserMessage) {
    std::string what = parserMessage;
    if (size_t end = what.find("] "); what.starts_with("[json.exception") && end != std::string::npos)
        what.erase(0, end + 2);
    return "not valid JSON: " + what;
}

std::string JsonText::tooDeep(int maxDepth) {
    return "nested deeper than " + std::to_string(maxDepth) + " levels; refused";
}

} // namespace engine
