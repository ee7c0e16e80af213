/*
 * Replaces the global `operator new` and `operator delete` to count allocations, except under
 * AddressSanitizer, where the count stays 0.
 */
#include "Support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t allocationCount = 0;

} // namespace

std::size_t Tessvane::Testing::AllocationCount() {
    return allocationCount;
}

#ifndef TESSVANE_ADDRESS_SANITIZER

void* operator new(std::size_t size) {
    ++allocationCount;
    // `malloc(0)` may return null, which would look like a failure here.
    if (void* block = std::malloc(size > 0 ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

#endif
