// The result type every part reports failures with: a value or a message,
// never both, and a failure stays a failure whatever its message.
#include "base/Result.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kurvano {
namespace {

Result<int> Half(int n) {
    if (n % 2 != 0)
        return Fail(std::to_string(n) + " is odd");
    return n / 2;
}

TEST(Result, HoldsTheValueOrTheMessage) {
    const Result<int> even = Half(8);
    ASSERT_TRUE(even.Ok());
    EXPECT_EQ(even.Value(), 4);
    EXPECT_EQ(even.Error(), "");

    const Result<int> odd = Half(7);
    EXPECT_FALSE(odd.Ok());
    EXPECT_EQ(odd.Error(), "7 is odd");
    EXPECT_THROW(static_cast<void>(odd.Value()), std::bad_variant_access);
}

// A value of the message's own type is a value, not a failure.
TEST(Result, AStringValueIsNoFailure) {
    const Result<std::string> text = std::string("a value");
    ASSERT_TRUE(text.Ok());
    EXPECT_EQ(text.Value(), "a value");
    EXPECT_EQ(text.Error(), "");
    EXPECT_FALSE(Result<std::string>(Fail("a message")).Ok());
}

TEST(Result, AFailureWithoutWordsIsStillAFailure) {
    EXPECT_FALSE(Result<int>(Fail("")).Ok());
    EXPECT_FALSE(Status(Fail("")).Ok());
    EXPECT_TRUE(Status().Ok());
    EXPECT_EQ(Status(Fail("disk full")).Error(), "disk full");
}

TEST(Result, TheValueMovesOut) {
    Result<std::vector<int>> numbers = std::vector<int>{1, 2, 3};
    const std::vector<int> taken = std::move(numbers).Value();
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace kurvano
