#pragma once

#include "Platform/Tasks/CompletionSource.h"
#include "Platform/Tasks/IntrusiveList.h"

#include <memory>
#include <utility>

namespace Tessvane::inline Platform {

namespace Detail {

struct CancellationState {
    bool Cancelled = false;
    IntrusiveList<CompletionSource<>> Waits;
};

} // namespace Detail

/// Handed to a wait so that a `CancellationSource` can end it. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    [[nodiscard]] bool IsCancelled() const noexcept { return _state != nullptr && _state->Cancelled; }

    /// Cancels `wait` along with the token, for as long as the registration lives.
    class Registration {
    public:
        Registration(const CancellationToken& token, CompletionSource<>& wait);

    private:
        Detail::IntrusiveList<CompletionSource<>>::Link _link;
    };

private:
    friend class CancellationSource;

    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) noexcept : _state(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> _state;
};

/// Ends the waits that hold one of its tokens. Copies share one state, and a cancelled source stays cancelled.
class CancellationSource {
public:
    CancellationSource();

    // Declared so that a move copies: there is no such thing as an empty source.
    CancellationSource(const CancellationSource&) = default;
    CancellationSource& operator=(const CancellationSource&) = default;

    [[nodiscard]] CancellationToken Token() const noexcept { return CancellationToken(_state); }

    /// The waits end within the call, quietly: see `Task` for what becomes of their awaiters.
    void Cancel();

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Tessvane::inline Platform
