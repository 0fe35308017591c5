/*
 * Expands composite format strings and parses numbers from text. formatArgs runs compose, which
 * copies literal text and passes each item's argument and item format to appendValue; numbers go
 * on from there to formatNumber. Errors travel up as false plus a message, and only formatArgs and
 * formatValue log them and choose a fallback text. The parsers trim white space, use
 * std::from_chars for the conversion, and give nullopt for text that does not fit, without
 * logging.
 */
#include "engine/util/Format.h"

#include "engine/log/Log.h"
#include "engine/util/NumberFormat.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr std::string_view Tag = "Format";
// readBounded compares with these limits after each digit, so its int never grows past ten times
// the limit plus nine and cannot overflow.
constexpr int MaxIndex = 1'000'000;
constexpr int MaxWidth = 100'000;

// Text of one value; false with an error for a bad item format.
bool appendValue(const FormatArg& arg, std::string_view format, std::string& out, std::string& error) {
    return std::visit(
        [&](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                out += v;
                return true;
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "True" : "False";
                return true;
            } else {
                NumberValue n;
                if constexpr (std::is_same_v<T, int32_t>) {
                    n.kind = NumberValue::Kind::Int32;
                    n.signedValue = v;
                } else if constexpr (std::is_same_v<T, int64_t>) {
                    n.kind = NumberValue::Kind::Int64;
                    n.signedValue = v;
                } else if constexpr (std::is_same_v<T, uint64_t>) {
                    n.kind = NumberValue::Kind::UInt64;
                    n.unsignedValue = v;
                } else if constexpr (std::is_same_v<T, float>) {
                    n.kind = NumberValue::Kind::Float;
                    // Widening to double is exact, and the Float kind lets the formatter narrow it
                    // again. Treated as a plain double, 0.1f would print as 0.10000000149011612.
                    n.floatingValue = static_cast<double>(v);
                } else {
                    n.kind = NumberValue::Kind::Double;
                    n.floatingValue = v;
                }
                return formatNumber(n, format, out, error);
            }
        },
        arg.value());
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal number of at most `limit`; false when there is none or it is too large.
bool readBounded(std::string_view text, size_t& pos, int limit, int& out) {
    // A missing number leaves both pos and out as they were; a number over the limit leaves pos
    // after the digit that exceeded it.
    if (pos >= text.size() || !isDigit(text[pos])) return false;
    out = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        out = out * 10 + (text[pos++] - '0');
        if (out > limit) return false;
    }
    return true;
}

void skipSpaces(std::string_view text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

// Counts UTF-8 code points, so alignment pads by characters rather than bytes.
size_t textLength(std::string_view text) {
    size_t n = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. A two-byte letter
        // counts as one, so with width 3 it gets two spaces.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Appends the expanded text to out. On failure out keeps what was written so far, so the caller
// must discard it.
bool compose(std::string_view format, std::span<const FormatArg> args, std::string& out, std::string& error) {
    size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos++];
        // An item consumes its own closing brace further down, so a '}' met here is literal text
        // and has to be the first of a pair.
        if (c == '}') {
            if (pos < format.size() && format[pos] == '}') {
                out += '}';
                ++pos;
                continue;
            }
            error = "unmatched '}' at " + std::to_string(pos - 1);
            return false;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (pos < format.size() && format[pos] == '{') {
            out += '{';
            ++pos;
            continue;
        }
        // pos has already moved past the brace; this is the brace's own offset, for the messages.
        const size_t itemStart = pos - 1;
        int index = 0;
        // The index must follow the brace directly: "{0 }" is accepted, "{ 0}" is not, as spaces
        // are skipped only after the number.
        if (!readBounded(format, pos, MaxIndex, index)) {
            error = "format item at " + std::to_string(itemStart) + " has no valid index";
            return false;
        }
        skipSpaces(format, pos);
        int width = 0;
        bool leftAlign = false;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            skipSpaces(format, pos);
            if (pos < format.size() && format[pos] == '-') {
                // The minus is consumed here because readBounded takes digits only. "{0,-6}" with
                // "ab" gives width 6 and left alignment, so four spaces follow the text.
                leftAlign = true;
                ++pos;
            }
            if (!readBounded(format, pos, MaxWidth, width)) {
                error = "format item at " + std::to_string(itemStart) + " has no valid alignment";
                return false;
            }
            skipSpaces(format, pos);
        }
        std::string_view itemFormat;
        if (pos < format.size() && format[pos] == ':') {
            // The item format runs to the next brace of either kind and so cannot contain one. A
            // '{' inside it fails the closing check below.
            const size_t begin = ++pos;
            while (pos < format.size() && format[pos] != '}' && format[pos] != '{') ++pos;
            itemFormat = format.substr(begin, pos - begin);
        }
        if (pos >= format.size() || format[pos] != '}') {
            error = "format item at " + std::to_string(itemStart) + " is not closed by '}'";
            return false;
        }
        ++pos;
        // Checked after the syntax, so a malformed item is reported as such even when its index is
        // also too large. The index is never negative, since readBounded accepts no sign.
        if (static_cast<size_t>(index) >= args.size()) {
            error = "index " + std::to_string(index) + " is not below the argument count "
                    + std::to_string(args.size());
            return false;
        }
        // The value is built apart from out because its length must be known before any left
        // padding is written.
        std::string text;
        if (!appendValue(args[index], itemFormat, text, error)) return false;
        const size_t length = textLength(text);
        // Comparing first keeps the unsigned subtraction from wrapping: width 3 with a text of 5
        // gives no padding, and the text is not cut.
        const size_t pad = static_cast<size_t>(width) > length ? width - length : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
    return true;
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only, which is enough for the fixed words it is compared with.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Checks the invariant float grammar and returns the text from_chars should
// read (sign kept, group separators removed); nullopt when it does not fit.
std::optional<std::string> floatDigits(std::string_view s) {
    // from_chars takes neither a leading '+' nor group separators, so both are dropped here:
    // "+1,234.5E+3" becomes "1234.5e+3".
    std::string clean;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean += '-';
        ++i;
    }
    bool digits = false;
    // A comma is accepted only once a digit has been seen, and group sizes are not checked: ",1"
    // fails, while "1,2,3" reads as 123.
    while (i < s.size() && (isDigit(s[i]) || (s[i] == ',' && digits))) {
        if (s[i] != ',') clean += s[i];
        digits = true;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        clean += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            clean += s[i++];
            digits = true;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." does not.
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
        // An exponent mark needs digits after it, so "1e" and "1e+" fail instead of being read as
        // 1.
        if (i >= s.size() || !isDigit(s[i])) return std::nullopt;
        while (i < s.size() && isDigit(s[i])) clean += s[i++];
    }
    if (i != s.size()) return std::nullopt;
    return clean;
}

// Roughly log10 of a clean number's magnitude: positive for values of at
// least 1, zero or negative below. Only its sign is used.
int64_t decimalExponent(const std::string& clean) {
    // For "1234.5e+3" the integer part has 4 digits and the written exponent is 3, giving 7. For
    // "0.001e-5" the two zeros after the point give -2, and the total is -7. A leading '-' shifts
    // both positions alike and cancels out.
    const size_t e = clean.find('e');
    const std::string_view mantissa = std::string_view(clean).substr(0, e);
    const size_t point = mantissa.find('.');
    const size_t intEnd = point == std::string_view::npos ? mantissa.size() : point;
    int64_t exponent = 0;
    const size_t firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos) return 0;
    if (firstNonZero < intEnd) exponent = static_cast<int64_t>(intEnd - firstNonZero);
    else exponent = -static_cast<int64_t>(firstNonZero - intEnd - 1);
    if (e != std::string::npos) {
        int64_t written = 0;
        const char* begin = clean.data() + e + 1;
        const char* end = clean.data() + clean.size();
        // from_chars reads no '+' for integers, though it allows one in a floating point exponent.
        if (*begin == '+') ++begin;
        if (std::from_chars(begin, end, written).ec == std::errc::result_out_of_range) {
            // An exponent too long even for int64_t is replaced by half the range, which keeps its
            // sign and leaves room for adding the mantissa's part without overflow.
            written = *begin == '-' ? INT64_MIN / 2 : INT64_MAX / 2;
        }
        exponent += written;
    }
    return exponent;
}

