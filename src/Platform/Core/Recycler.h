#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TESSVANE_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSVANE_ADDRESS_SANITIZER
#endif
#endif

namespace Tessvane::inline Platform {

/// Keeps freed small blocks for reuse, so that coroutine frames and map nodes that come and go in steady play stay
/// off the heap. Main thread only.
namespace Recycler {

/// Off under AddressSanitizer, where reusing a block would hide a use after free.
#ifdef TESSVANE_ADDRESS_SANITIZER
inline constexpr bool IsOn = false;
#else
inline constexpr bool IsOn = true;
#endif

[[nodiscard]] void* Allocate(std::size_t size);

/// `size` is the one that the block was allocated with.
void Free(void* block, std::size_t size) noexcept;

/// Gives the kept blocks back to the heap.
void Trim() noexcept;

} // namespace Recycler

/// A standard allocator over the recycler, for node-based containers.
template <class T>
struct RecyclingAllocator {
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) noexcept {}

    [[nodiscard]] T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(Recycler::Allocate(BytesFor(count)));
    }
    void deallocate(T* block, std::size_t count) noexcept { Recycler::Free(block, BytesFor(count)); }

    friend bool operator==(RecyclingAllocator /*left*/, RecyclingAllocator /*right*/) noexcept { return true; }

private:
    // NOLINTNEXTLINE(bugprone-sizeof-expression): a hash map does allocate arrays of pointers
    static std::size_t BytesFor(std::size_t count) noexcept { return count * sizeof(T); }
};

} // namespace Tessvane::inline Platform
