#include "tests/support/gtest_native.h"

#include "framework/native/NativeEnvironment.h"

#include <cstdlib>

// The image library reads its variables with the C runtime's getenv: what is set must be seen there.
TEST(NativeEnvironment, VariablesAreSeenByTheRuntimesGetenv)
{
    for (const char* value :
         {"C:\\Program Files\\Larkspur\\magick", "/tmp/Larkspur", "a second value replaces the first"}) {
        SetNativeEnvironmentVariable("LARKSPUR_TEST_VARIABLE", value);
        const char* seen = std::getenv("LARKSPUR_TEST_VARIABLE");
        ASSERT_NE(seen, nullptr);
        EXPECT_STREQ(seen, value);
    }
}
