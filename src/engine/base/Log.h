#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Lines may carry `<color=...>` tags, which become terminal colours or are dropped.
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
/// Tests fail on any error line that they did not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as an error that left `where`. A cancellation is no error and is not logged.
void CurrentException(std::string_view where) noexcept;

/// The line with its colour tags turned into terminal escapes, or dropped.
std::string Render(std::string_view line, bool terminalColors);

using Sink = std::function<void(LogLevel, std::string_view)>;
/// Sends all lines, tags and all, to `sink` instead of the console (an empty one: the console). Returns the last sink.
Sink Redirect(Sink sink);

} // namespace Log

/// Runs a callback so that an exception in it costs an error line and not the frame.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Log::CurrentException(where);
    }
}

} // namespace engine
