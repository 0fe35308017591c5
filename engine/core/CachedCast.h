#pragma once
// dynamic_cast with its answer remembered per dynamic type. The frame's
// walks ask the same few questions of the same few component types every
// frame ("is this a Canvas, a Graphic, a Mask?"), and a dynamic_cast walks
// the class hierarchy comparing type names at each level. The answer (the
// offset from the source pointer to the T inside, or none) depends on the
// object's dynamic type alone, so it is kept in a small table per question,
// keyed by the type's type_info; a miss does the dynamic_cast and fills the
// slot, so the result is always dynamic_cast's.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace engine {

class CachedCast {
public:
    // The T in the object, or null; const when the source is.
    template <class T, class From> static auto to(From* from) -> std::conditional_t<std::is_const_v<From>, const T, T>* {
        static_assert(std::is_polymorphic_v<From>, "the source must be polymorphic");
        using Target = std::conditional_t<std::is_const_v<From>, const T, T>;
        if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
            return from;
        } else {
            if (!from) return nullptr;
            const std::type_info* type = &typeid(*from);
            std::atomic<uint64_t>& slot = slots<std::remove_cv_t<T>, std::remove_cv_t<From>>()[index(type)];
            using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
            Byte* base = reinterpret_cast<Byte*>(from);
            const uint64_t known = slot.load(std::memory_order_relaxed);
            if ((known >> kOffsetBits) == key(type)) {
                const uint64_t offset = known & kOffsetMask;
                return offset == kNone ? nullptr
                                       : reinterpret_cast<Target*>(base + (static_cast<std::ptrdiff_t>(offset) - kBias));
            }
            Target* cast = dynamic_cast<Target*>(from);
            const std::ptrdiff_t offset = cast ? reinterpret_cast<Byte*>(cast) - base : 0;
            if (key(type) >> (64 - kOffsetBits) == 0 && offset > -kBias && offset < kBias)
                slot.store(key(type) << kOffsetBits | (cast ? static_cast<uint64_t>(offset + kBias) : kNone),
                           std::memory_order_relaxed);
            return cast;
        }
    }

    // Whether the object is a T (or derives from it).
    template <class T, class From> static bool is(From* from) { return to<T>(from) != nullptr; }

    // Whether the object's dynamic type is T itself.
    template <class T, class From> static bool isExactly(const From& from) {
        const std::type_info* type = &typeid(from);
        std::atomic<uint64_t>& slot = slots<Exactly<T>, std::remove_cv_t<From>>()[index(type)];
        const uint64_t known = slot.load(std::memory_order_relaxed);
        if ((known >> kOffsetBits) == key(type)) return (known & kOffsetMask) != kNone;
        const bool exact = *type == typeid(T);
        if (key(type) >> (64 - kOffsetBits) == 0)
            slot.store(key(type) << kOffsetBits | (exact ? static_cast<uint64_t>(kBias) : kNone), std::memory_order_relaxed);
        return exact;
    }

private:
    template <class T> struct Exactly {};
    // A slot holds the type's address above a 16-bit biased offset (0: not
    // a T); one word, so threads read and fill it without a lock. A type
    // whose address or offset does not fit is asked of dynamic_cast each time.
    static constexpr int kOffsetBits = 16;
    static constexpr uint64_t kOffsetMask = (uint64_t{1} << kOffsetBits) - 1;
    static constexpr std::ptrdiff_t kBias = std::ptrdiff_t{1} << (kOffsetBits - 1);
    static constexpr uint64_t kNone = 0;
    static constexpr size_t kSlots = 256; // a power of two

    static uint64_t key(const std::type_info* type) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type)); }
    static size_t index(const std::type_info* type) {
        return static_cast<size_t>((key(type) * 0x9E3779B97F4A7C15ull) >> 56) & (kSlots - 1);
    }

    template <class T, class From> static std::atomic<uint64_t>* slots() {
        static std::atomic<uint64_t> table[kSlots] = {};
        return table;
    }
};

} // namespace engine
