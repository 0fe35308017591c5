/*
 * Builds, combines, prints and parses durations held as one signed 64-bit tick count. Results that
 * come from doubles pass through fromDoubleTicks, and the constructors that take parts go through
 * spanFromTotalMs; both check the range before making a value. Integer arithmetic detects overflow
 * itself and picks the end to saturate at from the operands' signs. Parsing logs nothing: text it
 * cannot take gives an empty optional.
 */
#include "engine/util/TimeSpan.h"

#include "engine/log/Log.h"
#include "engine/util/Rounding.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr std::string_view Tag = "TimeSpan";

TimeSpan saturate(bool positive) { return positive ? TimeSpan::maxValue() : TimeSpan::minValue(); }

// Ticks from a double tick count; NaN gives zero and out of range saturates.
TimeSpan fromDoubleTicks(double ticks, std::string_view what) {
    // NaN fails both comparisons of the range test below, so it has to be caught before the cast,
    // which is undefined for it.
    if (std::isnan(ticks)) {
        Log::error(Tag, std::string(what) + ": value is NaN, using zero");
        return TimeSpan();
    }
    // The upper literal rounds to 2^63 as a double, one past the largest tick count, hence >=. The
    // lower bound, -2^63, is exact and is itself a valid count, hence <.
    if (ticks >= 9223372036854775807.0 || ticks < -9223372036854775808.0) {
        Log::error(Tag, std::string(what) + ": value is out of range, saturating");
        return saturate(ticks > 0);
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan spanFromTotalMs(int64_t totalMs, std::string_view what) {
    // Division rounds down to 922337203685477 ms, so any total within the limit can be multiplied
    // back into ticks without overflow.
    constexpr int64_t maxMs = INT64_MAX / TimeSpan::TicksPerMillisecond;
    if (totalMs > maxMs || totalMs < -maxMs) {
        Log::error(Tag, std::string(what) + ": value is out of range, saturating");
        return saturate(totalMs > 0);
    }
    return TimeSpan(totalMs * TimeSpan::TicksPerMillisecond);
}

// Needs v from 0 to 99; a larger value would give a first character that is not a digit.
void appendTwo(std::string& out, int64_t v) {
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads an unsigned decimal number at text[pos]; false when there is none.
bool readNumber(std::string_view text, size_t& pos, int64_t& out) {
    const char* begin = text.data() + pos;
    const char* end = text.data() + text.size();
    // from_chars would take a minus sign itself, so the first character must be a digit; this
    // refuses "1:-5".
    if (begin == end || *begin < '0' || *begin > '9') return false;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // A number too large for int64_t ends here, with pos left where it was.
    if (ec != std::errc()) return false;
    pos += static_cast<size_t>(ptr - begin);
    return true;
}

} // namespace

// The parts are widened before multiplying, so even the largest int of hours cannot overflow the
// sum in milliseconds. Parts may exceed their usual range or be negative: (1, -30, 0) is half an
// hour.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(spanFromTotalMs(
          (int64_t(hours) * 3600 + int64_t(minutes) * 60 + seconds) * 1000, "TimeSpan(h, m, s)")) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(spanFromTotalMs(
          ((int64_t(days) * 3600 * 24 + int64_t(hours) * 3600 + int64_t(minutes) * 60 + seconds) * 1000) + milliseconds,
          "TimeSpan(d, h, m, s, ms)")) {}

TimeSpan TimeSpan::fromUnits(double value, double ticksPerUnit) { return fromDoubleTicks(value * ticksPerUnit, "TimeSpan.from*"); }

TimeSpan TimeSpan::fromDays(double days) { return fromUnits(days, double(TicksPerDay)); }
TimeSpan TimeSpan::fromHours(double hours) { return fromUnits(hours, double(TicksPerHour)); }
TimeSpan TimeSpan::fromMinutes(double minutes) { return fromUnits(minutes, double(TicksPerMinute)); }
TimeSpan TimeSpan::fromSeconds(double seconds) { return fromUnits(seconds, double(TicksPerSecond)); }
TimeSpan TimeSpan::fromMilliseconds(double milliseconds) { return fromUnits(milliseconds, double(TicksPerMillisecond)); }

