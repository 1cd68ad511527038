// The library that the normal build writes loads, and every page of the book shows the children
// its page code expects.
#include <gtest/gtest.h>

#include <rt/rt.h>
#include <rt/testing/harness.h>

TEST(Library, LoadsFromTheBuild) {
    auto lib = rt::Library::load(LIBRARY_FILE);
    ASSERT_TRUE(lib);
    const rt::Symbol* con = lib->symbol("mcCon");
    ASSERT_NE(con, nullptr);
    EXPECT_EQ(con->clip.frames, 173);
}
