#pragma once

#include "engine/base/Log.h"

#include <deque>
#include <vector>

namespace playtest {

/// Takes the log for as long as it exists, and minds the error lines. Texts are matched as parts of a line.
class LogWatch {
public:
    /// With `echo`, lines also go to the console.
    explicit LogWatch(bool echo);
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    /// Looks among the last few thousand lines.
    bool Contains(std::string_view text) const;
    void Clear() { _lines.clear(); }

    /// Such errors are no failure, those not yet reported included, but there has to be one.
    void Expect(std::string text);
    /// From now on no error is a failure.
    void AllowErrors() { _expected.push_back({.Text = "", .Met = true}); }
    /// Throws a `Failure` with the unexpected errors since the last call.
    void ThrowIfUnexpected();
    void ThrowIfExpectedIsMissing() const;

private:
    struct Expectation {
        std::string Text;
        bool Met = false;
    };

    void Take(engine::LogLevel level, std::string line);
    bool Meets(const std::string& error);

    engine::Log::Sink _previous;
    std::deque<std::string> _lines;
    std::vector<Expectation> _expected;
    std::vector<std::string> _unexpected;
};

} // namespace playtest
