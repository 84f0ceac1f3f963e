/*
 * Sends each line to the redirected sink if there is one, and otherwise to the console, with its
 * colour tags turned into escapes or dropped.
 */
#include "engine/base/Log.h"

#include "engine/tasks/Cancellation.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

std::string EscapeFor(std::string_view color) {
    if (color.size() >= 7 && color[0] == '#') {
        // Digits after the sixth, such as an alpha, are ignored: "#ff8000" gives 255, 128 and 0.
        const auto rgb = std::strtoul(std::string(color.substr(1, 6)).c_str(), nullptr, 16);
        return fmt::format("\033[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 255, rgb & 255);
    }
    constexpr std::string_view NAMES[] = {"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};
    // The names stand in the order of the terminal's colour codes, so "red", at index 1, gives 31.
    for (int i = 0; i < 8; ++i)
        if (color == NAMES[i]) return fmt::format("\033[{}m", 30 + i);
    // An unknown colour adds no escape, but `Render` still removes its tag.
    return "";
}

} // namespace

std::string Render(std::string_view line, bool terminalColors) {
    constexpr std::string_view OPEN = "<color=", CLOSE = "</color>";
    std::string text;
    while (!line.empty()) {
        if (line.starts_with(CLOSE)) {
            // This resets everything, so text after an inner closing tag does not get the outer
            // tag's colour back.
            if (terminalColors) text += "\033[0m";
            line.remove_prefix(CLOSE.size());
        } else if (line.starts_with(OPEN) && line.find('>') != std::string_view::npos) {
            const auto end = line.find('>');
            if (terminalColors) text += EscapeFor(line.substr(OPEN.size(), end - OPEN.size()));
            line.remove_prefix(end + 1);
        } else {
            // An opening tag that lacks its '>' also ends up here and is printed as it stands.
            text += line.front();
            line.remove_prefix(1);
        }
    }
    return text;
}

void Write(LogLevel level, std::string_view line) {
    if (CurrentSink()) return CurrentSink()(level, line);
#ifdef __EMSCRIPTEN__
    // The page's console takes all of the error stream for errors, and claims to be a terminal.
    std::FILE* stream = level == LogLevel::Error ? stderr : stdout;
    const bool terminal = false;
#else
    std::FILE* stream = stderr;
    const bool terminal = isatty(STDERR_FILENO) != 0;
#endif
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stream, "%s%s\n", prefix, Render(line, terminal).c_str());
}

void CurrentException(std::string_view where) noexcept {
    try {
        // Throws the current exception again to sort it by type. This has to run inside a catch
        // block: with no exception being handled, `throw` would terminate the process.
        throw;
    } catch (const Cancelled&) {
    } catch (const std::exception& failure) {
        Error("Exception in {}: {}", where, failure.what());
    } catch (...) {
        Error("Unknown exception in {}", where);
    }
}

Sink Redirect(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace engine::Log
