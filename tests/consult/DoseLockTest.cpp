#include "consult/DoseLock.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(DoseLockTest, OnlyThePatientWhoseDoseIsPendingFreesTheClinic) {
    DoseLock lock;
    EXPECT_FALSE(lock.held());
    EXPECT_TRUE(lock.take(4));
    EXPECT_TRUE(lock.heldFor(4));
    // A ward outcome settling while the desk patient drinks frees nothing, so the desk patient is not dosed twice.
    lock.release(9);
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(lock.take(4));
    EXPECT_FALSE(lock.take(9));
    lock.release(4);
    EXPECT_FALSE(lock.held());
    EXPECT_TRUE(lock.take(9));
    EXPECT_FALSE(lock.heldFor(4));
}

} // namespace
} // namespace marlovex
