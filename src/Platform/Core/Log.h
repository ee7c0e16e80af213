#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Tessvane::inline Platform {

enum class LogLevel { Info, Error };

/// The engine's log. Lines go to the standard error stream until the host sets a sink.
namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view message)>;

/// Returns the sink that was set before. An empty sink stands for the standard error stream.
Sink SetSink(Sink sink);

void Info(std::string_view message) noexcept;
void Error(std::string_view message) noexcept;

/// Logs a fault that has no caller to go to, as an error line that starts with "Unhandled error: ".
void Unhandled(const std::exception_ptr& fault) noexcept;

} // namespace Log

/// The text of an exception of any type.
[[nodiscard]] std::string MessageOf(const std::exception_ptr& fault);

} // namespace Tessvane::inline Platform