// Handles the named values first, since floatDigits would refuse them, then converts the cleaned
// text.
template <class F>
std::optional<F> parseFloating(std::string_view text) {
    text = trim(text);
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view unsignedText = text;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) unsignedText.remove_prefix(1);
    if (equalsNoCase(text, "NaN")) return std::numeric_limits<F>::quiet_NaN();
    if (equalsNoCase(unsignedText, "Infinity")) {
        return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    }
    const auto clean = floatDigits(text);
    if (!clean) return std::nullopt;
    F value{};
    const char* begin = clean->data();
    const char* end = begin + clean->size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars sets ptr past the whole number even when it is out of range, so this test can
    // come before the look at ec.
    if (ptr != end) return std::nullopt;
    // Too large and too small give the same error and leave value unset, so the sign of the
    // exponent tells them apart: "1e400" gives 401 and infinity, "1e-400" gives -399 and zero.
    // "-1e-400" becomes negative zero.
    if (ec == std::errc::result_out_of_range) {
        const F limit = decimalExponent(*clean) > 0 ? std::numeric_limits<F>::infinity() : F(0);
        return negative ? -limit : limit;
    }
    if (ec != std::errc()) return std::nullopt;
    return value;
}

template <class I>
std::optional<I> parseInteger(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and be read as -5.
        if (text.empty() || !isDigit(text.front())) return std::nullopt;
    }
    I value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing ptr with the end refuses partly numeric text such as "12a"; overflow arrives
    // through ec.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

std::string formatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out, error;
    if (compose(format, args, out, error)) return out;
    Log::error(Tag, "bad format string \"" + std::string(format) + "\": " + error);
    return std::string(format);
}

std::string formatValue(const FormatArg& value, std::string_view format) {
    std::string out, error;
    if (appendValue(value, format, out, error)) return out;
    Log::error(Tag, "bad format \"" + std::string(format) + "\": " + error);
    out.clear();
    // An empty format is read as "G", which every number kind accepts, so this second attempt does
    // not fail.
    appendValue(value, "", out, error);
    return out;
}

std::string toString(double value) { return shortestNumberText(value); }
std::string toString(float value) { return shortestNumberText(value); }

std::optional<double> parseDouble(std::string_view text) { return parseFloating<double>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseFloating<float>(text); }
std::optional<int> parseInt(std::string_view text) { return parseInteger<int>(text); }
std::optional<int64_t> parseInt64(std::string_view text) { return parseInteger<int64_t>(text); }

} // namespace engine
