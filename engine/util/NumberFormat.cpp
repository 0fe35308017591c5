/*
 * Writes integers and floating point numbers as text in .NET's standard and custom numeric
 * formats. formatNumber splits the format with parseStandard and sends the value down the integer
 * or the floating point path. Most formats then turn the value into a Digits, cut it with
 * roundDigits and hand it to a layout function. Rounding must come first, because the layout
 * functions only copy digits and pad with zeros. When a format is refused, out is left untouched
 * and error says why.
 */
#include "engine/util/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int DoubleGeneralDigits = 15; // where "G" switches to E notation
constexpr int FloatGeneralDigits = 7;
constexpr int DoubleCustomDigits = 15; // significant digits custom formats see
constexpr int FloatCustomDigits = 7;
constexpr int MaxPrecision = 999;

// A decimal number: value = 0.digits * 10^scale. Digits carry no leading or
// trailing zeros; no digits means zero.
struct Digits {
    // 1234.5 is held as "12345" with scale 4, and 0.05 as "5" with scale -1.
    std::string d;
    int scale = 0;
    bool negative = false;
    bool floating = false; // floating point keeps the sign of a zero
};

bool isFloating(const NumberValue& v) {
    return v.kind == NumberValue::Kind::Float || v.kind == NumberValue::Kind::Double;
}

void trimTrailingZeros(Digits& n) {
    while (!n.d.empty() && n.d.back() == '0') n.d.pop_back();
    // Zero thus has a single form, no digits and scale 0, which the layout functions rely on.
    if (n.d.empty()) n.scale = 0;
}

// Parses to_chars scientific output ("d.ddde+XX") into digits.
Digits fromScientific(const char* begin, const char* end, bool negative) {
    Digits n;
    n.negative = negative;
    n.floating = true;
    // "1.5e+03" gives the digits "15" and exponent 3. The scale is one higher, 4, because the
    // point here stands before the first digit.
    const char* e = std::find(begin, end, 'e');
    for (const char* p = begin; p < e; ++p) {
        if (*p != '.') n.d += *p;
    }
    int exponent = 0;
    const char* expBegin = e + 1;
    // from_chars reads a '-' but no '+' for integers, so the plus is stepped over.
    if (expBegin < end && *expBegin == '+') ++expBegin;
    std::from_chars(expBegin, end, exponent);
    n.scale = exponent + 1;
    trimTrailingZeros(n);
    return n;
}

// Every digit of the exact binary value.
Digits exactDigits(double value) {
    // signbit also sees the sign of -0.0, which a comparison with zero would miss.
    const bool negative = std::signbit(value);
    if (value == 0) return Digits{{}, 0, negative, true};
    // A double's exact decimal expansion has at most 767 significant digits.
    char buf[800];
    // 770 digits after the point cover the longest expansion, so nothing is rounded here, and the
    // result fits in buf. The zeros this adds to shorter values are trimmed afterwards.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 770);
    return fromScientific(buf, res.ptr, negative);
}

// Without a precision, to_chars writes the fewest digits that read back as the same F, so the type
// matters: 0.1f gives "1", while the same value as a double gives "10000000149011612".
template <class F>
Digits shortestDigits(F value) {
    const bool negative = std::signbit(value);
    if (value == 0) return Digits{{}, 0, negative, true};
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return fromScientific(buf, res.ptr, negative);
}

Digits integerDigits(const NumberValue& v) {
    Digits n;
    uint64_t magnitude = 0;
    if (v.kind == NumberValue::Kind::UInt64) {
        magnitude = v.unsignedValue;
    } else {
        n.negative = v.signedValue < 0;
        // Negating as unsigned gives the right magnitude even for the lowest int64_t, whose signed
        // negation would overflow.
        magnitude = n.negative ? 0 - static_cast<uint64_t>(v.signedValue) : static_cast<uint64_t>(v.signedValue);
    }
    if (magnitude != 0) {
        n.d = std::to_string(magnitude);
        // The scale is taken before the zeros are trimmed: 1200 ends as "12" with scale 4.
        n.scale = static_cast<int>(n.d.size());
    }
    trimTrailingZeros(n);
    if (n.d.empty()) n.negative = false;
    return n;
}

