// Opening a library on first need: its functions bound and called, and a
// missing library or function said, never bound half.
#include "engine/util/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SharedLibrary, BindsAndCallsTheFunctionsOfAnOpenedLibrary) {
    engine::SharedLibrary libm("libm.so.6");
    ASSERT_TRUE(libm.opened()) << libm.error();
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(libm.bind(cosine, "cos")) << libm.error();
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(libm.error().empty());
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsSaidAndLeavesTheSlotUnbound) {
    struct Case {
        const char* library;
        const char* function;
        const char* said; // a part of the error
    };
    const Case cases[] = {
        {"libdeskbound-no-such-library.so.1", "cos", "libdeskbound-no-such-library.so.1"},
        {"libm.so.6", "deskbound_no_such_function", "deskbound_no_such_function"},
    };
    for (const Case& c : cases) {
        engine::SharedLibrary library(c.library);
        double (*slot)(double) = nullptr;
        EXPECT_FALSE(library.bind(slot, c.function)) << c.library << " " << c.function;
        EXPECT_EQ(slot, nullptr) << c.function;
        EXPECT_NE(library.error().find(c.said), std::string::npos) << library.error();
    }
}

} // namespace
