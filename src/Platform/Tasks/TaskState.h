#pragma once

// The machinery under `Task`, `CompletionSource` and the fire-and-forget forms. Callers need none of it.

#include "Platform/Core/Recycler.h"
#include "Platform/Tasks/IntrusiveList.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Tessvane::inline Platform {

template <class T>
class Task;

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

namespace Detail {

class Coroutine;

/// The outcome of a task, shared between whoever produces it and whoever waits for it.
class TaskState {
public:
    /// Reports a fault that nobody has looked at.
    ~TaskState();

    [[nodiscard]] TaskStatus Status() const noexcept { return _status; }
    void StoreFault(std::exception_ptr fault) noexcept { _fault = std::move(fault); }

    /// Ends the task and runs its awaiters within the call.
    void Settle(TaskStatus status) noexcept;

    /// For a coroutine that is ending: its awaiters run as soon as its frame is gone, from the loop that woke it. A
    /// chain of any length therefore unwinds without deepening the stack.
    void SettleOnExit(TaskStatus status) noexcept;

    void ThrowUnlessSucceeded();

private:
    friend Coroutine;

    TaskStatus _status = TaskStatus::Pending;
    bool _faultObserved = false;
    std::exception_ptr _fault;
    IntrusiveList<Coroutine> _awaiters;
};

template <class T>
struct TaskStateOf : TaskState {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    std::optional<Stored> Value;

    static std::shared_ptr<TaskStateOf> Create() {
        return std::allocate_shared<TaskStateOf>(RecyclingAllocator<TaskStateOf>());
    }

    T Result() {
        ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return Value.value();
    }
};

/// The base of every promise type here: starts at once, frees its own frame at the end, and awaits tasks only. That
/// last rule is what lets the task loop know of every suspended frame.
class Coroutine {
    template <class T>
    struct Awaiter {
        Coroutine* Owner;
        std::shared_ptr<TaskStateOf<T>> State;

        // Not an aggregate, because GCC 12 destroys aggregate temporaries in a co_await expression twice.
        Awaiter(Coroutine* owner, std::shared_ptr<TaskStateOf<T>> state) : Owner(owner), State(std::move(state)) {}

        [[nodiscard]] bool await_ready() const noexcept {
            return State->Status() == TaskStatus::Succeeded || State->Status() == TaskStatus::Faulted;
        }
        void await_suspend(std::coroutine_handle<> frame) noexcept { Owner->SuspendOn(*State, frame); }
        T await_resume() { return State->Result(); }
    };

    struct Start {
        [[nodiscard]] bool await_ready() const noexcept { return !RefusesToStart; }
        void await_suspend(std::coroutine_handle<> frame) const noexcept;
        void await_resume() const noexcept {}
    };

public:
    /// While this is set, a new coroutine is freed before its body has made a guard that could start another.
    static bool RefusesToStart;

    Coroutine() noexcept = default;

    // NOLINTNEXTLINE(misc-new-delete-overloads): the sized form below is its match
    static void* operator new(std::size_t size) { return Recycler::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { Recycler::Free(frame, size); }

    Start initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

    template <class T>
    Awaiter<T> await_transform(const Task<T>& task) {
        return Awaiter<T>(this, task._state);
    }

    /// Wakes the coroutines of the list in order, and those that each of them frees by ending.
    static void WakeAll(IntrusiveList<Coroutine>& ready) noexcept;

    /// Frees every coroutine that is suspended now without running any more of it.
    static void CancelAllSuspended() noexcept;

    [[nodiscard]] static bool IsAnySuspended() noexcept;

private:
    void SuspendOn(TaskState& awaited, std::coroutine_handle<> frame) noexcept;

    std::coroutine_handle<> _frame;
    const TaskState* _awaited = nullptr;
    IntrusiveList<Coroutine>::Link _queueLink{this};     ///< Among a task's awaiters, then among the ready ones.
    IntrusiveList<Coroutine>::Link _suspendedLink{this}; ///< Among all suspended coroutines.
};

template <class T>
class TaskPromiseBase : public Coroutine {
public:
    ~TaskPromiseBase() { _state->SettleOnExit(_outcome); }

    Task<T> get_return_object() { return Task<T>(_state); }

    void unhandled_exception() noexcept {
        _state->StoreFault(std::current_exception());
        _outcome = TaskStatus::Faulted;
    }

protected:
    std::shared_ptr<TaskStateOf<T>> _state = TaskStateOf<T>::Create();
    TaskStatus _outcome = TaskStatus::Cancelled; ///< What remains when the frame is freed before its end.
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    // User-provided, so that the compiler does not try the coroutine's arguments as aggregate initialisers.
    TaskPromise() {} // NOLINT(modernize-use-equals-default)

    void return_value(T value) {
        this->_state->Value.emplace(std::move(value));
        this->_outcome = TaskStatus::Succeeded;
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    TaskPromise() {} // NOLINT(modernize-use-equals-default): as above

    void return_void() noexcept { _outcome = TaskStatus::Succeeded; }
};

} // namespace Detail
} // namespace Tessvane::inline Platform
