/*
 * Passes the error of a task that nobody observed to one replaceable handler, or to the log when
 * none is set.
 */
#include "Platform/Tasks/FireAndForget.h"

#include "Platform/Core/Immortal.h"

#include <utility>

namespace Tessvane::inline Platform {
namespace {

UnobservedErrors::Handler& CurrentHandler() {
    static Immortal<UnobservedErrors::Handler> handler;
    return handler.Value;
}

} // namespace

UnobservedErrors::Handler UnobservedErrors::SetHandler(Handler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}

void UnobservedErrors::Report(const std::exception_ptr& fault) noexcept {
    try {
        // A copy, because a handler may replace itself.
        if (const Handler handler = CurrentHandler()) {
            handler(fault);
            return;
        }
    } catch (...) {
        // A handler that throws has not dealt with the fault, so control falls through and both
        // errors are logged.
        Log::Unhandled(std::current_exception());
    }
    Log::Error("Unobserved task error: " + MessageOf(fault));
}

} // namespace Tessvane::inline Platform
