#pragma once
// Enum names printed and parsed like .NET's Enum.ToString and Enum.TryParse,
// from one table per enum. Where the names are the enumerators, the table is
// written by naming them once, at global scope:
//
//   DESKBOUND_ENUM_NAMES(game::Door, Closed, Open);
//   DESKBOUND_ENUM_FLAG_NAMES(game::Access, None, Read, Write); // prints "Read, Write"
//
// Each enumerator is stringised, so the printed name is the enumerator's and
// the table keeps the order given (the first of two equal values names it).
// A name that is not an enumerator, or one given twice, does not compile.
// A table whose text differs from the enumerators (text that stored data or
// a remote service uses) is written by hand:
//
//   template <> struct engine::EnumInfo<Door> {
//       static constexpr std::array names{
//           std::pair{Door::Closed, std::string_view("Closed")},
//           std::pair{Door::Open, std::string_view("Open")},
//       };
//       static constexpr bool isFlags = false; // optional; true prints "A, B"
//   };
//
// The macro is ours, not a library's: none that lists enumerators is packaged
// for the build machines, and those that find them by probing a range of
// values miss large, negative and flag values.
//
// Unknown values print as their number. Parsing trims white space, accepts
// decimal numbers (any value that fits the underlying type) and names, and,
// as .NET does, a comma-separated list of names or numbers whose values are
// OR-ed together. isEnumValue tells whether a number is one of the values
// (for flag enums: made only of named bits), for readers that must reject
// the others.

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumInfo<E>::names.size() } -> std::convertible_to<std::size_t>;
};

namespace enum_detail {

template <class E>
using Underlying = std::underlying_type_t<E>;

template <class E>
constexpr auto raw(E value) { return static_cast<Underlying<E>>(value); }

// .NET orders enum values by their unsigned magnitude.
template <class E>
constexpr auto unsignedRaw(E value) { return static_cast<std::make_unsigned_t<Underlying<E>>>(raw(value)); }

template <class E>
constexpr bool isFlags() {
    if constexpr (requires { EnumInfo<E>::isFlags; }) return EnumInfo<E>::isFlags;
    else return false;
}

constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool sameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ignoreCase ? lower(a[i]) != lower(b[i]) : a[i] != b[i]) return false;
    }
    return true;
}

template <class E>
std::string numberText(E value) {
    return std::to_string(raw(value));
}

template <class E>
std::optional<Underlying<E>> parsePart(std::string_view part, bool ignoreCase) {
    part = trim(part);
    if (part.empty()) return std::nullopt;
    const char first = part.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        if (first == '+') {
            part.remove_prefix(1);
            if (part.empty() || part.front() < '0' || part.front() > '9') return std::nullopt;
        }
        Underlying<E> n{};
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        return n;
    }
    for (const auto& [value, name] : EnumInfo<E>::names) {
        if (sameName(name, part, ignoreCase)) return raw(value);
    }
    return std::nullopt;
}

// Reached only while a DESKBOUND_ENUM_NAMES table is compiled from a list that
// is not one distinct enumerator name per value; not constexpr, so the
// table's initialiser is not a constant and the compiler stops there.
void enumNamesListNotDistinctEnumerators();

constexpr bool isIdentifierChar(char c, bool first) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (!first && c >= '0' && c <= '9');
}

constexpr bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!isIdentifierChar(s[i], i == 0)) return false;
    return true;
}

// The table of DESKBOUND_ENUM_NAMES: `values` are the enumerators and `list`
// their names as written, separated by commas.
template <class E, std::size_t N>
constexpr std::array<std::pair<E, std::string_view>, N> namedEnumerators(const std::array<E, N>& values,
                                                                         std::string_view list) {
    std::array<std::pair<E, std::string_view>, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == N)) enumNamesListNotDistinctEnumerators();
        const std::string_view name = trim(list.substr(0, comma));
        if (!isIdentifier(name)) enumNamesListNotDistinctEnumerators();
        for (std::size_t j = 0; j < i; ++j)
            if (table[j].second == name) enumNamesListNotDistinctEnumerators();
        table[i] = {values[i], name};
        if (comma != std::string_view::npos) list.remove_prefix(comma + 1);
    }
    return table;
}

} // namespace enum_detail

// Every named value (duplicates included), ordered by unsigned value as
// .NET's Enum.GetValues; equal values keep table order.
template <NamedEnum E>
constexpr auto enumValues() {
    constexpr auto& names = EnumInfo<E>::names;
    std::array<E, names.size()> values{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && enum_detail::unsignedRaw(values[j - 1]) > enum_detail::unsignedRaw(names[i].first)) {
            values[j] = values[j - 1];
            --j;
        }
        values[j] = names[i].first;
    }
    return values;
}

// The value's name; for flag enums the names of its bits joined by ", ";
// the number as text when no name fits.
template <NamedEnum E>
std::string enumName(E value) {
    for (const auto& [v, name] : EnumInfo<E>::names) {
        if (v == value) return std::string(name);
    }
    if constexpr (enum_detail::isFlags<E>()) {
        using U = std::make_unsigned_t<enum_detail::Underlying<E>>;
        U rest = enum_detail::unsignedRaw(value);
        std::string text;
        constexpr auto values = enumValues<E>();
        for (std::size_t i = values.size(); i-- > 0 && rest != 0;) {
            const U bits = enum_detail::unsignedRaw(values[i]);
            if (bits == 0 || (rest & bits) != bits) continue;
            rest = static_cast<U>(rest & ~bits);
            std::string name(enumName(values[i]));
            text = text.empty() ? name : name + ", " + text;
        }
        if (rest == 0 && !text.empty()) return text;
    }
    return enum_detail::numberText(value);
}

