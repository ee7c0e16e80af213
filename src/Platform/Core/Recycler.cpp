#include "Platform/Core/Recycler.h"

#include <array>
#include <new>
#include <utility>

namespace Tessvane::inline Platform {
namespace {

constexpr std::size_t SizeStep = 16;
constexpr std::size_t LargestKept = 2048;

struct FreeBlock {
    FreeBlock* Next;
};

/// One list for each multiple of `SizeStep`.
std::array<FreeBlock*, LargestKept / SizeStep + 1> freeLists{};

bool IsKept(std::size_t size) noexcept {
    return Recycler::IsOn && size > 0 && size <= LargestKept;
}

std::size_t StepsFor(std::size_t size) noexcept {
    return (size + SizeStep - 1) / SizeStep;
}

} // namespace

void* Recycler::Allocate(std::size_t size) {
    if (!IsKept(size)) return ::operator new(size);
    FreeBlock*& list = freeLists[StepsFor(size)];
    if (list == nullptr) return ::operator new(StepsFor(size) * SizeStep);
    return std::exchange(list, list->Next);
}

void Recycler::Free(void* block, std::size_t size) noexcept {
    if (!IsKept(size)) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& list = freeLists[StepsFor(size)];
    list = new (block) FreeBlock{list};
}

void Recycler::Trim() noexcept {
    for (FreeBlock*& list : freeLists) {
        while (list != nullptr) ::operator delete(std::exchange(list, list->Next));
    }
}

} // namespace Tessvane::inline Platform
