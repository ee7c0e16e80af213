#pragma once

#include "Platform/Core/Recycler.h"

#include <cstddef>

namespace Tessvane::Testing {

/// False under AddressSanitizer, which brings its own heap and turns recycling off. Skip a counting test there.
inline constexpr bool CanCountAllocations = Recycler::IsOn;

/// The calls of `operator new` so far.
std::size_t AllocationCount();

template <class Action>
std::size_t AllocationsDuring(Action action) {
    const std::size_t before = AllocationCount();
    action();
    return AllocationCount() - before;
}

} // namespace Tessvane::Testing
