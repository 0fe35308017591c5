/*
 * Does calendar arithmetic, zone conversion, binary storage and text parsing on a single count of
 * 100 ns ticks plus a kind. Calendar fields become ticks through day counts and are worked out
 * again on demand, so no field is cached. Constructors and the add methods log and fall back on
 * bad input, while the text parsers and tryFromBinary return nullopt. The ISO reader keeps the
 * written ticks apart from the zone, so that each public parser decides what the zone does to the
 * result.
 */
#include "engine/util/DateTime.h"

#include "engine/log/Log.h"
#include "engine/util/TimeZone.h"

#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr std::string_view Tag = "DateTime";

constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
constexpr uint64_t UtcFlag = 0x4000000000000000ull;
constexpr uint64_t LocalFlag = 0x8000000000000000ull;
// The top two bits of the binary form hold the kind and the lower 62 the ticks; MaxTicks is below
// 2^62, so they never overlap.
constexpr uint64_t TicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr int64_t TicksCeiling = 0x4000000000000000;

// Entry m counts the days in the first m months, so the difference of two neighbouring entries is
// a month's length.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

int64_t clampTicks(int64_t ticks) {
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

bool inRange(int64_t ticks) { return ticks >= DateTime::MinTicks && ticks <= DateTime::MaxTicks; }

// Counts the days in the full years before this one, with a leap day every 4 years, except
// centuries, except every 400. For 2001, y is 2000 and the sum is 730000 + 500 - 20 + 5 = 730485.
int64_t daysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

std::optional<int64_t> dateTicks(int year, int month, int day) {
    // A bad year or month gives length 0, which must be refused before month is used as a table
    // index.
    const int length = DateTime::daysInMonth(year, month);
    if (length == 0 || day < 1 || day > length) return std::nullopt;
    const int* table = DateTime::isLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return (daysBeforeYear(year) + table[month - 1] + day - 1) * TicksPerDay;
}

std::optional<int64_t> timeTicks(int hour, int minute, int second, int millisecond) {
    // Hour 24 and second 60 are refused, so there are no leap seconds.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TicksPerSecond
           + millisecond * TicksPerMillisecond;
}

int64_t makeTicks(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto date = dateTicks(year, month, day);
    const auto time = timeTicks(hour, minute, second, millisecond);
    if (!date || !time) {
        Log::error(Tag, "invalid date or time " + std::to_string(year) + "-" + std::to_string(month) + "-"
                            + std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":"
                            + std::to_string(second) + "." + std::to_string(millisecond) + ", using the minimum value");
        // Zero is MinTicks; one bad component discards the whole value, even when the date part
        // was good.
        return 0;
    }
    return *date + *time;
}

struct DateParts {
    int year = 1, month = 1, day = 1;
};

// Peels off cycles of 400, 100, 4 and 1 years, leaving in n the zero-based day of the year. Needs
// ticks that are not negative.
DateParts dateParts(int64_t ticks) {
    int64_t n = ticks / TicksPerDay;
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4. It still belongs to
    // the fourth century, so the quotient is held at 3; otherwise December 31 of year 400 would
    // fall in year 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // The same holds for the leap day that ends a 4-year group: day 1460 / 365 is 4.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    DateParts p;
    p.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* table = DateTime::isLeapYear(p.year) ? DaysToMonth366 : DaysToMonth365;
    // Dividing by 32 gives a first guess that is never too late, as no month is longer than 31
    // days; the loop then moves forward. For n = 59 in a common year the guess is 2, table[2] is
    // 59, so m becomes 3 and the day is 1: March 1.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= table[m]) ++m;
    p.month = m;
    p.day = static_cast<int>(n - table[m - 1] + 1);
    return p;
}

// Pads with zeros on the left; a number wider than width is written in full.
void appendNumber(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// A small cursor over text being parsed.
struct Reader {
    std::string_view text;
    size_t pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    // The '\0' at the end matches no digit or separator, so callers can test characters without a
    // bounds check.
    char peek() const { return atEnd() ? '\0' : text[pos]; }
    bool take(char c) {
        if (peek() != c) return false;
        ++pos;
        return true;
    }
    // Reads minDigits to maxDigits decimal digits.
    bool number(int minDigits, int maxDigits, int& out) {
        // Stops at maxDigits and leaves further digits unread, so "123/" read with a maximum of 2
        // leaves "3/" and the caller's take('/') fails.
        int count = 0;
        out = 0;
        while (count < maxDigits && peek() >= '0' && peek() <= '9') {
            out = out * 10 + (text[pos++] - '0');
            ++count;
        }
        return count >= minDigits;
    }
    // Reads ".fffffff" (1-7 digits) if present, as ticks.
    bool fraction(int64_t& ticks) {
        ticks = 0;
        // A missing fraction is valid and means zero.
        if (!take('.')) return true;
        int count = 0;
        while (peek() >= '0' && peek() <= '9') {
            // An eighth digit would be finer than a tick, so it fails instead of being rounded.
            if (count == 7) return false;
            ticks = ticks * 10 + (text[pos++] - '0');
            ++count;
        }
        // Scales to seven places: ".5" reads as 5 and becomes 5000000 ticks, half a second.
        for (int i = count; i < 7; ++i) ticks *= 10;
        // A point with no digit after it is an error.
        return count > 0;
    }
};

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result views the same characters, so it must not outlive the caller's text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

enum class Zone { None, Utc, Offset };

struct IsoValue {
    int64_t ticks = 0; // as written, before any zone adjustment
    Zone zone = Zone::None;
    int64_t offsetTicks = 0;
};

// Reads yyyy-MM-dd with an optional time, and a zone only after a time. Fields have fixed widths,
// so "2024-1-5" is refused.
std::optional<IsoValue> parseIso(std::string_view text) {
    Reader r{text};
    int year = 0, month = 0, day = 0;
    if (!r.number(4, 4, year) || !r.take('-') || !r.number(2, 2, month) || !r.take('-') || !r.number(2, 2, day)) {
        return std::nullopt;
    }
    const auto date = dateTicks(year, month, day);
    if (!date) return std::nullopt;
    IsoValue v;
    v.ticks = *date;
    if (r.take('T')) {
        int hour = 0, minute = 0, second = 0;
        int64_t fraction = 0;
        if (!r.number(2, 2, hour) || !r.take(':') || !r.number(2, 2, minute)) return std::nullopt;
        // Seconds may be left out, but a fraction can only follow seconds.
        if (r.take(':') && (!r.number(2, 2, second) || !r.fraction(fraction))) return std::nullopt;
        const auto time = timeTicks(hour, minute, second, 0);
        if (!time) return std::nullopt;
        // The time is at most 23:59:59 and the fraction below one second, so the sum stays within
        // the day.
        v.ticks += *time + fraction;
        if (r.take('Z')) {
            v.zone = Zone::Utc;
        } else if (r.peek() == '+' || r.peek() == '-') {
            const bool negative = r.peek() == '-';
            ++r.pos;
            int oh = 0, om = 0;
            if (!r.number(2, 2, oh) || !r.take(':') || !r.number(2, 2, om) || oh > 14 || om > 59) return std::nullopt;
            v.zone = Zone::Offset;
            // Positive means ahead of UTC: "+02:30" gives 150 minutes and "-05:00" gives -300, so
            // the callers subtract it to reach UTC.
            v.offsetTicks = (oh * 60 + om) * TimeSpan::TicksPerMinute * (negative ? -1 : 1);
        }
    }
    // Leftover text fails the parse, including a zone written straight after a bare date.
    if (!r.atEnd()) return std::nullopt;
    return v;
}

// An instant given in UTC ticks, as local time.
std::optional<DateTime> utcToLocal(int64_t utcTicks) {
    // Taking off a written offset can leave the range, as with midnight on 0001-01-01 at +02:00.
    // Checking before and after the zone lookup gives nullopt where the constructor would log and
    // clamp.
    if (!inRange(utcTicks)) return std::nullopt;
    const int64_t local = utcTicks + TimeZone::offsetAtUtc(utcTicks).ticks();
    if (!inRange(local)) return std::nullopt;
    return DateTime(local, DateTimeKind::Local);
}

std::optional<DateTime> parseUsDate(std::string_view text) {
    Reader r{text};
    int month = 0, day = 0, year = 0;
    if (!r.number(1, 2, month) || !r.take('/') || !r.number(1, 2, day) || !r.take('/') || !r.number(4, 4, year)) {
        return std::nullopt;
    }
    const auto date = dateTicks(year, month, day);
    if (!date) return std::nullopt;
    int64_t ticks = *date;
    if (!r.atEnd()) {
        // The caller has trimmed the text, so white space here has to be followed by a time.
        if (!isSpace(r.peek())) return std::nullopt;
        while (isSpace(r.peek())) ++r.pos;
        int hour = 0, minute = 0, second = 0;
        int64_t fraction = 0;
        if (!r.number(1, 2, hour) || !r.take(':') || !r.number(2, 2, minute)) return std::nullopt;
        if (r.take(':') && (!r.number(2, 2, second) || !r.fraction(fraction))) return std::nullopt;
        while (isSpace(r.peek())) ++r.pos;
        if (!r.atEnd()) {
            const std::string_view rest = text.substr(r.pos);
            const bool am = rest == "AM" || rest == "am";
            const bool pm = rest == "PM" || rest == "pm";
            // With a marker the hour must be 1 to 12; without one, timeTicks allows 0 to 23.
            if ((!am && !pm) || hour < 1 || hour > 12) return std::nullopt;
            // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12
            // and 3 PM is 15.
            hour = hour % 12 + (pm ? 12 : 0);
        }
        const auto time = timeTicks(hour, minute, second, 0);
        if (!time) return std::nullopt;
        ticks += *time + fraction;
    }
    return DateTime(ticks);
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    // Keeps ticks_ within MinTicks to MaxTicks, which dateParts and its table lookups depend on.
    if (!inRange(ticks)) {
        Log::error(Tag, "ticks " + std::to_string(ticks) + " are out of range, clamping");
        ticks_ = clampTicks(ticks);
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(makeTicks(year, month, day, 0, 0, 0, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(makeTicks(year, month, day, hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(makeTicks(year, month, day, hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::fromUnixSeconds(int64_t seconds) {
    // The limits are worked out in seconds, -62135596800 to 253402300799, so the multiplication
    // below cannot overflow.
    constexpr int64_t minSeconds = -UnixEpochTicks / TicksPerSecond;
    constexpr int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TicksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds) {
        Log::error(Tag, "Unix time " + std::to_string(seconds) + " s is out of range, clamping");
        return DateTime(seconds < minSeconds ? MinTicks : MaxTicks, DateTimeKind::Utc);
    }
    return DateTime(UnixEpochTicks + seconds * TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::fromUnixMilliseconds(int64_t milliseconds) {
    // Guards the multiplication in the same way, in milliseconds.
    constexpr int64_t minMs = -UnixEpochTicks / TicksPerMillisecond;
    constexpr int64_t maxMs = (MaxTicks - UnixEpochTicks) / TicksPerMillisecond;
    if (milliseconds < minMs || milliseconds > maxMs) {
        Log::error(Tag, "Unix time " + std::to_string(milliseconds) + " ms is out of range, clamping");
        return DateTime(milliseconds < minMs ? MinTicks : MaxTicks, DateTimeKind::Utc);
    }
    return DateTime(UnixEpochTicks + milliseconds * TicksPerMillisecond, DateTimeKind::Utc);
}

bool DateTime::isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::daysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const int* table = isLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return table[month] - table[month - 1];
}

int DateTime::year() const { return dateParts(ticks_).year; }
int DateTime::month() const { return dateParts(ticks_).month; }
int DateTime::day() const { return dateParts(ticks_).day; }

int DateTime::dayOfYear() const {
    const int y = year();
    // Whole days since year 1 less those before this year give a zero-based day, hence the + 1.
    return static_cast<int>(ticks_ / TicksPerDay - daysBeforeYear(y)) + 1;
}

DateTime DateTime::addTicks(int64_t ticks) const {
    int64_t result = 0;
    // The overflow test comes first because a wrapped sum could look valid. As ticks_ is in range,
    // the sign of the argument tells which end was passed.
    if (__builtin_add_overflow(ticks_, ticks, &result) || !inRange(result)) {
        Log::error(Tag, "adding " + std::to_string(ticks) + " ticks leaves the range of dates, clamping");
        return DateTime(ticks > 0 ? MaxTicks : MinTicks, kind_);
    }
    return DateTime(result, kind_);
}

DateTime DateTime::addUnits(double value, int64_t ticksPerUnit, std::string_view what) const {
    // NaN compares false with everything, so it would slip past the limit test below and reach an
    // undefined conversion to int64_t.
    if (std::isnan(value)) {
        Log::error(Tag, std::string(what) + ": value is NaN, unchanged");
        return *this;
    }
    // Bounds the count so that the cast and product below fit in 64 bits; addTicks still checks
    // the final date.
    const double maxUnits = static_cast<double>(MaxTicks / ticksPerUnit);
    if (std::fabs(value) > maxUnits) {
        Log::error(Tag, std::string(what) + ": value leaves the range of dates, clamping");
        return DateTime(value > 0 ? MaxTicks : MinTicks, kind_);
    }
    // Whole units are multiplied as integers to stay exact, and only the fraction goes through
    // double. addSeconds(-1.5) splits into -1 and -0.5, giving -10000000 - 5000000 ticks.
    const double whole = std::trunc(value);
    const double fraction = value - whole;
    const int64_t ticks = static_cast<int64_t>(whole) * ticksPerUnit + static_cast<int64_t>(fraction * static_cast<double>(ticksPerUnit));
    return addTicks(ticks);
}

DateTime DateTime::addMilliseconds(double ms) const { return addUnits(ms, TicksPerMillisecond, "addMilliseconds"); }
DateTime DateTime::addSeconds(double s) const { return addUnits(s, TicksPerSecond, "addSeconds"); }
DateTime DateTime::addMinutes(double m) const { return addUnits(m, TimeSpan::TicksPerMinute, "addMinutes"); }
DateTime DateTime::addHours(double h) const { return addUnits(h, TimeSpan::TicksPerHour, "addHours"); }
DateTime DateTime::addDays(double d) const { return addUnits(d, TicksPerDay, "addDays"); }

DateTime DateTime::addMonths(int months) const {
    const DateParts p = dateParts(ticks_);
    // Counts months from year 0 with January as 0, so a carry needs no special case. January 31,
    // 2024 plus 1 gives 24289, which is year 2024 and month index 1; the day is then cut to 29.
    const int64_t total = int64_t(p.year) * 12 + (p.month - 1) + months;
    const int64_t year = total >= 0 ? total / 12 : -1;
    if (year < 1 || year > 9999) {
        Log::error(Tag, "adding " + std::to_string(months) + " months leaves the range of dates, clamping");
        return DateTime(months > 0 ? MaxTicks : MinTicks, kind_);
    }
    const int month = static_cast<int>(total % 12) + 1;
    const int length = daysInMonth(static_cast<int>(year), month);
    const int day = p.day > length ? length : p.day;
    // Year and month are checked and the day is clamped, so dateTicks has a value here. The
    // remainder carries the time of day over.
    return DateTime(*dateTicks(static_cast<int>(year), month, day) + ticks_ % TicksPerDay, kind_);
}

DateTime DateTime::addYears(int years) const {
    // Keeps years * 12 within int; addMonths does the exact range check and turns February 29 into
    // 28 where needed.
    if (years > 10000 || years < -10000) {
        Log::error(Tag, "adding " + std::to_string(years) + " years leaves the range of dates, clamping");
        return DateTime(years > 0 ? MaxTicks : MinTicks, kind_);
    }
    return addMonths(years * 12);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // INT64_MIN has no positive counterpart; INT64_MAX ends in the same clamp to MaxTicks.
    if (span.ticks() == INT64_MIN) return addTicks(INT64_MAX);
    return addTicks(-span.ticks());
}

int64_t DateTime::toBinary() const {
    if (kind_ == DateTimeKind::Utc) return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | UtcFlag);
    if (kind_ == DateTimeKind::Unspecified) return ticks_;
    // Local: store the UTC instant. Instants just before the minimum wrap to
    // the top of the tick range, as .NET does.
    int64_t stored = ticks_ - TimeZone::offsetAtLocal(ticks_).ticks();
    // A local time early on the first day, in a zone ahead of UTC, has a negative instant; adding
    // 2^62 keeps the flag bits clear for the kind.
    if (stored < 0) stored += TicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(stored) | LocalFlag);
}

std::optional<DateTime> DateTime::tryFromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & TicksMask);
    // Local is tested first, so data with both flag bits set is read as local.
    if ((bits & LocalFlag) != 0) {
        // Undoes the wrap made by toBinary. Values within a day of 2^62 lie far above MaxTicks, so
        // they cannot be real dates.
        if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
        int64_t offset = 0;
        // The UTC instant may lie just outside the range while its local time is inside, so the
        // offset is looked up at the nearest limit.
        if (ticks < MinTicks) offset = TimeZone::offsetAtUtc(MinTicks).ticks();
        else if (ticks > MaxTicks) offset = TimeZone::offsetAtUtc(MaxTicks).ticks();
        else offset = TimeZone::offsetAtUtc(ticks).ticks();
        ticks += offset;
        // The current zone may have a smaller offset than the one that wrote the data. An instant
        // of -2 h read at +1 h gives -1 h, which becomes 23:00 on the first day.
        if (ticks < 0) ticks += TicksPerDay;
        if (!inRange(ticks)) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Local);
    }
    if (!inRange(ticks)) return std::nullopt;
    return DateTime(ticks, (bits & UtcFlag) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::fromBinary(int64_t data) {
    if (auto value = tryFromBinary(data)) return *value;
    Log::error(Tag, "bad binary date " + std::to_string(data) + ", using the minimum value");
    return DateTime();
}

int64_t DateTime::toUnixSeconds() const {
    const DateTime utc = kind_ == DateTimeKind::Local ? toUniversalTime() : *this;
    // Each side is divided on its own because ticks are never negative, so truncation rounds down
    // even before 1970. Half a second before the epoch gives 62135596799 - 62135596800 = -1, where
    // subtracting first would give 0.
    return utc.ticks_ / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
}

int64_t DateTime::toUnixMilliseconds() const {
    const DateTime utc = kind_ == DateTimeKind::Local ? toUniversalTime() : *this;
    return utc.ticks_ / TicksPerMillisecond - UnixEpochTicks / TicksPerMillisecond;
}

DateTime DateTime::toUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const int64_t utc = ticks_ - TimeZone::offsetAtLocal(ticks_).ticks();
    // Near the ends of the range the offset can push the result outside; clamping here saturates
    // without the constructor's error log.
    return DateTime(clampTicks(utc), DateTimeKind::Utc);
}

DateTime DateTime::toLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const int64_t local = ticks_ + TimeZone::offsetAtUtc(ticks_).ticks();
    return DateTime(clampTicks(local), DateTimeKind::Local);
}

// Fractions of a second and the kind are not written, so reading this text back loses both.
std::string DateTime::toInvariantString() const {
    const DateParts p = dateParts(ticks_);
    std::string out;
    out.reserve(19);
    appendNumber(out, p.month, 2);
    out += '/';
    appendNumber(out, p.day, 2);
    out += '/';
    appendNumber(out, p.year, 4);
    out += ' ';
    appendNumber(out, hour(), 2);
    out += ':';
    appendNumber(out, minute(), 2);
    out += ':';
    appendNumber(out, second(), 2);
    return out;
}

std::optional<DateTime> DateTime::parseInvariant(std::string_view text) {
    text = trim(text);
    // The two forms cannot be confused: this one needs a '/' after at most two digits, the ISO one
    // a '-' after four.
    if (auto us = parseUsDate(text)) return us;
    const auto iso = parseIso(text);
    if (!iso) return std::nullopt;
    switch (iso->zone) {
    case Zone::None: return DateTime(iso->ticks);
    case Zone::Utc: return utcToLocal(iso->ticks);
    // Subtracting the offset gives UTC first: midnight at +02:00 is 22:00 UTC on the previous day,
    // which is then moved to the local zone.
    case Zone::Offset: return utcToLocal(iso->ticks - iso->offsetTicks);
    }
    return std::nullopt;
}

std::string DateTime::toRoundTripString() const {
    const DateParts p = dateParts(ticks_);
    std::string out;
    // 27 characters for the date and time plus 6 for an offset.
    out.reserve(33);
    appendNumber(out, p.year, 4);
    out += '-';
    appendNumber(out, p.month, 2);
    out += '-';
    appendNumber(out, p.day, 2);
    out += 'T';
    appendNumber(out, hour(), 2);
    out += ':';
    appendNumber(out, minute(), 2);
    out += ':';
    appendNumber(out, second(), 2);
    out += '.';
    // The ticks below one second are the seven digits as they stand: 5 ticks are written as
    // 0000005.
    appendNumber(out, ticks_ % TicksPerSecond, 7);
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        const int64_t minutes = TimeZone::offsetAtLocal(ticks_).ticks() / TimeSpan::TicksPerMinute;
        // The sign is split off so that quotient and remainder are both positive: -330 minutes
        // gives "-05:30".
        const int64_t m = minutes < 0 ? -minutes : minutes;
        out += minutes < 0 ? '-' : '+';
        appendNumber(out, m / 60, 2);
        out += ':';
        appendNumber(out, m % 60, 2);
    }
    return out;
}

std::optional<DateTime> DateTime::parseRoundTrip(std::string_view text) {
    const auto iso = parseIso(trim(text));
    if (!iso) return std::nullopt;
    switch (iso->zone) {
    case Zone::None: return DateTime(iso->ticks);
    // Unlike parseInvariant, 'Z' stays UTC here, so a Utc value survives writing and reading with
    // its ticks and kind.
    case Zone::Utc: return DateTime(iso->ticks, DateTimeKind::Utc);
    case Zone::Offset: return utcToLocal(iso->ticks - iso->offsetTicks);
    }
    return std::nullopt;
}

} // namespace engine