// True when `n` is a named value of E (for flag enums: an OR of named
// values). False for anything the underlying type cannot hold.
template <NamedEnum E>
constexpr bool isEnumValue(long long n) {
    using U = enum_detail::Underlying<E>;
    if constexpr (std::is_signed_v<U>) {
        if (n < static_cast<long long>(std::numeric_limits<U>::min()) ||
            n > static_cast<long long>(std::numeric_limits<U>::max()))
            return false;
    } else {
        if (n < 0 || static_cast<unsigned long long>(n) > static_cast<unsigned long long>(std::numeric_limits<U>::max()))
            return false;
    }
    const U value = static_cast<U>(n);
    if constexpr (enum_detail::isFlags<E>()) {
        using UU = std::make_unsigned_t<U>;
        UU rest = static_cast<UU>(value);
        if (rest == 0) {
            for (const auto& named : EnumInfo<E>::names)
                if (enum_detail::raw(named.first) == 0) return true;
            return false;
        }
        for (const auto& named : EnumInfo<E>::names) rest = static_cast<UU>(rest & ~enum_detail::unsignedRaw(named.first));
        return rest == 0;
    } else {
        for (const auto& named : EnumInfo<E>::names)
            if (enum_detail::raw(named.first) == value) return true;
        return false;
    }
}

// The names of E's values joined by ", ", for messages.
template <NamedEnum E>
std::string enumNameList() {
    std::string out;
    for (const auto& named : EnumInfo<E>::names) {
        if (!out.empty()) out += ", ";
        out += named.second;
    }
    return out;
}

template <NamedEnum E>
std::optional<E> parseEnum(std::string_view text, bool ignoreCase = false) {
    using U = enum_detail::Underlying<E>;
    U result{};
    bool any = false;
    while (true) {
        const std::size_t comma = text.find(',');
        const auto part = enum_detail::parsePart<E>(text.substr(0, comma), ignoreCase);
        if (!part) return std::nullopt;
        result = any ? static_cast<U>(result | *part) : *part;
        any = true;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return static_cast<E>(result);
}

} // namespace engine

// The name table of enum E from its enumerators (see the top of this file),
// up to 342 of them. At global scope; E is named with its namespaces, and may
// be an alias.
#define DESKBOUND_ENUM_NAMES(E, ...) DESKBOUND_ENUM_TABLE_(E, false, #__VA_ARGS__, __VA_ARGS__)
#define DESKBOUND_ENUM_FLAG_NAMES(E, ...) DESKBOUND_ENUM_TABLE_(E, true, #__VA_ARGS__, __VA_ARGS__)

#define DESKBOUND_ENUM_TABLE_(E, flags, list, ...)                                                             \
    template <>                                                                                                \
    struct engine::EnumInfo<E> {                                                                               \
        static constexpr auto names = ::engine::enum_detail::namedEnumerators(                                 \
            ::std::array{DESKBOUND_ENUM_VALUES_(E, __VA_ARGS__)}, list);                                       \
        static constexpr bool isFlags = flags;                                                                 \
    }

// "E::A, E::B, ..." from "A, B, ...": each rescan within DESKBOUND_ENUM_RESCAN_
// expands one more name.
#define DESKBOUND_ENUM_VALUES_(E, ...) __VA_OPT__(DESKBOUND_ENUM_RESCAN_(DESKBOUND_ENUM_VALUE_(E, __VA_ARGS__)))
#define DESKBOUND_ENUM_VALUE_(E, name, ...) E::name, __VA_OPT__(DESKBOUND_ENUM_NEXT_ DESKBOUND_ENUM_PARENS_(E, __VA_ARGS__))
#define DESKBOUND_ENUM_NEXT_() DESKBOUND_ENUM_VALUE_
#define DESKBOUND_ENUM_PARENS_ ()
#define DESKBOUND_ENUM_RESCAN_(...) DESKBOUND_ENUM_RESCAN3_(DESKBOUND_ENUM_RESCAN3_(DESKBOUND_ENUM_RESCAN3_(DESKBOUND_ENUM_RESCAN3_(__VA_ARGS__))))
#define DESKBOUND_ENUM_RESCAN3_(...) DESKBOUND_ENUM_RESCAN2_(DESKBOUND_ENUM_RESCAN2_(DESKBOUND_ENUM_RESCAN2_(DESKBOUND_ENUM_RESCAN2_(__VA_ARGS__))))
#define DESKBOUND_ENUM_RESCAN2_(...) DESKBOUND_ENUM_RESCAN1_(DESKBOUND_ENUM_RESCAN1_(DESKBOUND_ENUM_RESCAN1_(DESKBOUND_ENUM_RESCAN1_(__VA_ARGS__))))
#define DESKBOUND_ENUM_RESCAN1_(...) DESKBOUND_ENUM_RESCAN0_(DESKBOUND_ENUM_RESCAN0_(DESKBOUND_ENUM_RESCAN0_(DESKBOUND_ENUM_RESCAN0_(__VA_ARGS__))))
#define DESKBOUND_ENUM_RESCAN0_(...) __VA_ARGS__
