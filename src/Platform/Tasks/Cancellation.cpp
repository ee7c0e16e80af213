#include "Platform/Tasks/Cancellation.h"

#include "Platform/Core/Recycler.h"

namespace Tessvane::inline Platform {

CancellationToken::Registration::Registration(const CancellationToken& token, CompletionSource<>& wait) : _link(&wait) {
    if (token.IsCancelled()) {
        wait.Cancel();
    } else if (token._state != nullptr) {
        token._state->Waits.PushBack(_link);
    }
}

CancellationSource::CancellationSource()
    : _state(std::allocate_shared<Detail::CancellationState>(RecyclingAllocator<Detail::CancellationState>())) {}

void CancellationSource::Cancel() {
    // A copy, because a freed awaiter may have held the last reference to this source's owner.
    const auto state = _state;
    state->Cancelled = true;
    while (CompletionSource<>* wait = state->Waits.PopFront()) {
        if (!wait->IsCompleted()) wait->Cancel();
    }
}

} // namespace Tessvane::inline Platform