// Keeps pos digits, rounding half away from zero on the next digit, and
// drops trailing zeros (.NET's RoundNumber).
void roundDigits(Digits& n, int pos) {
    std::string& d = n.d;
    const int size = static_cast<int>(d.size());
    // pos counts from the first digit and may be negative. For 0.006 at two decimals it is 0, and
    // the 6 rounds up to 0.01; for 0.0006 it is -1, so i differs from pos and no digit is looked
    // at, leaving zero.
    int i = pos < 0 ? 0 : std::min(pos, size);
    // Nines before the cut are dropped as the carry passes through them. 9.96 at one decimal has
    // the digits "996" and pos 2: both nines go, the digits become "1" and the scale rises from 1
    // to 2, which is 10.
    if (i == pos && i < size && d[i] >= '5') {
        while (i > 0 && d[i - 1] == '9') --i;
        if (i > 0) {
            ++d[i - 1];
        } else {
            ++n.scale;
            d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d[i - 1] == '0') --i;
    }
    d.resize(i);
    if (i == 0) {
        // A floating point value keeps its sign when it rounds to zero, so -0.001 with "F2" prints
        // "-0.00".
        if (!n.floating) n.negative = false;
        n.scale = 0;
    }
}

// Past the last stored digit this yields zeros without moving the cursor, which restores trimmed
// zeros and fills decimals.
char digitAt(const Digits& n, size_t& cursor) { return cursor < n.d.size() ? n.d[cursor++] : '0'; }

void formatExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    // The padding goes between sign and digits: 5 with at least three digits and a plus sign gives
    // "E+005".
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

