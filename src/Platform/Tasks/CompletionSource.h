#pragma once

#include "Platform/Core/Errors.h"
#include "Platform/Tasks/Task.h"

#include <exception>
#include <memory>
#include <utility>

namespace Tessvane::inline Platform {

/// The producing end of a task, for code that answers later, such as an asset loader. Copies share one task.
///
///     CompletionSource<int> answer;
///     Task<int> task = answer.GetTask();
///     answer.SetResult(7);  // whoever awaits the task runs inside this call
///
/// It can be ended once; a second time is an `InvalidOperationError`. The awaiters of a source that never ends wait
/// until the world does.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;

    // Declared so that a move copies: there is no such thing as an empty source.
    CompletionSource(const CompletionSource&) = default;
    CompletionSource& operator=(const CompletionSource&) = default;

    [[nodiscard]] Task<T> GetTask() const { return Task<T>(_state); }
    [[nodiscard]] bool IsCompleted() const noexcept { return _state->Status() != TaskStatus::Pending; }

    void SetResult(typename Detail::TaskStateOf<T>::Stored value) {
        const auto state = PendingState();
        state->Value.emplace(std::move(value));
        state->Settle(TaskStatus::Succeeded);
    }

    void SetResult()
        requires std::is_void_v<T>
    {
        SetResult({});
    }

    void SetFault(std::exception_ptr fault) {
        if (!fault) throw ArgumentError("fault", "A task cannot fault without an error");
        const auto state = PendingState();
        state->StoreFault(std::move(fault));
        state->Settle(TaskStatus::Faulted);
    }

    void Cancel() { PendingState()->Settle(TaskStatus::Cancelled); }

private:
    /// A copy, because an awaiter may destroy this source.
    [[nodiscard]] std::shared_ptr<Detail::TaskStateOf<T>> PendingState() const {
        if (IsCompleted()) throw InvalidOperationError("The task has already been completed.");
        return _state;
    }

    std::shared_ptr<Detail::TaskStateOf<T>> _state = Detail::TaskStateOf<T>::Create();
};

} // namespace Tessvane::inline Platform
