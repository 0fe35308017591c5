/*
 * Opens a library with dlopen and finds its functions with dlsym, keeping the loader's message for
 * the first failure.
 */
#include "engine/util/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* fileName) {
    handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* message = dlerror();
        error_ = message ? message : std::string(fileName) + " could not be opened";
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    // Clears any older loader error, so the message read after a failed lookup belongs to this
    // name.
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address && error_.empty()) {
        const char* message = dlerror();
        error_ = message ? message : std::string(name) + " is not in the library";
    }
    return address;
}

} // namespace engine
