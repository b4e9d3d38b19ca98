#pragma once

namespace marlovex::testing {

/// How many times the test program has allocated memory so far, to show that a steady frame allocates nothing.
long allocationCount();

} // namespace marlovex::testing
