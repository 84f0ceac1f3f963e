#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace playtest {

/// The game did not do, or did not allow, what was asked of it.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace playtest