TimeSpan TimeSpan::duration() const {
    // The minimum is -2^63, and its magnitude, 2^63, is one more than int64_t can hold.
    if (ticks_ == INT64_MIN) {
        Log::error(Tag, "duration of the minimum value overflows, saturating");
        return maxValue();
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator-() const {
    if (ticks_ == INT64_MIN) {
        Log::error(Tag, "negating the minimum value overflows, saturating");
        return maxValue();
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
        Log::error(Tag, "addition overflows, saturating");
        // A sum overflows only when both operands have the same sign, so either one tells which
        // end was passed.
        return saturate(other.ticks_ > 0);
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
        Log::error(Tag, "subtraction overflows, saturating");
        // A difference overflows only when the signs differ; taking away a negative span passes
        // the maximum, a positive one the minimum.
        return saturate(other.ticks_ < 0);
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator*(double factor) const {
    // Rounding comes first because fromDoubleTicks cuts off fractions: 7 ticks * 0.5 is 3.5 and
    // becomes 4, not 3. Tick counts beyond 2^53 may lose low digits in the double.
    return fromDoubleTicks(roundHalfEven(static_cast<double>(ticks_) * factor), "TimeSpan * factor");
}

TimeSpan TimeSpan::operator/(double divisor) const {
    return fromDoubleTicks(roundHalfEven(static_cast<double>(ticks_) / divisor), "TimeSpan / divisor");
}

std::string TimeSpan::toString() const {
    std::string out;
    // Work on the magnitude as unsigned so the minimum value is safe.
    uint64_t t = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    if (ticks_ < 0) out += '-';
    const uint64_t days = t / TicksPerDay;
    t %= TicksPerDay;
    if (days != 0) {
        out += std::to_string(days);
        out += '.';
    }
    appendTwo(out, static_cast<int64_t>(t / TicksPerHour));
    out += ':';
    appendTwo(out, static_cast<int64_t>(t / TicksPerMinute % 60));
    out += ':';
    appendTwo(out, static_cast<int64_t>(t / TicksPerSecond % 60));
    const uint64_t fraction = t % TicksPerSecond;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        out += '.';
        // Pads on the left to seven digits, since one tick is the seventh decimal: 5000 ticks,
        // half a millisecond, print as ".0005000".
        out.append(7 - digits.size(), '0');
        out += digits;
    }
    return out;
}

// Reads the sign once, then unsigned parts, and applies the sign to the whole at the end, so
// "-1.12:00" is minus 36 hours.
std::optional<TimeSpan> TimeSpan::parse(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;

    int64_t first = 0;
    if (!readNumber(text, pos, first)) return std::nullopt;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (pos == text.size()) {
        days = first; // "d"
    } else {
        if (text[pos] == '.') { // "d.h:m[:s]"
            days = first;
            ++pos;
            if (!readNumber(text, pos, hours)) return std::nullopt;
        } else {
            hours = first;
        }
        // After the hours a colon is required, so "1.5" is refused rather than read as a day and
        // five hours.
        if (pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        if (!readNumber(text, pos, minutes)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!readNumber(text, pos, seconds)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                const size_t start = pos;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    // An eighth fraction digit would be finer than one tick, so the text is
                    // refused rather than rounded.
                    if (pos - start >= 7) return std::nullopt;
                    fraction = fraction * 10 + (text[pos] - '0');
                    ++pos;
                }
                if (pos == start) return std::nullopt;
                // Scales the digits read to seven places: ".5" starts as 5 and becomes 5000000
                // ticks.
                for (size_t n = pos - start; n < 7; ++n) fraction *= 10;
            }
        }
        if (pos != text.size()) return std::nullopt;
        // Besides refusing "24:00", these limits keep timeOfDay below one day, so its sum cannot
        // overflow. Only the day count still needs checked arithmetic.
        if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    // The magnitude may reach 2^63 when negative (the minimum value).
    uint64_t magnitude = 0;
    if (__builtin_mul_overflow(static_cast<uint64_t>(days), static_cast<uint64_t>(TicksPerDay), &magnitude)) {
        return std::nullopt;
    }
    const int64_t timeOfDay = hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    if (__builtin_add_overflow(magnitude, static_cast<uint64_t>(timeOfDay), &magnitude)) return std::nullopt;
    const uint64_t limit = negative ? uint64_t(1) << 63 : static_cast<uint64_t>(INT64_MAX);
    if (magnitude > limit) return std::nullopt;
    // Negating as unsigned also works for a magnitude of 2^63, which wraps to itself and converts
    // to the minimum value.
    return TimeSpan(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
}

} // namespace engine
