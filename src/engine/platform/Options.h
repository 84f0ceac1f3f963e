#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <optional>
#include <sstream>

namespace engine {

/// Adds `--size WxH` to a command line.
inline void AddSizeOption(CLI::App& command, int& width, int& height) {
    constexpr int LEAST = 240, MOST = 8192;
    const auto read = [&width, &height](const std::string& text) {
        std::istringstream stream(text);
        char times = 0;
        stream >> width >> times >> height;
        if (!stream || !stream.eof() || times != 'x' || std::min(width, height) < LEAST ||
            std::max(width, height) > MOST)
            throw CLI::ValidationError("--size", "expected WxH, each from 240 to 8192, such as 1280x720");
    };
    command.add_option_function<std::string>("--size", read, "The size of the screen")->type_name("WxH");
}

/// The exit code, if the program is to end at once: after its help, its version or a message about a bad option.
inline std::optional<int> ParseOptions(CLI::App& command, int argc, char** argv) {
    constexpr int BAD_USAGE = 2;
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& outcome) {
        return command.exit(outcome) == 0 ? 0 : BAD_USAGE;
    }
}

} // namespace engine
