#pragma once
// A 128-bit GUID. bytes() are in text order (the order of the hex digits in
// "D" form); toByteArray()/fromByteArray() use .NET's layout, where the first
// three groups are little-endian.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Random;

class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    constexpr Guid() = default; // the empty GUID, all zeros
    explicit constexpr Guid(const Bytes& textOrderBytes) : bytes_(textOrderBytes) {}

    // Random version 4 GUID with the RFC 4122 variant bits, its bits from
    // the kernel's generator (SecureRandom): for ids that are stored or sent.
    static Guid newV4();
    // The same from a seedable source, where a test needs to know the bits.
    static Guid newV4(Random& random);
    // Accepts the "D", "N", "B" and "P" forms in either case, with
    // surrounding white space.
    static std::optional<Guid> parse(std::string_view text);
    static Guid fromByteArray(const Bytes& dotNetBytes);

    // "D" form in lower case: xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx.
    std::string toString() const;
    Bytes toByteArray() const;
    const Bytes& bytes() const { return bytes_; }
    int version() const { return bytes_[6] >> 4; }
    bool isEmpty() const { return *this == Guid(); }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

} // namespace engine
