#pragma once

#include "SaveFileFixture.h"

#include "data/Player.h"
#include "data/dbrw.h"

#include <gtest/gtest.h>

namespace marlovex::testing {

/// A new save file as the first start makes it, the shared accessor on it, and the physician at load time.
struct DbrwFixture : ::testing::Test, SaveFileFixture {
    dbrw db{path};

    void SetUp() override {
        ASSERT_TRUE(start().ok());
        Player::applyRow(kLoadTimePlayer);
        Player::InitData();
    }

    /// Holds the whole file for another program until it goes out of scope.
    struct Lock {
        explicit Lock(const std::string& path) : holder(path) { EXPECT_TRUE(holder.execute("BEGIN EXCLUSIVE;")); }
        Database holder;
    };
};

} // namespace marlovex::testing
