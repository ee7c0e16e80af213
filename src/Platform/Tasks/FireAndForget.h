#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Tasks/TaskState.h"

#include <exception>
#include <functional>

namespace Tessvane::inline Platform {

/// Where the fault of a task goes when nobody awaits it. Until a handler is set, that is an error line in the log that
/// starts with "Unobserved task error: ".
namespace UnobservedErrors {

using Handler = std::function<void(const std::exception_ptr& fault)>;

/// Returns the handler that was set before. An empty handler stands for the log.
Handler SetHandler(Handler handler);

void Report(const std::exception_ptr& fault) noexcept;

} // namespace UnobservedErrors

/// The result type of a coroutine that nobody can await, and whose fault goes to `OnFault`.
template <void (*OnFault)(const std::exception_ptr&) noexcept>
struct Unawaited {
    struct promise_type : Detail::Coroutine {
        // User-provided, so that the compiler does not try the coroutine's arguments as aggregate initialisers.
        promise_type() {} // NOLINT(modernize-use-equals-default)

        Unawaited get_return_object() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { OnFault(std::current_exception()); }
    };
};

/// A fault goes to the unobserved-error report.
using FireAndForget = Unawaited<UnobservedErrors::Report>;

/// A fault is logged as an unhandled error, like that of a hook.
using FireAndLog = Unawaited<Log::Unhandled>;

} // namespace Tessvane::inline Platform
