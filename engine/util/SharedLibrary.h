#pragma once
// A shared library opened when first needed, for the libraries only some
// runs use: the window's and the sound's (SDL), the network's (curl), the
// document store's (libpq) and desktop notifications' (D-Bus). Linked at
// build time, each brings its own dependencies, dozens for SDL, which the
// dynamic loader maps and binds before main on every start, headless runs
// and tools too: about 18 ms of every start.
//
// A user lists the functions it calls once, as an X-macro beside it (see
// engine/sdl/SdlLibrary.h), and binds them all when the library opens. A
// library stays open for the rest of the process: its functions may be
// running on its own threads (an audio callback) until exit.

#include "engine/log/Log.h"

#include <cstring>
#include <optional>
#include <string>

// A table's member for each function of its X-macro list: a pointer of the
// function's own type, named as the function.
#define DESKBOUND_FUNCTION_SLOT(function) decltype(&::function) function = nullptr;
// In a bindAll of (SharedLibrary& library, Table& table) below, after `true`:
// binds each function of the list, stopping at the first one missing.
#define DESKBOUND_BIND_FUNCTION(function) &&library.bind(table.function, #function)

namespace engine {

class SharedLibrary {
public:
    // Opens the library by its file name ("libSDL2-2.0.so.0"), binding every
    // symbol now; an error() when it cannot.
    explicit SharedLibrary(const char* fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool opened() const { return handle_ != nullptr; }
    // Points `slot` at the named function; false (and an error()) when the
    // library is not open or has no such function.
    template <class Function> bool bind(Function*& slot, const char* name) {
        void* address = symbol(name);
        if (!address) return false;
        static_assert(sizeof slot == sizeof address);
        std::memcpy(&slot, &address, sizeof slot); // object to function pointer, as dlsym means it
        return true;
    }
    // The loader's message for the first thing that failed; empty when none did.
    const std::string& error() const { return error_; }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

// A library's table of functions, opened and filled on the first call from
// any thread by `bindAll(library, table)` (false when one is missing, or the
// library would not start); null from then on when it failed, which is said
// once in the log under `tag`. One call site per table.
template <class Table, class BindAll>
const Table* sharedLibraryTable(const char* fileName, const char* tag, BindAll bindAll) {
    static const std::optional<Table> table = [&]() -> std::optional<Table> {
        static SharedLibrary library(fileName);
        Table functions;
        if (library.opened() && bindAll(library, functions)) return functions;
        Log::error(tag, std::string(fileName) + " is not available: " +
                            (library.error().empty() ? std::string("it would not start") : library.error()));
        return std::nullopt;
    }();
    return table ? &*table : nullptr;
}

} // namespace engine