void formatGeneral(std::string& out, const Digits& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // Scale -3 is the smallest written plainly: 0.0001 has it and stays as it is, while 0.00001
    // has -4 and becomes "1E-05".
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t cursor = 0;
    if (digPos > 0) {
        do {
            out += digitAt(n, cursor);
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point is written only when something follows it, so 1200 prints without one. A negative
    // digPos is the number of zeros due between the point and the first digit.
    if (cursor < n.d.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (cursor < n.d.size()) out += n.d[cursor++];
    }
    if (scientific) formatExponent(out, n.scale - 1, expChar, 2, true);
}

// maxDigits includes the digit before the point: "E2" passes 3, and 1234 gives "1.23E+003".
void formatScientific(std::string& out, const Digits& n, int maxDigits, char expChar) {
    size_t cursor = 0;
    out += digitAt(n, cursor);
    if (maxDigits != 1) out += '.';
    while (--maxDigits > 0) out += digitAt(n, cursor);
    // Zero has scale 0, which would otherwise print as exponent -1.
    formatExponent(out, n.d.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void formatFixed(std::string& out, const Digits& n, int decimals, bool grouping) {
    int digPos = n.scale;
    size_t cursor = 0;
    if (digPos > 0) {
        std::string whole;
        for (int i = 0; i < digPos; ++i) whole += digitAt(n, cursor);
        if (grouping) {
            for (size_t i = 0; i < whole.size(); ++i) {
                // A comma goes wherever the number of digits still to come is a multiple of three:
                // in "1234" that is after the 1.
                if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
                out += whole[i];
            }
        } else {
            out += whole;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale means zeros between the point and the first digit: 0.05 has scale -1,
        // so one zero is written and one decimal fewer is left for the digits.
        if (digPos < 0) {
            const int zeros = std::min(-digPos, decimals);
            out.append(zeros, '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += digitAt(n, cursor);
    }
}

// Splits "X12" into a letter and a precision (-1 when absent). Returns '\0'
// for a custom format.
char parseStandard(std::string_view format, int& precision, bool& tooLong) {
    precision = -1;
    tooLong = false;
    // No format at all means "G". A letter followed only by digits is standard, so "D3" gives 'D'
    // and 3; anything else, such as "0.0" or "0 km", is a custom format.
    if (format.empty()) return 'G';
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return '\0';
    int n = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return '\0';
        // n stops growing once it is above the limit, so a long run of digits cannot overflow it;
        // it still counts as too long.
        if (n <= MaxPrecision) n = n * 10 + (format[i] - '0');
    }
    if (format.size() > 1) precision = n;
    tooLong = n > MaxPrecision;
    return c;
}

std::string hexText(uint64_t value, bool upper, int minDigits) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    // The loop body runs at least once, so zero gives "0" and not an empty text.
    do {
        text.insert(text.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(text.size()) < minDigits) text.insert(0, minDigits - text.size(), '0');
    return text;
}

// E, F, N, P and G with a precision, shared by integers and floating point.
// The digits must be exact.
bool formatStandardDigits(Digits n, char fmt, int precision, std::string& out) {
    // Clearing bit 0x20 turns an ASCII letter into upper case; the case of fmt itself decides
    // between 'e' and 'E'.
    const char upper = static_cast<char>(fmt & ~0x20);
    const char expChar = fmt >= 'a' ? 'e' : 'E';
    switch (upper) {
    case 'E': {
        if (precision < 0) precision = 6;
        // One digit stands before the point, hence one more than the precision.
        roundDigits(n, precision + 1);
        if (n.negative) out += '-';
        formatScientific(out, n, precision + 1, expChar);
        return true;
    }
    case 'F':
    case 'N': {
        if (precision < 0) precision = 2;
        // Adding the scale turns a number of decimals into a number of digits: 1234.56 at one
        // decimal keeps 4 + 1 = 5 digits and becomes 1234.6.
        roundDigits(n, n.scale + precision);
        if (n.negative) out += '-';
        formatFixed(out, n, precision, upper == 'N');
        return true;
    }
    case 'C': {
        // Invariant currency: "¤1,234.50", negatives in parentheses.
        if (precision < 0) precision = 2;
        roundDigits(n, n.scale + precision);
        if (n.negative) out += '(';
        out += "\xC2\xA4";
        formatFixed(out, n, precision, true);
        if (n.negative) out += ')';
        return true;
    }
    case 'P': {
        if (precision < 0) precision = 2;
        // Raising the scale by two multiplies by 100 without touching the digits: 0.256 prints as
        // "25.60 %". Zero must keep scale 0.
        if (!n.d.empty()) n.scale += 2;
        roundDigits(n, n.scale + precision);
        if (n.negative) out += '-';
        formatFixed(out, n, precision, true);
        out += " %";
        return true;
    }
    case 'G': {
        // Both callers handle "G" without a positive precision themselves, so precision is at
        // least 1 here. 1234 with "G2" keeps "12", and as scale 4 exceeds 2 it prints "1.2E+03".
        roundDigits(n, precision);
        if (n.negative) out += '-';
        formatGeneral(out, n, precision, expChar);
        return true;
    }
    default: return false;
    }
}

// .NET's FindSection: the start of section 1 (negative) or 2 (zero), or 0
// when the format has no such section.
size_t findSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (true) {
        if (src >= format.size()) return 0;
        const char ch = format[src++];
        switch (ch) {
        case '\'':
        case '"':
            // Quoted text is skipped whole, so a ';' inside it does not separate sections; a
            // backslash protects one character in the same way.
            while (src < format.size() && format[src] != 0 && format[src++] != ch) {
            }
            break;
        case '\\':
            if (src < format.size() && format[src] != 0) ++src;
            break;
        case ';':
            if (--section != 0) break;
            // An empty section counts as absent: in "0;;z" the negative section gives 0, and the
            // first section is used.
            if (src < format.size() && format[src] != 0 && format[src] != ';') return src;
            return 0;
        case '\0': return 0;
        default: break;
        }
    }
}

bool isPerMille(std::string_view format, size_t at) { return format.substr(at, 3) == "\xE2\x80\xB0"; }

// .NET's NumberToStringFormat, for the invariant culture.
void formatCustom(Digits n, std::string_view format, std::string& out) {
    const size_t len = format.size();
    // The chosen section is read twice: the loop below counts its digit slots and rounds the
    // number to fit, and the later loop writes it. Both must skip quotes and escapes alike, or the
    // counts would not match the slots written.
    size_t section = findSection(format, n.d.empty() ? 2 : n.negative ? 1 : 0);
    int digitCount = 0, decimalPos = 0, firstDigit = 0, lastDigit = 0, thousandPos = 0, thousandCount = 0;
    bool thousandSeps = false, scientific = false;
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        int scaleAdjust = 0;
        thousandSeps = false;
        thousandPos = -1;
        thousandCount = 0;
        scientific = false;
        size_t src = section;
        char ch = 0;
        while (src < len && (ch = format[src++]) != 0 && ch != ';') {
            switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                // firstDigit and lastDigit enclose the slots from the first '0' to the last, which
                // must print even without a digit. In "#,##0.00" they are 3 and 6, with decimalPos
                // 4.
                if (firstDigit == INT_MAX) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma between digit slots asks for grouping; commas right before the point, or
                // after the last slot when there is no point, divide by 1000 each. "0,," leaves
                // thousandCount at 2, so 1234567 prints as "1".
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (src < len && format[src] != 0 && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < len && format[src] != 0) ++src;
                break;
            case 'E':
            case 'e':
                // Without a zero after it, directly or behind a sign, an E is plain text and does
                // not make the format scientific.
                if ((src < len && format[src] == '0')
                    || (src + 1 < len && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                    while (++src < len && format[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default:
                if (isPerMille(format, src - 1)) {
                    scaleAdjust += 3;
                    // The sign is three bytes long in UTF-8; the first has been read, and these
                    // are the other two.
                    src += 2;
                }
                break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
            else thousandSeps = true;
        }
        if (!n.d.empty()) {
            n.scale += scaleAdjust;
            // Scientific output keeps one digit per slot. Otherwise all integer digits stay, plus
            // one for each slot after the point: 1234.56 with "0.0" keeps 4 + 2 - 1 = 5.
            const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            roundDigits(n, pos);
            // A value that rounds to zero moves to the zero section, whose slots have to be
            // counted anew. The second round finds no digits and takes the other branch, so the
            // loop ends.
            if (n.d.empty()) {
                const size_t zeroSection = findSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!n.floating) n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here both are distances from the point, positive to its left: for "#,##0.00" firstDigit
    // becomes 1 and lastDigit -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0, adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place being written and counts down to 0 at the point. A positive adjust
        // is the number of digits without a slot of their own, a negative one the number of slots
        // without a digit: 1234 with "0.0" gives 3, and 7 with "000" gives -2.
        digPos = std::max(n.scale, decimalPos);
        adjust = n.scale - decimalPos;
    }

    // Digit positions (counted from the decimal point) after which a group
    // separator goes, smallest first.
    std::vector<int> separators;
    if (thousandSeps) {
        // Padding zeros count as digits as well, so 5 with "0,000" has four and prints "0,005".
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int group = 3; numDigits > group; group += 3) separators.push_back(group);
    }
    int sepIndex = static_cast<int>(separators.size()) - 1;
    // Must run after a digit is written and before digPos is lowered: in 1234 the 1 is at place 4,
    // one above separator 3, so the comma follows it.
    auto maybeSeparator = [&] {
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == separators[sepIndex] + 1) {
            out += ',';
            --sepIndex;
        }
    };

    const size_t start = out.size();
    // A separate negative section supplies its own sign. Values with scale 0 wait until the end,
    // when it is known whether anything was written.
    if (n.negative && section == 0 && n.scale != 0) out += '-';
    bool decimalWritten = false;
    size_t cursor = 0;
    size_t src = section;
    char ch = 0;
    while (src < len && (ch = format[src++]) != 0 && ch != ';') {
        // Digits beyond the slots go out before the first slot or the point, so a short format
        // never cuts the integer part.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += digitAt(n, cursor);
                maybeSeparator();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char c = 0;
            if (adjust < 0) {
                ++adjust;
                c = digPos <= firstDigit ? '0' : '\0';
            } else {
                // Once the digits run out, slots up to the last '0' still print a zero and later
                // '#' slots print nothing: 1.5 gives "1.50" with "0.00" but "1.5" with "0.0#".
                c = cursor < n.d.size() ? n.d[cursor++] : digPos > lastDigit ? '0' : '\0';
            }
            if (c != 0) {
                out += c;
                maybeSeparator();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            // The point appears only if a '0' slot or a remaining digit follows it, so 3 with
            // "0.##" prints "3".
            if (lastDigit < 0 || (decimalPos < digitCount && cursor < n.d.size())) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case ',': break;
        case '\'':
        case '"':
            while (src < len && format[src] != 0 && format[src] != ch) out += format[src++];
            if (src < len && format[src] != 0) ++src;
            break;
        case '\\':
            if (src < len && format[src] != 0) out += format[src++];
            break;
        case 'E':
        case 'e': {
            if (!scientific) {
                out += ch;
                if (src < len) {
                    if (format[src] == '+' || format[src] == '-') out += format[src++];
                    while (src < len && format[src] == '0') out += format[src++];
                }
                break;
            }
            bool positiveSign = false;
            int zeros = 0;
            if (src < len && format[src] == '0') {
                ++zeros;
            } else if (src + 1 < len && format[src] == '+' && format[src + 1] == '0') {
                positiveSign = true;
            } else if (!(src + 1 < len && format[src] == '-' && format[src + 1] == '0')) {
                out += ch;
                break;
            }
            while (++src < len && format[src] == '0') ++zeros;
            zeros = std::min(zeros, 10);
            // The slots before the point take up part of the scale: 1234.5 with "0.0E+0" has scale
            // 4 and one such slot, which gives "1.2E+3".
            const int exponent = n.d.empty() ? 0 : n.scale - decimalPos;
            formatExponent(out, exponent, ch, zeros, positiveSign);
            // Only the first exponent is expanded; a later E is copied as text.
            scientific = false;
            break;
        }
        default: out += ch; break;
        }
    }
    // The sign is put in front only if text was written, so -0.4 with "#" gives an empty text and
    // not a lone minus, while -0.5 with "0.0" gives "-0.5".
    if (n.negative && section == 0 && n.scale == 0 && out.size() > start) out.insert(start, 1, '-');
}

bool formatInteger(const NumberValue& v, char fmt, int precision, std::string_view format, std::string& out,
                   std::string& error) {
    const Digits n = integerDigits(v);
    if (fmt == '\0') {
        formatCustom(n, format, out);
        return true;
    }
    const char upper = static_cast<char>(fmt & ~0x20);
    // Without a positive precision, "G" prints an integer in full and never in E notation.
    if (upper == 'G' && precision <= 0) {
        fmt = 'D';
        precision = -1;
    }
    switch (fmt & ~0x20) {
    case 'D': {
        if (n.negative) out += '-';
        // Puts back the zeros that integerDigits trimmed: "12" with scale 4 becomes "1200". The
        // precision counts digits without the sign, so -7 with "D3" prints "-007".
        const std::string digits = n.d.empty() ? "0" : n.d + std::string(n.scale - n.d.size(), '0');
        if (static_cast<int>(digits.size()) < precision) out.append(precision - digits.size(), '0');
        out += digits;
        return true;
    }
    case 'X': {
        uint64_t bits = v.kind == NumberValue::Kind::UInt64 ? v.unsignedValue : static_cast<uint64_t>(v.signedValue);
        // A negative 32-bit value was sign-extended to 64 bits. The mask keeps its own eight hex
        // digits, so -2 gives "FFFFFFFE" and not sixteen digits.
        if (v.kind == NumberValue::Kind::Int32) bits &= 0xFFFFFFFFull;
        out += hexText(bits, fmt == 'X', precision);
        return true;
    }
    default:
        if (formatStandardDigits(n, fmt, precision, out)) return true;
        error = std::string("format specifier '") + fmt + "' is not valid for an integer";
        return false;
    }
}

bool formatFloating(const NumberValue& v, char fmt, int precision, std::string_view format, std::string& out,
                    std::string& error) {
    const bool single = v.kind == NumberValue::Kind::Float;
    const double value = v.floatingValue;
    // NaN and the infinities have no digits to lay out, so they are answered before the format is
    // looked at.
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    if (fmt == '\0') {
        Digits n = exactDigits(value);
        // Rounding the exact value first hides the binary remainder: 0.1f is 0.100000001490116...,
        // and seven digits leave just "1".
        roundDigits(n, single ? FloatCustomDigits : DoubleCustomDigits);
        formatCustom(n, format, out);
        return true;
    }
    const char upper = static_cast<char>(fmt & ~0x20);
    if (upper == 'R' || (upper == 'G' && precision <= 0)) {
        const Digits n = single ? shortestDigits(static_cast<float>(value)) : shortestDigits(value);
        const int general = single ? FloatGeneralDigits : DoubleGeneralDigits;
        if (n.negative) out += '-';
        // The limit grows with the digits, so a number with 17 digits and scale 17 is still
        // written in full, while 1E+15, one digit with scale 16, switches to E notation.
        formatGeneral(out, n, std::max(static_cast<int>(n.d.size()), general), fmt >= 'a' ? 'e' : 'E');
        return true;
    }
    if (upper == 'D' || upper == 'X') {
        error = std::string("format specifier '") + fmt + "' is only valid for integers";
        return false;
    }
    // Starting from the exact digits makes the rounding follow the stored value: the double
    // written as 2.675 lies slightly below it, so "F2" gives "2.67".
    if (formatStandardDigits(exactDigits(value), fmt, precision, out)) return true;
    error = std::string("format specifier '") + fmt + "' is not valid";
    return false;
}

} // namespace

bool formatNumber(const NumberValue& value, std::string_view format, std::string& out, std::string& error) {
    int precision = -1;
    bool tooLong = false;
    const char fmt = parseStandard(format, precision, tooLong);
    // Tested before the value's kind, so a precision above the limit is refused for NaN as well.
    if (tooLong) {
        error = "precision in '" + std::string(format) + "' is above " + std::to_string(MaxPrecision);
        return false;
    }
    if (isFloating(value)) return formatFloating(value, fmt, precision, format, out, error);
    return formatInteger(value, fmt, precision, format, out, error);
}

std::string shortestNumberText(double value) {
    std::string out, error;
    // "R" is accepted for both floating point kinds, so the result needs no check.
    formatNumber(NumberValue{NumberValue::Kind::Double, 0, 0, value}, "R", out, error);
    return out;
}

std::string shortestNumberText(float value) {
    std::string out, error;
    // The Float kind makes formatFloating narrow the value again before it looks for the shortest
    // digits, so 0.1f prints "0.1".
    formatNumber(NumberValue{NumberValue::Kind::Float, 0, 0, static_cast<double>(value)}, "R", out, error);
    return out;
}

} // namespace engine
