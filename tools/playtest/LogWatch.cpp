/*
 * Takes the place of the log's sink, keeps the latest lines and sorts errors into expected and
 * unexpected ones. An error that meets no expectation waits until ThrowIfUnexpected reports it or
 * a later Expect excuses it. The former sink returns on destruction.
 */
#include "playtest/LogWatch.h"

#include "playtest/Failure.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {

using namespace engine;

namespace {
constexpr std::size_t LINES_KEPT = 4000;
}

LogWatch::LogWatch(bool echo) {
    _previous = Log::Redirect([this, echo](LogLevel level, std::string_view line) {
        if (echo) fmt::print(stderr, "log: {}\n", Log::Render(line, false));
        Take(level, Log::Render(line, false));
    });
}

LogWatch::~LogWatch() {
    Log::Redirect(std::move(_previous));
}

void LogWatch::Take(LogLevel level, std::string line) {
    if (level == LogLevel::Error && !Meets(line)) _unexpected.push_back(line);
    // The oldest line makes room, so Contains no longer finds it.
    if (_lines.size() == LINES_KEPT) _lines.pop_front();
    _lines.push_back(std::move(line));
}

// Does not stop at the first match, as one line may meet several expectations.
bool LogWatch::Meets(const std::string& error) {
    bool expected = false;
    for (auto& expectation : _expected)
        if (error.find(expectation.Text) != std::string::npos) expected = expectation.Met = true;
    return expected;
}

bool LogWatch::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
}

void LogWatch::Expect(std::string text) {
    _expected.push_back({std::move(text)});
    std::erase_if(_unexpected, [this](const std::string& error) { return Meets(error); });
}

void LogWatch::ThrowIfUnexpected() {
    // The list is emptied as the message is built, so the same error is not thrown twice.
    if (!_unexpected.empty()) throw Failure("unexpected error: {}", fmt::join(std::exchange(_unexpected, {}), "\n"));
}

void LogWatch::ThrowIfExpectedIsMissing() const {
    for (const auto& expectation : _expected)
        if (!expectation.Met) throw Failure("the expected error \"{}\" never came", expectation.Text);
}

} // namespace playtest
