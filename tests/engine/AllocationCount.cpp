#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The program's own operator new, in a file of its own so that the compiler never sees it paired with a delete.

namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

long marlovex::testing::allocationCount() {
    return allocations;
}
