#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cmath>
#include <optional>
#include <sstream>

namespace engine {

/// Adds `--size WxH` or `--size WxH@R`: a screen W by H points, with R pixels to a point, 1 unless given; a point is a
/// CSS pixel on a page. A phone held sideways that is 667 by 375 CSS pixels, with a device pixel ratio of 2, is
/// 667x375@2, and has 1334 by 750 pixels.
inline void AddSizeOption(CLI::App& command, int& width, int& height, float& pixelsPerPoint) {
    constexpr int LEAST = 240, MOST = 8192;
    constexpr float MOST_PIXELS_PER_POINT = 4;
    const auto read = [&width, &height, &pixelsPerPoint](const std::string& text) {
        std::istringstream stream(text);
        int across = 0, up = 0;
        float ratio = 1;
        char times = 0, at = '@';
        stream >> across >> times >> up;
        if (stream && !stream.eof()) stream >> at >> ratio;
        const bool fits = std::min(across, up) >= LEAST && ratio >= 1 && ratio <= MOST_PIXELS_PER_POINT &&
                          float(std::max(across, up)) * ratio <= float(MOST);
        if (!stream || !stream.eof() || times != 'x' || at != '@' || !fits)
            throw CLI::ValidationError("--size", "expected WxH or WxH@R, each side from 240 points to 8192 pixels and "
                                                 "R from 1 to 4 pixels to a point, such as 1280x720 or 667x375@2");
        width = int(std::lround(float(across) * ratio));
        height = int(std::lround(float(up) * ratio));
        pixelsPerPoint = ratio;
    };
    command.add_option_function<std::string>("--size", read, "The size of the screen, in points, and their pixels")
        ->type_name("WxH[@R]");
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
