/*
 * Passes each message to the installed sink, or to standard error if there is none. All the public
 * logging calls end in Write, which lets no exception from a sink reach the caller.
 */
#include "Platform/Core/Log.h"

#include "Platform/Core/Immortal.h"

#include <iostream>
#include <utility>

namespace Tessvane::inline Platform {
namespace {

Log::Sink& CurrentSink() {
    static Immortal<Log::Sink> sink;
    return sink.Value;
}

void Write(LogLevel level, std::string_view message) noexcept {
    try {
        // A copy, because a sink may replace itself.
        if (const Log::Sink sink = CurrentSink()) {
            sink(level, message);
            return;
        }
    } catch (...) {
        // Control then falls through to the last line, so the message itself is still printed
        // after the sink's failure.
        std::cerr << "[error] The log sink failed: " << MessageOf(std::current_exception()) << '\n';
    }
    std::cerr << (level == LogLevel::Error ? "[error] " : "[info] ") << message << '\n';
}

} // namespace

Log::Sink Log::SetSink(Sink sink) {
    // The caller gets the former sink and can put it back later; an empty one brings back standard
    // error.
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::Info(std::string_view message) noexcept {
    Write(LogLevel::Info, message);
}

void Log::Error(std::string_view message) noexcept {
    Write(LogLevel::Error, message);
}

void Log::Unhandled(const std::exception_ptr& fault) noexcept {
    Error("Unhandled error: " + MessageOf(fault));
}

std::string MessageOf(const std::exception_ptr& fault) {
    // Rethrowing a null pointer is undefined behaviour, so it is answered first.
    if (!fault) return "no error";
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

} // namespace Tessvane::inline Platform
