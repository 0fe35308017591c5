#pragma once
// dynamic_cast with its answer remembered per dynamic type. The frame's
// walks ask the same few questions of the same few component types every
// frame ("is this a Canvas, a Graphic, a Mask?"), and a dynamic_cast walks
// the class hierarchy comparing type names at each level. The answer (the
// offset from the source pointer to the T inside, or none) depends on the
// object's dynamic type alone, so it is kept in a small per-thread table
// keyed by the type's type_info; a miss does the dynamic_cast and fills the
// slot, so the result is always dynamic_cast's.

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
            Slot& slot = slots<std::remove_cv_t<T>, std::remove_cv_t<From>>()[index(type)];
            using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
            Byte* base = reinterpret_cast<Byte*>(from);
            if (slot.type != type) {
                Target* cast = dynamic_cast<Target*>(from);
                slot.type = type;
                slot.offset = cast ? reinterpret_cast<Byte*>(cast) - base : kNone;
                return cast;
            }
            return slot.offset == kNone ? nullptr : reinterpret_cast<Target*>(base + slot.offset);
        }
    }

    // Whether the object is a T (or derives from it).
    template <class T, class From> static bool is(From* from) { return to<T>(from) != nullptr; }

    // Whether the object's dynamic type is T itself.
    template <class T, class From> static bool isExactly(const From& from) {
        const std::type_info* type = &typeid(from);
        Slot& slot = slots<Exactly<T>, std::remove_cv_t<From>>()[index(type)];
        if (slot.type != type) {
            slot.type = type;
            slot.offset = *type == typeid(T) ? 0 : kNone;
        }
        return slot.offset == 0;
    }

private:
    template <class T> struct Exactly {};
    struct Slot {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr size_t kSlots = 32; // a power of two

    static size_t index(const std::type_info* type) {
        const auto bits = reinterpret_cast<uintptr_t>(type);
        return static_cast<size_t>((bits >> 3) ^ (bits >> 9)) & (kSlots - 1);
    }

    template <class T, class From> static Slot* slots() {
        thread_local Slot table[kSlots] = {};
        return table;
    }
};

} // namespace engine
